#include "localization/LocalizationLoader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/app/Assets.h"
#include "platform/log/Log.h"

namespace quorb {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using platform::Log;

const char* const kTag = "[Localization] ";
// Keys named in one log line; the rest are counted, so one broken file stays one short line.
constexpr std::size_t kMaxNamedKeys = 8;

using KeyIndex = std::unordered_map<std::string, std::size_t>;

// "'a', 'b' and 3 more"
std::string KeyList(const std::vector<std::string>& keys) {
  std::string out;
  const std::size_t named = std::min(keys.size(), kMaxNamedKeys);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) out += ", ";
    out += "'" + keys[i] + "'";
  }
  if (keys.size() > named) out += " and " + std::to_string(keys.size() - named) + " more";
  return out;
}

void Warn(const std::string& file, const std::string& what) { Log::Warning(kTag + file + ": " + what); }

// The *.json files directly in the folder, relative to the assets folder, ordered by name.
std::vector<std::string> TableFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(platform::Assets::File(folder), ec);
  if (ec) {
    Log::Error(kTag + std::string("cannot read the string tables in ") + folder + "/: " + ec.message() +
               "; every text shows its key");
    return names;
  }
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Hidden files are editor back-ups and locks, not tables.
    if (name.empty() || name[0] == '.' || it->path().extension() != ".json") continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(name);
    // The names are sorted before the first MAX_TABLES are kept; a folder of thousands is not
    // read through to find them.
    if (names.size() > platform::Assets::MAX_FOLDER_FILES) {
      Log::Warning(kTag + folder + "/ holds more than " + std::to_string(platform::Assets::MAX_FOLDER_FILES) +
                   " files; none of it is read");
      return {};
    }
  }
  std::sort(names.begin(), names.end(), platform::Assets::NameLess);
  if (names.size() > LocalizationLoader::MAX_TABLES) {
    Log::Warning(kTag + folder + "/ holds " + std::to_string(names.size()) + " tables; only the first " +
                 std::to_string(LocalizationLoader::MAX_TABLES) + " are read");
    names.resize(LocalizationLoader::MAX_TABLES);
  }
  for (std::string& name : names) name = folder + "/" + name;
  return names;
}

std::optional<json> ReadFile(const std::string& file) {
  std::string why;
  std::optional<json> root = platform::Assets::LoadJson(file, &why, LocalizationLoader::MAX_TABLE_BYTES);
  if (!root) Log::Warning(kTag + why + "; skipped");
  return root;
}

// The fields every table has. Returns nothing, with one warning, when the file is no table.
std::optional<Localization> ReadHeader(const json& root, const std::string& file) {
  if (!root.is_object()) {
    Warn(file, "is not a string table (an object with systemLanguage, localeName and items); skipped");
    return std::nullopt;
  }
  std::vector<std::string> unknown;
  for (const auto& [name, value] : root.items())
    if (name != "systemLanguage" && name != "localeName" && name != "items" && name != "notes") unknown.push_back(name);
  if (!unknown.empty()) Warn(file, "unknown fields " + KeyList(unknown) + " are ignored");

  Localization table;
  table.file = file;
  const auto language = root.find("systemLanguage");
  const std::optional<SystemLanguage> parsed =
      language != root.end() && language->is_string() ? ParseSystemLanguage(language->get<std::string>()) : std::nullopt;
  if (!parsed) {
    Warn(file, "field 'systemLanguage' must name a language (\"German\") or be \"Unknown\" for the key table; skipped");
    return std::nullopt;
  }
  table.systemLanguage = *parsed;
  if (const auto label = root.find("localeName"); label != root.end() && label->is_string())
    table.localeName = label->get<std::string>();
  if (!root.contains("items")) {
    Warn(file, "has no field 'items'; skipped");
    return std::nullopt;
  }
  return table;
}

// The key table's items: keys in order. A key given twice keeps its first place.
bool ReadKeys(const json& items, Localization& table, KeyIndex& index) {
  if (!items.is_array()) {
    Warn(table.file, "field 'items' of the key table must be a list of keys; skipped");
    return false;
  }
  std::vector<std::string> repeated, unusable;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_string() || items[i].get_ref<const std::string&>().empty()) {
      unusable.push_back("items[" + std::to_string(i) + "]");
      continue;
    }
    const std::string& key = items[i].get_ref<const std::string&>();
    if (!index.emplace(key, table.items.size()).second) {
      repeated.push_back(key);
      continue;
    }
    table.items.push_back(key);
  }
  if (!unusable.empty()) Warn(table.file, "entries " + KeyList(unusable) + " are not keys (non-empty texts); ignored");
  if (!repeated.empty()) Warn(table.file, "keys " + KeyList(repeated) + " are listed twice; the first place counts");
  return true;
}

// A language's items: key → text, laid out in the key table's order.
bool ReadTexts(const json& items, const Localization& keys, const KeyIndex& index, Localization& table) {
  if (!items.is_object()) {
    Warn(table.file, "field 'items' must map every key to its text; skipped");
    return false;
  }
  table.items = keys.items;  // a key the table does not translate shows as itself
  std::vector<bool> given(keys.items.size(), false);
  std::vector<std::string> extra, notText, missing;
  for (const auto& [key, text] : items.items()) {
    const auto at = index.find(key);
    if (at == index.end()) {
      extra.push_back(key);
      continue;
    }
    given[at->second] = true;
    if (!text.is_string()) {
      notText.push_back(key);
      continue;
    }
    table.items[at->second] = text.get<std::string>();
  }
  for (std::size_t i = 0; i < given.size(); ++i)
    if (!given[i]) missing.push_back(keys.items[i]);
  if (!missing.empty())
    Warn(table.file, "lacks keys " + KeyList(missing) + " of " + keys.file + "; they show as their keys");
  if (!notText.empty()) Warn(table.file, "keys " + KeyList(notText) + " are not texts; they show as their keys");
  if (!extra.empty()) Warn(table.file, "has keys " + KeyList(extra) + " that " + keys.file + " lacks; ignored");
  return true;
}

struct ParsedFile {
  Localization table;
  json items;
};

}  // namespace

std::vector<Localization> LocalizationLoader::LoadFolder(std::string_view folderName) {
  const std::string folder(folderName);
  if (platform::Assets::Path().empty()) {
    Log::Error(kTag + std::string("cannot load ") + folder + "/: the assets folder is not set");
    return {};
  }
  std::vector<ParsedFile> parsed;
  for (const std::string& file : TableFiles(folder)) {
    std::optional<json> root = ReadFile(file);
    if (!root) continue;
    std::optional<Localization> header = ReadHeader(*root, file);
    if (!header) continue;
    parsed.push_back({std::move(*header), std::move((*root)["items"])});
  }

  std::vector<Localization> tables;
  KeyIndex index;
  for (ParsedFile& p : parsed) {
    if (p.table.systemLanguage != SystemLanguage::Unknown) continue;
    if (!tables.empty()) {
      Warn(p.table.file, "is a second key table; " + tables.front().file + " is used");
      continue;
    }
    if (ReadKeys(p.items, p.table, index)) tables.push_back(std::move(p.table));
  }
  if (tables.empty()) {
    Log::Error(kTag + std::string("no key table (systemLanguage \"Unknown\") in ") + folder +
               "/; every text shows its key");
    return {};
  }

  // The languages follow the key table by their number; files of one language keep name order.
  std::stable_sort(parsed.begin(), parsed.end(), [](const ParsedFile& a, const ParsedFile& b) {
    return a.table.systemLanguage < b.table.systemLanguage;
  });
  std::unordered_set<SystemLanguage> seen;
  for (ParsedFile& p : parsed) {
    const SystemLanguage language = p.table.systemLanguage;
    if (language == SystemLanguage::Unknown) continue;
    if (seen.count(language)) {
      const auto first = std::find_if(tables.begin(), tables.end(),
                                      [language](const Localization& t) { return t.systemLanguage == language; });
      Warn(p.table.file, "is a second table for " + std::string(SystemLanguageName(language)) + "; " + first->file +
                             " is used");
      continue;
    }
    if (!ReadTexts(p.items, tables.front(), index, p.table)) continue;
    seen.insert(language);
    tables.push_back(std::move(p.table));
  }
  return tables;
}

}  // namespace quorb
