#pragma once
#include <string_view>

namespace quorb::platform {

// The qualified name of a type, worked out by the compiler ("quorb::GameManager"), for
// diagnostics. Costs nothing at run time: the text is part of the function's own name.
template <typename T>
constexpr std::string_view TypeName() {
  // GCC: "... TypeName() [with T = quorb::GameManager; ...]", clang: "... [T = quorb::GameManager]".
  constexpr std::string_view whole = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr std::size_t from = whole.find(marker) + marker.size();
  constexpr std::size_t to = whole.find_first_of(";]", from);
  return whole.substr(from, to - from);
}

}  // namespace quorb::platform
