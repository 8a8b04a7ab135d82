#pragma once

namespace quorb {

class EnumExtension {
 public:
  // True when `value` equals any of `others`.
  template <typename E, typename... Others>
  static constexpr bool Is(E value, Others... others) {
    return ((value == others) || ...);
  }
};

}  // namespace quorb
