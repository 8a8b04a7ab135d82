/*
 * Keeps settings in memory as one JSON object, loaded from a file and written back on request.
 * Open decides whether the store has a file at all: it sets the path on the outcomes that may
 * later be overwritten, and Save refuses while the path is empty. Getters and setters work on the
 * live values alone, while a second copy records what the file is known to hold, so that Save can
 * skip a write that would change nothing.
 */
#include "platform/storage/SettingsStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/CorruptFile.h"
#include "platform/storage/JsonText.h"

namespace quorb::platform {

SettingsStore& SettingsStore::Instance() {
  static SettingsStore store;
  return store;
}

bool SettingsStore::Open(const std::string& filePath) {
  // Cleared first, so that a return of false below leaves an empty store without a path.
  path.clear();
  values = nlohmann::json::object();
  onDisk = nullptr;

  struct stat st {};
  if (::stat(filePath.c_str(), &st) != 0) {
    // A missing file is the normal first start. Other errors, such as a denied permission, may
    // hide an existing file, so the path stays empty.
    if (errno == ENOENT) {
      path = filePath;
      return true;
    }
    Log::Error("[SettingsStore] cannot open " + filePath + ": " + std::strerror(errno));
    return false;
  }
  std::string error;
  const auto bytes = AtomicFile::Read(filePath, &error, MAX_FILE_BYTES);
  if (!bytes) {
    Log::Error("[SettingsStore] " + error);
    return false;
  }
  if (Parse(*bytes)) {
    onDisk = values;
    path = filePath;
    return true;
  }
  const auto aside = CorruptFile::SetAside(filePath, &error);
  if (!aside) {
    Log::Error("[SettingsStore] " + filePath + " is damaged and " + error + "; settings will not be saved");
    return false;
  }
  Log::Warning("[SettingsStore] " + filePath + " is damaged (not a JSON object); starting with defaults, the old file is kept as " + *aside);
  // onDisk is still null here and never equals an object, so the next Save writes a file even if
  // no value was set.
  path = filePath;
  return true;
}

bool SettingsStore::Parse(std::string_view text) {
  std::optional<nlohmann::json> parsed = JsonText::Parse(text);
  if (!parsed || !parsed->is_object()) return false;
  values = std::move(*parsed);
  return true;
}

int SettingsStore::GetInt(const std::string& key, int def) const {
  const auto it = values.find(key);
  if (it == values.end() || !it->is_number_integer()) return def;
  // Unsigned values are compared before any signed conversion: 18446744073709551615 read as a
  // signed 64-bit number would become -1 and pass the range check below.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : def;
  }
  const auto v = it->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(v);
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
  const auto it = values.find(key);
  // An integer counts as another type: a hand-written 1 gives `def`, while SetFloat(1) is dumped
  // as 1.0 and stays a float.
  if (it == values.end() || !it->is_number_float()) return def;
  const double v = it->get<double>();
  // Checked before the cast, since narrowing a double beyond float's range is undefined.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return def;
  return static_cast<float>(v);
}

std::string SettingsStore::GetString(const std::string& key, std::string def) const {
  const auto it = values.find(key);
  if (it == values.end() || !it->is_string()) return def;
  return it->get<std::string>();
}

void SettingsStore::SetInt(const std::string& key, int value) { values[key] = value; }

void SettingsStore::SetFloat(const std::string& key, float value) {
  values[key] = static_cast<double>(value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }

bool SettingsStore::HasKey(const std::string& key) const { return values.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) { values.erase(key); }

void SettingsStore::DeleteAll() { values = nlohmann::json::object(); }

bool SettingsStore::Save(AtomicFile::Durability durability) {
  if (path.empty()) {
    Log::Error("[SettingsStore] not saved, the store has no usable file");
    return false;
  }
  if (values == onDisk) return true;
  // Invalid UTF-8 in a string must not make the dump throw; it is stored with U+FFFD instead.
  const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string error;
  if (!AtomicFile::Write(path, text, &error, durability)) {
    Log::Error("[SettingsStore] not saved: " + error);
    return false;
  }
  // Updated only after a successful write, so a failed Save is tried again on the next call.
  onDisk = values;
  return true;
}

}  // namespace quorb::platform
