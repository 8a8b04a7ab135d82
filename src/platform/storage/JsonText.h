#pragma once
// Parses JSON that comes from outside the program (content, settings, a save as JSON) so that no
// input can hurt the reader: nesting is limited before the parser sees the text (the library
// parses without recursion, but printing, comparing and copying a value recurse), and a syntax
// error comes back as one printable line ("line 2, column 4: syntax error …").
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorb::platform {

class JsonText {
 public:
  // Far beyond any of the game's files (they nest five or six deep).
  static constexpr int MAX_DEPTH = 64;

  // The parsed value, or nothing with `reason` set (without the file's name).
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string* reason = nullptr,
                                             int maxDepth = MAX_DEPTH);
  // The deepest nesting of arrays and objects in `text`, strings skipped; stops counting once
  // past `limit`.
  static int Depth(std::string_view text, int limit);
  // `text` with every control character and every byte outside printable ASCII as '?', so that a
  // message quoting input stays one readable line.
  static std::string Printable(std::string_view text);
};

}  // namespace quorb::platform
