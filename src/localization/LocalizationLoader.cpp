#include "localization/LocalizationLoader.h"

#include <simdjson.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/RegularFile.h"

namespace quorb {
namespace {

namespace fs = std::filesystem;
namespace dom = simdjson::dom;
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

// What a table file holds, taken out of the parsed text. An object's fields are in name order,
// a name given twice keeping its last value, as every other JSON reader of the game sees them.
struct Items {
  enum class Kind { Other, List, Map } kind = Kind::Other;
  std::vector<std::optional<std::string>> list;                    // nothing: an entry that is no text
  std::vector<std::pair<std::string, std::optional<std::string>>> map;  // nothing: a value that is no text
};

struct ParsedFile {
  Localization table;
  Items items;
};

std::optional<std::string> Text(dom::element e) {
  std::string_view text;
  if (e.get(text) != simdjson::SUCCESS) return std::nullopt;
  return std::string(text);
}

// Name order, the last of a repeated name kept.
template <typename Value>
void ByName(std::vector<std::pair<std::string, Value>>& fields) {
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, Value>> kept;
  kept.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (i + 1 == fields.size() || fields[i + 1].first != fields[i].first) kept.push_back(std::move(fields[i]));
  fields = std::move(kept);
}

Items ReadItems(dom::element e) {
  Items items;
  dom::array list;
  dom::object map;
  if (e.get(list) == simdjson::SUCCESS) {
    items.kind = Items::Kind::List;
    items.list.reserve(list.size());
    for (dom::element entry : list) items.list.push_back(Text(entry));
  } else if (e.get(map) == simdjson::SUCCESS) {
    items.kind = Items::Kind::Map;
    items.map.reserve(map.size());
    for (const dom::key_value_pair field : map) items.map.emplace_back(std::string(field.key), Text(field.value));
    ByName(items.map);
  }
  return items;
}

// The fields every table has. Returns nothing, with one warning, when the file is no table.
std::optional<ParsedFile> ReadTable(dom::element root, const std::string& file) {
  dom::object fields;
  if (root.get(fields) != simdjson::SUCCESS) {
    Warn(file, "is not a string table (an object with systemLanguage, localeName and items); skipped");
    return std::nullopt;
  }
  std::vector<std::pair<std::string, dom::element>> named;
  named.reserve(fields.size());
  for (const dom::key_value_pair field : fields) named.emplace_back(std::string(field.key), field.value);
  ByName(named);
  std::vector<std::string> unknown;
  const dom::element* language = nullptr;
  const dom::element* label = nullptr;
  const dom::element* items = nullptr;
  for (const auto& [name, value] : named) {
    if (name == "systemLanguage") language = &value;
    else if (name == "localeName") label = &value;
    else if (name == "items") items = &value;
    else if (name != "notes") unknown.push_back(name);
  }
  if (!unknown.empty()) Warn(file, "unknown fields " + KeyList(unknown) + " are ignored");

  ParsedFile parsed;
  parsed.table.file = file;
  const std::optional<std::string> languageName = language ? Text(*language) : std::nullopt;
  const std::optional<SystemLanguage> chosen = languageName ? ParseSystemLanguage(*languageName) : std::nullopt;
  if (!chosen) {
    Warn(file, "field 'systemLanguage' must name a language (\"German\") or be \"Unknown\" for the key table; skipped");
    return std::nullopt;
  }
  parsed.table.systemLanguage = *chosen;
  if (std::optional<std::string> text = label ? Text(*label) : std::nullopt) parsed.table.localeName = std::move(*text);
  if (!items) {
    Warn(file, "has no field 'items'; skipped");
    return std::nullopt;
  }
  parsed.items = ReadItems(*items);
  return parsed;
}

// Reads and parses one table file. A text the fast parser turns down goes through the game's
// JSON reader, which either names the fault or gives the value back in plain form (a number
// beyond 64 bits, a byte-order mark) for the fast parser to take.
std::optional<ParsedFile> ReadFile(dom::parser& parser, const std::string& file) {
  std::string reason;
  std::optional<std::string> text =
      platform::RegularFile::Read(platform::Assets::File(file), LocalizationLoader::MAX_TABLE_BYTES, &reason);
  if (!text) {
    Log::Warning(kTag + file + ": cannot be read: " + reason + "; skipped");
    return std::nullopt;
  }
  dom::element root;
  // The parser keeps the nesting limit; what it turns down, deep or not, the game's reader
  // names.
  if (parser.max_depth() != platform::JsonText::MAX_DEPTH || parser.parse(*text).get(root) != simdjson::SUCCESS) {
    const std::optional<nlohmann::json> value = platform::JsonText::Parse(*text, &reason);
    if (!value) {
      Log::Warning(kTag + file + ": not valid JSON: " + reason + "; skipped");
      return std::nullopt;
    }
    *text = value->dump();
    if (parser.parse(*text).get(root) != simdjson::SUCCESS) {
      Log::Warning(kTag + file + ": holds JSON this reader cannot take; skipped");
      return std::nullopt;
    }
  }
  return ReadTable(root, file);
}

// The key table's items: keys in order. A key given twice keeps its first place.
bool ReadKeys(const Items& items, Localization& table, KeyIndex& index) {
  if (items.kind != Items::Kind::List) {
    Warn(table.file, "field 'items' of the key table must be a list of keys; skipped");
    return false;
  }
  std::vector<std::string> repeated, unusable;
  for (std::size_t i = 0; i < items.list.size(); ++i) {
    const std::optional<std::string>& key = items.list[i];
    if (!key || key->empty()) {
      unusable.push_back("items[" + std::to_string(i) + "]");
      continue;
    }
    if (!index.emplace(*key, table.items.size()).second) {
      repeated.push_back(*key);
      continue;
    }
    table.items.push_back(*key);
  }
  if (!unusable.empty()) Warn(table.file, "entries " + KeyList(unusable) + " are not keys (non-empty texts); ignored");
  if (!repeated.empty()) Warn(table.file, "keys " + KeyList(repeated) + " are listed twice; the first place counts");
  return true;
}

// A language's items: key → text, laid out in the key table's order.
bool ReadTexts(Items& items, const Localization& keys, const KeyIndex& index, Localization& table) {
  if (items.kind != Items::Kind::Map) {
    Warn(table.file, "field 'items' must map every key to its text; skipped");
    return false;
  }
  table.items = keys.items;  // a key the table does not translate shows as itself
  std::vector<bool> given(keys.items.size(), false);
  std::vector<std::string> extra, notText, missing;
  for (auto& [key, text] : items.map) {
    const auto at = index.find(key);
    if (at == index.end()) {
      extra.push_back(key);
      continue;
    }
    given[at->second] = true;
    if (!text) {
      notText.push_back(key);
      continue;
    }
    table.items[at->second] = std::move(*text);
  }
  for (std::size_t i = 0; i < given.size(); ++i)
    if (!given[i]) missing.push_back(keys.items[i]);
  if (!missing.empty())
    Warn(table.file, "lacks keys " + KeyList(missing) + " of " + keys.file + "; they show as their keys");
  if (!notText.empty()) Warn(table.file, "keys " + KeyList(notText) + " are not texts; they show as their keys");
  if (!extra.empty()) Warn(table.file, "has keys " + KeyList(extra) + " that " + keys.file + " lacks; ignored");
  return true;
}

}  // namespace

std::vector<Localization> LocalizationLoader::LoadFolder(std::string_view folderName) {
  const std::string folder(folderName);
  if (platform::Assets::Path().empty()) {
    Log::Error(kTag + std::string("cannot load ") + folder + "/: the assets folder is not set");
    return {};
  }
  std::vector<ParsedFile> parsed;
  dom::parser parser;
  // A parser that cannot be made (no memory) leaves every table to the game's reader.
  if (parser.allocate(MAX_TABLE_BYTES / 8, platform::JsonText::MAX_DEPTH) != simdjson::SUCCESS)
    Log::Warning(kTag + std::string("the fast JSON parser is not available; the tables are read the slow way"));
  for (const std::string& file : TableFiles(folder)) {
    if (std::optional<ParsedFile> table = ReadFile(parser, file)) parsed.push_back(std::move(*table));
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
