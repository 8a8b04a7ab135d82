#pragma once
#include <cstdint>

#include "platform/scene/ObjectId.h"

namespace quorb::platform {

class Object;

namespace detail {
// The id table behind weak handles. Plain zero-initialised data, so it is usable from any
// static initialiser, and read inline because every handle dereference goes through it.
struct ObjectSlot {
  Object* object;
  std::uint32_t generation;
  std::uint32_t nextFree;
};
extern ObjectSlot* gObjectSlots;
extern std::uint32_t gObjectSlotCount;
}  // namespace detail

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
  static Object* Find(ObjectId id) {
    if (id.index == 0 || id.index >= detail::gObjectSlotCount) return nullptr;
    const detail::ObjectSlot& s = detail::gObjectSlots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  // Number of live objects (tests and leak checks).
  static std::uint32_t LiveCount();

 private:
  ObjectId id;
};

}  // namespace quorb::platform
