#pragma once
// Reads the string tables of the assets folder. A table is a JSON file a translator edits:
//
//   keys.json  {"systemLanguage": "Unknown", "localeName": "Keys",
//               "items": ["lang_name", "combo", …], "notes": {"combo": "what it is for", …}}
//   de.json    {"systemLanguage": "German", "localeName": "Deutsch",
//               "items": {"lang_name": "Deutsch", "combo": "Kombo", …}}
//
// The key table lists the keys in order; every language maps key → text and comes back as a
// positional table aligned to it, so a translator never has to count lines. What is wrong with
// a table (a key it lacks, a key the key table lacks, a text that is not a string, a file that
// does not parse) is logged once, naming the file and the keys, and the rest of it is used.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Localization.h"

namespace quorb {

class LocalizationLoader {
 public:
  // A table holds a few hundred short texts; anything near this size is not a string table.
  static constexpr std::size_t MAX_TABLE_BYTES = std::size_t{512} << 10;
  // More files than the language list has entries means the folder holds something else.
  static constexpr std::size_t MAX_TABLES = 64;

  // Every table of `folder` (relative to the assets folder), in loaded order: the key table
  // first, then the languages by their number. Language tables have exactly one entry per key;
  // an entry the file does not give holds the key itself. A second key table, or a second table
  // of a language, is skipped with a warning; so is a file that cannot be used at all. Without
  // a key table no key could be found, so nothing comes back (with one error).
  static std::vector<Localization> LoadFolder(std::string_view folder);
};

}  // namespace quorb
