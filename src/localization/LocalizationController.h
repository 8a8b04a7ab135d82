#pragma once
// Every text the player sees is looked up by key in the string table of the current language.
// The tables are loaded once at start-up and aligned to the key table; the first run speaks
// English, later runs the language stored under "locale". A language change raises
// onOnLocalizationLoad so that every localised text on screen refreshes itself. Frame thread
// only.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "localization/Localization.h"
#include "localization/SystemLanguage.h"
#include "platform/events/Event.h"

namespace quorb {

class LocalizationController {
 public:
  // Each language's own name, written in that language.
  static constexpr const char* LANGUAGE_NAME_KEY = "lang_name";
  // Settings-store int: the language of the last table loaded; its presence marks a later run.
  static constexpr const char* LOCALE_PREFS_KEY = "locale";
  // The tables' folder inside the assets folder.
  static constexpr const char* TABLES_FOLDER = "localization";
  static constexpr SystemLanguage DEFAULT_LANGUAGE = SystemLanguage::English;
  static constexpr bool SHOW_KEYS = false;  // kept for the tools; has no effect

  // Raised after every change of the current table.
  static inline platform::Event<LocalizationController> onOnLocalizationLoad{"onOnLocalizationLoad"};

  // Start-up: (re)loads every table, then loads English on a first run and the stored language
  // afterwards. A stored language that has no table any more falls back to the first-run
  // choice, so the texts never turn into bare keys.
  static void Initialize();

  // All tables in loaded order (the key table first); loaded on first use.
  static const std::vector<Localization>& localizations();
  // The table in use, or nullptr.
  static const Localization* currentLocalization() { return _currentLocalization; }

  static std::string Translate(const std::string& key);
  // The table's text for `key`; the key itself when the key is unknown (one warning per key)
  // or when there is no table (one error until a table is loaded).
  static std::string Translate(const Localization* localization, const std::string& key);
  // Place of `key` in the key table, or -1.
  static int GetIntKey(const std::string& key);
  static const Localization* GetLocalizationKeys();
  // The first table of that language, or nullptr.
  static const Localization* GetLocalizationBySystemLanguage(SystemLanguage language);

  // Makes `localization` current; a real table is stored under "locale" at once, announced and
  // logged. nullptr leaves no table in use.
  static void LoadLocalization(const Localization* localization);
  // Loads the first table of that language; false, changing nothing, when there is none.
  static bool LoadLocalization(SystemLanguage language);
  // The next language in loaded order, wrapping round (the key table is no language).
  static void LoadNextLocalization();
  // Place of the table in loaded order, or -1.
  static int GetLocalizationIndex(const Localization* locale);

  static bool IsFirstRun();
  // The English table (the device's language is not consulted); without one, the first
  // language table.
  static const Localization* DetectSystemLanguage();
  static SystemLanguage ReadLocalePreference();
  static void SaveLocalePreference();

  // Language name → display name (the table's own "lang_name", or the language name when the
  // table does not translate it or leaves it empty), for every language in loaded order.
  static std::vector<std::pair<std::string, std::string>> GetLanguages();
  static std::string GetLanguageName(const Localization* localization);
  static std::string GetCurrentLanguageReadableName();

 private:
  static void Load();

  static inline std::vector<Localization> _localizations;
  static inline bool _loaded = false;
  static inline const Localization* _currentLocalization = nullptr;
  // Key → first place in the key table.
  static inline std::unordered_map<std::string, int> _keyIndex;
  // Keys already reported missing; a text refreshed often would otherwise flood the log.
  static inline std::unordered_set<std::string> _reportedKeys;
  static inline bool _reportedNoTable = false;
};

}  // namespace quorb
