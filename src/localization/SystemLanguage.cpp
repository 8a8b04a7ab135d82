/*
 * Converts between a language's number and its English name through one fixed table, whose order
 * therefore has to match the enum's values.
 */
#include "localization/SystemLanguage.h"

#include <array>

namespace quorb {
namespace {

// Indexed by the language's number.
constexpr std::array<std::string_view, 44> kNames{
    "Afrikaans", "Arabic",   "Basque",     "Belarusian", "Bulgarian",  "Catalan",       "Chinese",
    "Czech",     "Danish",   "Dutch",      "English",    "Estonian",   "Faroese",       "Finnish",
    "French",    "German",   "Greek",      "Hebrew",     "Hungarian",  "Icelandic",     "Indonesian",
    "Italian",   "Japanese", "Korean",     "Latvian",    "Lithuanian", "Norwegian",     "Polish",
    "Portuguese", "Romanian", "Russian",   "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",
    "Swedish",   "Thai",     "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Hindi", "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto i = static_cast<std::int32_t>(language);
  // A number outside 0 to 43 gets the last entry, "Unknown", so callers can always print the
  // result.
  if (i < 0 || i >= static_cast<std::int32_t>(kNames.size())) return kNames.back();
  return kNames[static_cast<std::size_t>(i)];
}

// Matches the whole name, case included: "English" gives number 10, while "english" gives nothing.
// "Unknown" is itself an entry and parses to 43.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  return std::nullopt;
}

}  // namespace quorb
