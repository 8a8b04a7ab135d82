#pragma once
#include "platform/scene/ObjectId.h"

namespace quorb::platform {

// Base of scene objects and components: gives each a generation-checked id that weak handles
// resolve through. The id stops resolving the moment the object is really destroyed.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id; }

  // The live object behind an id, or nullptr once it has been destroyed.
  static Object* Find(ObjectId id);
  // Number of live objects (tests and leak checks).
  static std::uint32_t LiveCount();

 private:
  ObjectId id;
};

}  // namespace quorb::platform
