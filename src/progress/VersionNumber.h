#pragma once
// An app version as dotted numbers, compared part by part; a missing part is lower than any
// present one ("1.2" < "1.2.0").
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

struct VersionNumber {
  // Major, minor, build, revision; -1 where the text has no such part.
  std::array<std::int32_t, 4> parts{-1, -1, -1, -1};

  // Two to four parts of decimal digits, each fitting in 31 bits; anything else is not a version.
  static std::optional<VersionNumber> Parse(std::string_view text);

  auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace quorb
