#pragma once
#include <optional>
#include <string>

namespace quorb {

// A stored life that the player can claim later on the lives screen.
struct LifeItem {
  // Where it came from, e.g. "star_chest"; may be null in a saved record.
  std::optional<std::string> lifeSource;

  bool operator==(const LifeItem&) const = default;
};

}  // namespace quorb
