#pragma once
#include <string>

#include "progress/GameDataStorage.h"

namespace quorb {

// The record in the file "GameData.quorb" of the data folder.
//
// Every write goes through a temporary file that is flushed and renamed over the old one, so a
// crash or a power loss mid-save leaves the old record or the new one, never a torn file. A file
// that exists but cannot be read is not overwritten in place: the first write after such a read
// renames it to "GameData.quorb.unreadable-<UTC time>" beside it, and writes only once that
// worked.
class FileStorage : public GameDataStorage {
 public:
  static constexpr const char* FILE_NAME = "GameData.quorb";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";
  // A saved record takes a few kilobytes; a file far larger is not one, and is not read in.
  static constexpr long long MAX_FILE_BYTES = 16ll << 20;

  bool IsAvailable() override { return true; }
  bool WriteObject(const GameProgressData& content) override;
  bool ReadObject(GameProgressData& content) override;
  void WipeStorage() override;

  // The app's persistent data folder.
  virtual std::string StoragePath();
  std::string FilePath();

 private:
  bool SetAsideUnreadable(const std::string& path);

  // The file on disk could not be read: keep it before anything replaces it.
  bool unreadableOnDisk = false;
  std::string buffer;  // reused by every write
};

}  // namespace quorb
