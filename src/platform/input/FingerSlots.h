#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quorb::platform {

// Maps SDL finger ids (arbitrary 64-bit values) to small, stable slot numbers for as long as the
// finger touches. More fingers than slots: the extra ones get no slot and are ignored.
template <int N>
class FingerSlots {
 public:
  // The finger's slot; with `allocate` a new finger takes the first free one. -1 when none.
  int Find(std::int64_t fingerId, bool allocate) {
    for (std::size_t i = 0; i < N; ++i)
      if (used[i] && ids[i] == fingerId) return static_cast<int>(i);
    if (!allocate) return -1;
    for (std::size_t i = 0; i < N; ++i)
      if (!used[i]) {
        used[i] = true;
        ids[i] = fingerId;
        return static_cast<int>(i);
      }
    return -1;
  }
  void Release(int slot) {
    if (slot >= 0 && slot < N) used[static_cast<std::size_t>(slot)] = false;
  }

 private:
  std::array<std::int64_t, N> ids{};
  std::array<bool, N> used{};
};

}  // namespace quorb::platform
