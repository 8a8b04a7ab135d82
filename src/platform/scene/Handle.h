#pragma once
#include <cstddef>

#include "platform/scene/Object.h"

namespace quorb::platform {

// A weak reference to a scene object or component. Reads as nothing once the target is
// destroyed, which is what "if it still exists" checks need.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

  T* Get() const { return static_cast<T*>(Object::Find(id)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

  ObjectId Id() const { return id; }
  void Reset() { id = {}; }

 private:
  ObjectId id;
};

}  // namespace quorb::platform
