#include "platform/scene/Object.h"

#include <vector>

namespace quorb::platform {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t nextFree = 0;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: id 0 means nothing
  std::uint32_t firstFree = 0;
  std::uint32_t live = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  std::uint32_t index;
  if (r.firstFree != 0) {
    index = r.firstFree;
    r.firstFree = r.slots[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  Slot& s = r.slots[index];
  s.object = this;
  s.nextFree = 0;
  id = {index, s.generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& s = r.slots[id.index];
  s.object = nullptr;
  // Keep the generation moving so old ids never match the slot's next occupant.
  if (++s.generation == 0) s.generation = 1;
  s.nextFree = r.firstFree;
  r.firstFree = id.index;
  --r.live;
}

Object* Object::Find(ObjectId id) {
  if (id.index == 0) return nullptr;
  Registry& r = TheRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

std::uint32_t Object::LiveCount() { return TheRegistry().live; }

}  // namespace quorb::platform
