#pragma once
#include <cstdint>
#include <vector>

namespace quorb::platform {

// The live members of one kind of scene component (cameras, renderers, lights). A component
// joins in OnEnable and leaves in OnDisable, so the renderer walks only what is visible and the
// scene objects never know about GL. Order is not kept: removal moves the last entry into the
// hole, which keeps both operations O(1) and allocation-free once the list has grown.
template <typename T>
class LiveList {
 public:
  void Add(T* item, std::int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<std::int32_t>(items.size());
    items.push_back(item);
  }
  template <typename SlotOf>
  void Remove(std::int32_t& slot, SlotOf slotOf) {
    if (slot < 0) return;
    const auto i = static_cast<size_t>(slot);
    T* last = items.back();
    items[i] = last;
    slotOf(last) = slot;
    items.pop_back();
    slot = -1;
  }
  const std::vector<T*>& all() const { return items; }
  size_t size() const { return items.size(); }

 private:
  std::vector<T*> items;
};

}  // namespace quorb::platform
