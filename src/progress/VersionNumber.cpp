/*
 * Scans the text once, digit run by digit run, filling parts from the front and giving nothing at
 * the first misfit.
 */
#include "progress/VersionNumber.h"

namespace quorb {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber v;
  std::size_t count = 0;
  std::size_t i = 0;
  for (;;) {
    // Refuses a fifth part and an empty one, as in "1." or "1..2".
    if (count == v.parts.size() || i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    std::int64_t n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      n = n * 10 + (text[i] - '0');
      if (n > INT32_MAX) return std::nullopt;
      ++i;
    }
    v.parts[count++] = static_cast<std::int32_t>(n);
    if (i == text.size()) break;
    if (text[i] != '.') return std::nullopt;
    ++i;
  }
  if (count < 2) return std::nullopt;
  return v;
}

}  // namespace quorb
