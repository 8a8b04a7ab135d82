#pragma once
// One string table: the texts of one language, entry i translating key i of the key table.
#include <string>
#include <string_view>
#include <vector>

#include "localization/SystemLanguage.h"

namespace quorb {

struct Localization {
  // Unknown marks the key table, whose items are the keys themselves.
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  // A free label for translators; the program does not read it.
  std::string localeName;
  std::vector<std::string> items;
  // Where the table came from, relative to the assets folder, for messages.
  std::string file;

  std::string_view GetLanguageString() const { return SystemLanguageName(systemLanguage); }
};

}  // namespace quorb
