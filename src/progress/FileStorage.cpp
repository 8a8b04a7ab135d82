/*
 * Keeps the progress record in one file and avoids both needless writes and the loss of a file it
 * could not read. ReadObject and successful writes remember the file's bytes and identity in
 * `known`, which lets Write skip a record that is already there. A failed read of an existing file
 * sets unreadableOnDisk, and the next Write must then move that file aside before it may replace
 * it.
 */
#include "progress/FileStorage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/RegularFile.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

namespace quorb {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so even a dangling link counts as a taken name.
  return ::lstat(path.c_str(), &st) == 0;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::string FileStorage::StoragePath() { return platform::DataFolder::Path(); }

std::string FileStorage::FilePath() {
  std::string folder = StoragePath();
  if (folder.empty()) return FILE_NAME;
  if (folder.back() != '/') folder.push_back('/');
  return folder + FILE_NAME;
}

bool FileStorage::WriteObject(const GameProgressData& content) { return Write(content, platform::AtomicFile::Durability::Synced); }

bool FileStorage::WriteFreshObject(const GameProgressData& content) {
  return Write(content, platform::AtomicFile::Durability::Unsynced);
}

bool FileStorage::Write(const GameProgressData& content, platform::AtomicFile::Durability durability) {
  const std::string path = FilePath();
  if (unreadableOnDisk) {
    if (!SetAsideUnreadable(path)) return false;
    // Cleared only after the file was moved. If that fails, the flag stays set and the next save
    // tries again before writing anything.
    unreadableOnDisk = false;
  }
  NrbfWriter::Write(content, buffer);
  // The game saves at every change of state, mostly with nothing new: a record the file already
  // holds is not written (and waited for) again.
  if (StillOnDisk(path, buffer)) return true;
  std::string error;
  if (!platform::AtomicFile::Write(path, buffer, &error, durability)) {
    platform::Log::Error("The saved progress was not written: " + error);
    // What the file holds is uncertain after a failed write, so the next save must not be skipped.
    known.reset();
    return false;
  }
  Remember(path, buffer);
  return true;
}

void FileStorage::Remember(const std::string& path, std::string_view bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    known.reset();
    return;
  }
  known = Known{path, std::string(bytes), st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

bool FileStorage::StillOnDisk(const std::string& path, std::string_view bytes) const {
  // The bytes are compared first, so the file is only looked up when the record has not changed.
  if (!known || known->path != path || known->bytes != bytes) return false;
  // Changed or replaced since (by hand, another start, a wipe): written again.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == known->inode &&
         st.st_size == known->size && st.st_mtim.tv_sec == known->mtimeSeconds &&
         st.st_mtim.tv_nsec == known->mtimeNanoseconds;
}

bool FileStorage::ReadObject(GameProgressData& content) {
  content = GameProgressData{};
  const std::string path = FilePath();
  std::string error;
  platform::RegularFile::Problem problem = platform::RegularFile::Problem::None;
  const std::optional<std::string> bytes =
      platform::RegularFile::Read(path, static_cast<std::size_t>(MAX_FILE_BYTES), &error, &problem);
  // A missing file leaves nothing to keep, so unlike the failures below it does not set
  // unreadableOnDisk.
  if (problem == platform::RegularFile::Problem::Missing) {
    LogInfo("File not exists: " + path);
    return false;
  }
  if (!bytes) {
    if (problem == platform::RegularFile::Problem::TooLarge) error += ", too large for a saved record";
    LogWarning("Cannot read " + path + ": " + error);
    unreadableOnDisk = true;
    return false;
  }
  std::optional<GameProgressData> record = NrbfReader::Read(*bytes, &error);
  if (!record) {
    LogWarning("Cannot read " + path + ": " + error);
    unreadableOnDisk = true;
    return false;
  }
  content = std::move(*record);
  unreadableOnDisk = false;
  Remember(path, *bytes);
  return true;
}

void FileStorage::WipeStorage() {
  // unreadableOnDisk stays as it is: if it was set, the next write finds the file gone (ENOENT)
  // when moving it aside, and carries on.
  known.reset();
  const std::string path = FilePath();
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    LogWarning("Cannot delete " + path + ": " + std::strerror(errno));
  }
}

bool FileStorage::SetAsideUnreadable(const std::string& path) {
  const std::string stem = path + UNREADABLE_SUFFIX + UtcStamp();
  std::string aside = stem;
  // rename would silently replace an existing file, so a free name is looked for first: the stem,
  // then "-2", "-3" and so on up to "-1000". Two files set aside within the same second would
  // otherwise share a name.
  for (int n = 2; Exists(aside); ++n) {
    if (n > 1000) {
      LogWarning("No free name to keep the unreadable saved progress " + path + " under, so it is not replaced");
      return false;
    }
    aside = stem + "-" + std::to_string(n);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
    LogWarning("The unreadable saved progress " + path + " could not be kept as " + aside + " (" + std::strerror(errno) +
               "), so it is not replaced");
    return false;
  }
  LogWarning("The unreadable saved progress was kept as " + aside);
  return true;
}

}  // namespace quorb
