#pragma once
// How a localised text component builds its text from a key, an optional frame and arguments.
#include <string>
#include <string_view>
#include <vector>

namespace quorb {

class LocalizedText {
 public:
  // The translation of `key`; put into `format` at {0} when a format is given; then {0}, {1},
  // … of the result take `args`, when there are any.
  static std::string Compose(const std::string& key, const std::string& format, const std::vector<std::string>& args);
  // Replaces {0}, {1}, … with the arguments; "{{" and "}}" stand for braces; a placeholder
  // without an argument is kept as written, so a translator's slip shows instead of vanishing.
  static std::string FormatWith(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace quorb
