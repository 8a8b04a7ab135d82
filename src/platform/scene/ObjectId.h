#pragma once
#include <cstdint>

namespace quorb::platform {

// Slot index plus generation: an id whose object has been destroyed never matches again.
// Index 0 is "nothing".
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace quorb::platform
