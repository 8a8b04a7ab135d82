#pragma once
// Reading what the local service back-ends wrote: one JSON object per line, without the
// wall-clock stamp that differs from run to run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/EncryptedSettingsStore.h"
#include "support/TempFolder.h"

namespace quorb::testing {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::string& path) {
  std::vector<nlohmann::ordered_json> records;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(record.is_discarded()) << path << ": not JSON: " << line;
    if (record.is_object()) record.erase("time");
    records.push_back(std::move(record));
  }
  return records;
}

// The records as compact JSON texts, for comparisons with readable failures.
inline std::vector<std::string> ReadJsonLineTexts(const std::string& path) {
  std::vector<std::string> texts;
  for (const auto& record : ReadJsonLines(path)) texts.push_back(record.dump());
  return texts;
}

// The process's encrypted settings store, kept in a folder of the test's own and emptied after.
class ScopedSecureStore {
 public:
  explicit ScopedSecureStore(const TempFolder& folder) : folder(folder) { Reopen(); }
  ~ScopedSecureStore() { platform::EncryptedSettingsStore::Instance().DeleteAll(); }
  ScopedSecureStore(const ScopedSecureStore&) = delete;
  ScopedSecureStore& operator=(const ScopedSecureStore&) = delete;

  // The store as the next start of the app finds it.
  void Reopen() const {
    platform::EncryptedSettingsStore::Instance().Open(folder.File(platform::EncryptedSettingsStore::FILE_NAME),
                                                      folder.File(platform::EncryptedSettingsStore::KEY_FILE_NAME));
  }
  platform::EncryptedSettingsStore& operator*() const { return platform::EncryptedSettingsStore::Instance(); }
  platform::EncryptedSettingsStore* operator->() const { return &platform::EncryptedSettingsStore::Instance(); }

 private:
  const TempFolder& folder;
};

}  // namespace quorb::testing
