#pragma once
// Bytes as base64 text (the standard alphabet, with padding) and back.
#include <optional>
#include <string>
#include <string_view>

namespace quorb::platform {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Nothing when `text` is not base64.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace quorb::platform
