#pragma once
// Small typed values (int, float, string) under string keys, kept in one JSON file.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"

namespace quorb::platform {

class SettingsStore {
 public:
  // The file the app keeps its settings in, inside the data folder.
  static constexpr const char* FILE_NAME = "settings.json";
  // A few dozen short values; a file far larger is no settings file and is not read in.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

  // The process-wide store; the app opens it at start-up.
  static SettingsStore& Instance();

  // Loads `path`; a missing file gives an empty store. A file that cannot be parsed is moved
  // aside (see CorruptFile) with one warning and the store starts empty. Returns false only when
  // the file exists but cannot be read or moved aside: the store then works in memory and Save
  // refuses, so the file is never overwritten unseen.
  bool Open(const std::string& path);
  // Takes the values of `text` when it is a JSON object (true); otherwise changes nothing.
  bool Parse(std::string_view text);

  // A missing key, or one that holds another type or a number outside the type asked for, gives
  // `def`.
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, std::string def = "") const;

  // Changes are immediate in memory; Save writes them. Setting a key replaces any type it held.
  // Non-finite floats do not survive a save (JSON has no such numbers) and read back as absent.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the whole store atomically. A store that holds what its file already holds (as read,
  // or as last written) is not written again. On failure logs one error and returns false.
  bool Save(AtomicFile::Durability durability = AtomicFile::Durability::Synced);

  const std::string& FilePath() const { return path; }

 private:
  std::string path;
  // Values of kinds this class does not write (hand edits) are kept and written back unchanged.
  nlohmann::json values = nlohmann::json::object();
  nlohmann::json onDisk;  // what the file holds, as far as this store knows; null: nothing known
};

}  // namespace quorb::platform
