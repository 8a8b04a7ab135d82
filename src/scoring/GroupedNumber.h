#pragma once
#include <string_view>

namespace quorb {

// A whole number with its thousands grouped by commas ("1,200", "-35,000"), written into
// `out`, which the result points into.
std::string_view GroupedNumber(int value, char (&out)[16]);

}  // namespace quorb
