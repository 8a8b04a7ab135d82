/*
 * Loads the string tables, keeps a pointer to the one in use and answers lookups in two steps:
 * _keyIndex turns the key into a position, and that position selects the text in the chosen table.
 * Initialize replaces the tables and then makes one current, by the stored number when there is
 * one. Lookups load the tables on first use, but no table is current until one is chosen. Language
 * changes go through LoadLocalization(const Localization*), which stores the choice before raising
 * the event.
 */
#include "localization/LocalizationController.h"

#include "localization/LocalizationLoader.h"
#include "platform/log/Format.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

namespace quorb {

using platform::Format;
using platform::Log;

void LocalizationController::Initialize() {
  Load();
  // Asked before a table is made current, since that stores the locale key and ends the first run.
  if (IsFirstRun()) {
    Log::Info("IsFirstRun, DetectSystemLanguage");
    LoadLocalization(DetectSystemLanguage());
    return;
  }
  Log::Info("Not IsFirstRun, ReadLocalePreference");
  const SystemLanguage stored = ReadLocalePreference();
  // The key table is no language: a stored "Unknown" is as good as a missing table.
  if (stored != SystemLanguage::Unknown && LoadLocalization(stored)) return;
  // The fallback also overwrites the stored number with the language it loads, so the next start
  // finds that one directly.
  Log::Warning(Format("[LocalizationController] no table for the stored language {0}; using the first-run language",
                      static_cast<int>(stored)));
  LoadLocalization(DetectSystemLanguage());
}

void LocalizationController::Load() {
  _localizations = LocalizationLoader::LoadFolder(TABLES_FOLDER);
  // Set before the key index is built: GetLocalizationKeys goes through localizations(), which
  // would call Load again without end while the flag is false.
  _loaded = true;
  // The pointer led into the tables just replaced, so none is current until the caller chooses
  // one; no event is raised here.
  _currentLocalization = nullptr;
  _reportedKeys.clear();
  _reportedNoTable = false;
  _keyIndex.clear();
  if (const Localization* keys = GetLocalizationKeys()) {
    for (std::size_t i = 0; i < keys->items.size(); ++i) _keyIndex.emplace(keys->items[i], static_cast<int>(i));
  }
}

const std::vector<Localization>& LocalizationController::localizations() {
  if (!_loaded) Load();
  return _localizations;
}

std::string LocalizationController::Translate(const std::string& key) { return Translate(_currentLocalization, key); }

std::string LocalizationController::Translate(const Localization* localization, const std::string& key) {
  if (!localization) {
    if (!_reportedNoTable) Log::Error("LocalizationController: currentLocalization is null!");
    _reportedNoTable = true;
    return key;
  }
  const int i = GetIntKey(key);
  if (i >= 0) return static_cast<std::size_t>(i) < localization->items.size() ? localization->items[i] : key;
  if (_reportedKeys.insert(key).second) Log::Warning(Format("LocalizationController: can't find key {0}", key));
  return key;
}

int LocalizationController::GetIntKey(const std::string& key) {
  // Called for its side effect: only Load fills the index.
  localizations();
  const auto it = _keyIndex.find(key);
  return it == _keyIndex.end() ? -1 : it->second;
}

const Localization* LocalizationController::GetLocalizationKeys() {
  return GetLocalizationBySystemLanguage(SystemLanguage::Unknown);
}

const Localization* LocalizationController::GetLocalizationBySystemLanguage(SystemLanguage language) {
  for (const Localization& table : localizations())
    if (table.systemLanguage == language) return &table;
  return nullptr;
}

// The pointer is set before the event because a listener calling Translate(key) reads it and would
// otherwise get the old language. With nullptr the stored preference stays untouched and no event
// is raised.
void LocalizationController::LoadLocalization(const Localization* localization) {
  _currentLocalization = localization;
  if (!localization) return;
  _reportedNoTable = false;
  SaveLocalePreference();
  onOnLocalizationLoad.Raise();
  Log::Info("CurrentLocalization: " + std::string(localization->GetLanguageString()));
}

bool LocalizationController::LoadLocalization(SystemLanguage language) {
  const Localization* table = GetLocalizationBySystemLanguage(language);
  if (!table) return false;
  LoadLocalization(table);
  return true;
}

void LocalizationController::LoadNextLocalization() {
  const std::vector<Localization>& all = localizations();
  const int count = static_cast<int>(all.size());
  const int current = GetLocalizationIndex(_currentLocalization);
  for (int step = 1; step <= count; ++step) {
    // With three tables and the last one current, step 1 gives (2 + 1 + 3) % 3 = 0, the key table,
    // and step 2 gives 1. With none current the index is -1 and the search starts at 0. A sole
    // language comes round to itself and is loaded again.
    const Localization& next = all[static_cast<std::size_t>((current + step + count) % count)];
    if (next.systemLanguage == SystemLanguage::Unknown) continue;
    LoadLocalization(&next);
    return;
  }
}

int LocalizationController::GetLocalizationIndex(const Localization* locale) {
  const std::vector<Localization>& all = localizations();
  // Compares addresses, so a copy of a table is not found.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (&all[i] == locale) return static_cast<int>(i);
  return -1;
}

bool LocalizationController::IsFirstRun() { return !platform::SettingsStore::Instance().HasKey(LOCALE_PREFS_KEY); }

const Localization* LocalizationController::DetectSystemLanguage() {
  if (const Localization* english = GetLocalizationBySystemLanguage(DEFAULT_LANGUAGE)) {
    Log::Info(Format("DetectSystemLanguage: {0}", static_cast<int>(english->systemLanguage)));
    return english;
  }
  for (const Localization& table : localizations())
    if (table.systemLanguage != SystemLanguage::Unknown) return &table;
  return nullptr;
}

SystemLanguage LocalizationController::ReadLocalePreference() {
  const int stored = platform::SettingsStore::Instance().GetInt(LOCALE_PREFS_KEY, static_cast<int>(DEFAULT_LANGUAGE));
  Log::Info(Format("ReadLocalePreference: {0}", stored));
  // The number is not checked here; one that matches no table makes LoadLocalization return false,
  // and Initialize then falls back.
  return static_cast<SystemLanguage>(stored);
}

void LocalizationController::SaveLocalePreference() {
  if (!_currentLocalization) return;
  platform::SettingsStore& settings = platform::SettingsStore::Instance();
  // The language a first run detects is detected again by the next start should this write be
  // lost, so that write does not wait for the disk.
  const auto durability = IsFirstRun() ? platform::AtomicFile::Durability::Unsynced
                                       : platform::AtomicFile::Durability::Synced;
  // Must follow the IsFirstRun test above, which turns false once the key exists.
  settings.SetInt(LOCALE_PREFS_KEY, static_cast<int>(_currentLocalization->systemLanguage));
  settings.Save(durability);
}

std::vector<std::pair<std::string, std::string>> LocalizationController::GetLanguages() {
  std::vector<std::pair<std::string, std::string>> languages;
  for (const Localization& table : localizations()) {
    if (table.systemLanguage == SystemLanguage::Unknown) continue;
    std::string name(table.GetLanguageString());
    std::string display = GetLanguageName(&table);
    if (display == LANGUAGE_NAME_KEY || display.empty()) display = name;  // an empty title would hide the entry
    languages.emplace_back(std::move(name), std::move(display));
  }
  return languages;
}

std::string LocalizationController::GetLanguageName(const Localization* localization) {
  return Translate(localization, LANGUAGE_NAME_KEY);
}

std::string LocalizationController::GetCurrentLanguageReadableName() { return GetLanguageName(_currentLocalization); }

}  // namespace quorb
