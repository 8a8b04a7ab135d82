#pragma once
// Int and time-span values under string keys, each value enciphered (libsodium secretbox) with a
// key that is made at first start and kept beside the file, readable by the owner only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/TimeSpan.h"

namespace quorb::platform {

class EncryptedSettingsStore {
 public:
  // The files the app keeps this store in, inside the data folder.
  static constexpr const char* FILE_NAME = "secure_settings.json";
  static constexpr const char* KEY_FILE_NAME = "secure_settings.key";
  // A few dozen sealed values; a file far larger is not read in.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

  // The process-wide store; the app opens it at start-up.
  static EncryptedSettingsStore& Instance();

  EncryptedSettingsStore() = default;
  ~EncryptedSettingsStore();
  EncryptedSettingsStore(const EncryptedSettingsStore&) = delete;
  EncryptedSettingsStore& operator=(const EncryptedSettingsStore&) = delete;

  // Loads the key from `keyPath` (a missing key is made by the first Save), then the values
  // from `path` (a missing file gives an empty store; a file that cannot be parsed is moved
  // aside with one warning). A value that does not decipher, or that was enciphered for another key
  // name, reads as absent after one warning; it is written back unchanged until it is set or
  // deleted. Returns false when the key cannot be had or the file cannot be read or moved
  // aside: the store then works in memory and Save refuses.
  bool Open(const std::string& path, const std::string& keyPath);
  // Replaces the values with those of `text` when it is a JSON object (true); otherwise changes
  // nothing. `shownName` names the source in warnings.
  bool Parse(std::string_view text, const std::string& shownName);

  // A missing or unreadable key, or one that holds the other type, gives `def`.
  int GetInt(const std::string& key, int def = 0) const;
  TimeSpan GetTimeSpan(const std::string& key, TimeSpan def = TimeSpan::Zero()) const;

  // Changes are immediate in memory; Save enciphers and writes them.
  void SetInt(const std::string& key, int value);
  void SetTimeSpan(const std::string& key, TimeSpan value);

  // True when the key holds a readable value.
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the whole store atomically. On failure logs one error and returns false. A key made
  // for this first save is on the disk before the store is, whatever `durability` says.
  bool Save(AtomicFile::Durability durability = AtomicFile::Durability::Synced);

  // Every readable value in plain JSON, {"name": {"int": 3}, "other": {"timeSpan": ticks}}: a
  // replay carries the settings its run started with into a folder of its own.
  nlohmann::json ExportValues() const;
  // Sets every value of such an object; false (with nothing set) when any entry is not of
  // that shape.
  bool ImportValues(const nlohmann::json& values);

  const std::string& FilePath() const { return path; }

 private:
  enum class Kind : std::uint8_t { Int = 'i', TimeSpan = 't' };
  struct Value {
    Kind kind;
    std::int64_t number;
  };
  struct Entry {
    std::optional<Value> value;  // nothing when the stored form could not be deciphered
    nlohmann::json stored;       // null until the value is enciphered by Save
  };

  // Reads the key; a missing one is made when `makeIfMissing`, else left missing (true).
  bool LoadKey(const std::string& keyPath, bool makeIfMissing);
  void ForgetKey();
  std::optional<Value> Decipher(const std::string& name, const nlohmann::json& stored) const;
  nlohmann::json Encipher(const std::string& name, const Value& value) const;
  const Value* Find(const std::string& key, Kind kind) const;

  std::string path;
  bool hasKey = false;
  std::string pendingKeyPath;  // where the first Save makes the key, while none exists
  std::array<unsigned char, 32> secret{};
  std::map<std::string, Entry> entries;
};

}  // namespace quorb::platform
