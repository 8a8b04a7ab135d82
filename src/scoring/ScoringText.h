#pragma once
#include <string>
#include <string_view>

namespace quorb {

// The player-facing words of the scoring screens, by localisation key. Until the string tables
// are in, every key comes back unchanged, as a missing key does from the tables.
class ScoringText {
 public:
  static std::string Tr(std::string_view key);
};

}  // namespace quorb
