#pragma once
// The saved record as canonical JSON, for the save tool and for tests: one object with the
// record's 16 fields in file order; numbers as integers (time spans as tick counts, the game
// mode as its value); each map as null or an array of [key, value] pairs sorted by key (string
// keys by Unicode code point); the stored lives as null or an array of null or
// {"lifeSource": string-or-null}; strings as UTF-8. No spaces; one line ending in a newline.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "progress/GameProgressData.h"

namespace quorb {

class GameProgressJson {
 public:
  // A record as JSON takes a few kilobytes; the save tool reads no more than this.
  static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{16} << 20;

  static std::string ToJson(const GameProgressData& data);
  // Accepts any JSON of that shape (any key order, any spacing, pairs in any order). On a
  // mistake returns nothing and sets `error` to one line naming the field.
  static std::optional<GameProgressData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace quorb
