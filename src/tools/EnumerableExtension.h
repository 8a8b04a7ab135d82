#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace quorb {

class EnumerableExtension {
 public:
  // Index of the first element for which `predicate` holds, else -1.
  template <typename Collection, typename Predicate>
  static int IndexOf(const Collection& collection, Predicate predicate) {
    int i = 0;
    for (const auto& e : collection) {
      if (predicate(e)) return i;
      ++i;
    }
    return -1;
  }

  // The strings joined with `separator`; empty for an empty list.
  template <typename List>
  static std::string Join(const List& list, std::string_view separator) {
    return Join(list, separator, [](const auto& e) -> decltype(auto) { return e; });
  }

  // The same over `closure(element)`.
  template <typename List, typename Closure>
  static std::string Join(const List& list, std::string_view separator, Closure closure) {
    std::string out;
    bool first = true;
    for (const auto& e : list) {
      if (!first) out.append(separator);
      first = false;
      out.append(std::string_view(closure(e)));
    }
    return out;
  }

  template <typename Collection, typename Closure>
  static void ForEach(Collection&& source, Closure closure) {
    for (auto&& e : source) closure(e);
  }
};

}  // namespace quorb
