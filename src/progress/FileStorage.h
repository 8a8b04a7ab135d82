#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"
#include "progress/GameDataStorage.h"

namespace quorb {

// The record in the file "GameData.quorb" of the data folder.
//
// Every write goes through a temporary file that is flushed and renamed over the old one, so a
// crash or a power loss mid-save leaves the old record or the new one, never a torn file. The
// fresh record of a first start does not wait for the disk: a power loss may lose it, and the
// next start then makes it again (a broken one it keeps aside, as below). A file
// that exists but cannot be read is not overwritten in place: the first write after such a read
// renames it to "GameData.quorb.unreadable-<UTC time>" beside it, and writes only once that
// worked.
// A write of the very bytes the file holds (as this storage last wrote or read it, and the file
// unchanged since: same inode, size and modification time) is skipped.
class FileStorage : public GameDataStorage {
 public:
  static constexpr const char* FILE_NAME = "GameData.quorb";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";
  // A saved record takes a few kilobytes; a file far larger is not one, and is not read in.
  static constexpr long long MAX_FILE_BYTES = 16ll << 20;

  bool IsAvailable() override { return true; }
  bool WriteObject(const GameProgressData& content) override;
  bool WriteFreshObject(const GameProgressData& content) override;
  bool ReadObject(GameProgressData& content) override;
  void WipeStorage() override;

  // The app's persistent data folder.
  virtual std::string StoragePath();
  std::string FilePath();

 private:
  bool Write(const GameProgressData& content, platform::AtomicFile::Durability durability);
  bool SetAsideUnreadable(const std::string& path);
  // What the file holds as far as this storage wrote or read it, and the file's identity then.
  struct Known {
    std::string path;
    std::string bytes;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeSeconds = 0;
    long long mtimeNanoseconds = 0;
  };
  void Remember(const std::string& path, std::string_view bytes);
  bool StillOnDisk(const std::string& path, std::string_view bytes) const;

  // The file on disk could not be read: keep it before anything replaces it.
  bool unreadableOnDisk = false;
  std::string buffer;  // reused by every write
  std::optional<Known> known;
};

}  // namespace quorb
