/*
 * Hands out ids from one growing table of slots and recycles the slots of dead objects. The
 * constructor takes the head of the free list, or a new slot when that list is empty; the
 * destructor pushes the slot back.
 */
#include "platform/scene/Object.h"

#include <cstdlib>
#include <new>

namespace quorb::platform {

namespace detail {
ObjectSlot* gObjectSlots = nullptr;
std::uint32_t gObjectSlotCount = 0;
}  // namespace detail

namespace {

using detail::gObjectSlotCount;
using detail::gObjectSlots;

std::uint32_t gCapacity = 0;
std::uint32_t gFirstFree = 0;
std::uint32_t gLive = 0;

// Doubles the table, starting at 1024 slots; realloc may move it, so no slot reference may be held
// across a call.
void Grow() {
  const std::uint32_t capacity = gCapacity ? gCapacity * 2 : 1024;
  auto* slots = static_cast<detail::ObjectSlot*>(std::realloc(gObjectSlots, capacity * sizeof(detail::ObjectSlot)));
  if (!slots) throw std::bad_alloc();
  gObjectSlots = slots;
  gCapacity = capacity;
  if (gObjectSlotCount == 0) {
    gObjectSlots[0] = {nullptr, 0, 0};  // slot 0 is never used: id 0 means nothing
    gObjectSlotCount = 1;
  }
}

}  // namespace

Object::Object() {
  std::uint32_t index;
  if (gFirstFree != 0) {
    index = gFirstFree;
    gFirstFree = gObjectSlots[index].nextFree;
  } else {
    if (gObjectSlotCount >= gCapacity) Grow();
    index = gObjectSlotCount++;
    gObjectSlots[index] = {nullptr, 1, 0};
  }
  detail::ObjectSlot& s = gObjectSlots[index];
  s.object = this;
  s.nextFree = 0;
  id = {index, s.generation};
  ++gLive;
}

Object::~Object() {
  detail::ObjectSlot& s = gObjectSlots[id.index];
  s.object = nullptr;
  // Keep the generation moving so old ids never match the slot's next occupant.
  if (++s.generation == 0) s.generation = 1;
  // The free list ends at index 0. Slot 5 at generation 1 is reused at generation 2, so id {5, 1}
  // no longer resolves.
  s.nextFree = gFirstFree;
  gFirstFree = id.index;
  --gLive;
}

std::uint32_t Object::LiveCount() { return gLive; }

}  // namespace quorb::platform
