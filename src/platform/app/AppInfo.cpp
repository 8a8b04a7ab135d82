/*
 * Answers questions about the build from compile-time macros, and gives the installation a random
 * identifier that outlives the process. The identifier comes from a cache, else from its file in
 * the data folder, else from the random generator, and a new one is written back to the file.
 * Trouble with the file is logged but not reported to the caller, who gets a well-formed
 * identifier either way.
 */
#include "platform/app/AppInfo.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Sodium.h"

#ifndef QUORB_VERSION
#error "QUORB_VERSION must be defined by the build"
#endif

namespace quorb::platform {
namespace {

constexpr size_t kIdBytes = 16;
constexpr size_t kIdDigits = kIdBytes * 2;
const char* const kTag = "[AppInfo] ";

std::string NewId() {
  unsigned char bytes[kIdBytes];
  // libsodium has to be initialised before it is used, so this stays ahead of the random call.
  Sodium::Ready();
  randombytes_buf(bytes, sizeof bytes);
  // 16 bytes become 32 digits, plus one place for the terminating NUL that sodium_bin2hex writes.
  char hex[kIdDigits + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// Upper-case digits are refused too, since NewId writes lower case only.
bool IsId(const std::string& text) {
  if (text.size() != kIdDigits) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string TrimEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// The id kept in `file`, or a new one stored there.
std::string LoadOrMakeId(const std::string& file) {
  struct stat st {};
  // The else branch below reads the errno left by this call, so no other call may come between
  // them.
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (exists) {
    std::string error;
    // An id and a line end; anything much longer is not an id file of ours.
    if (const auto text = AtomicFile::Read(file, &error, kIdDigits + 64)) {
      std::string id = TrimEnd(*text);
      if (IsId(id)) return id;
      Log::Warning(std::string(kTag) + "device id file " + file + " is damaged; a new device id replaces it");
    } else {
      Log::Warning(std::string(kTag) + error + "; a new device id replaces it");
    }
  } else if (errno != ENOENT) {
    Log::Warning(std::string(kTag) + "cannot inspect " + file + ": " + std::strerror(errno) + "; a new device id is used");
  }
  std::string id = NewId();
  std::string error;
  // A failed write costs only persistence: the identifier is still returned, and DeviceId caches
  // it.
  if (!AtomicFile::Write(file, id + "\n", &error)) {
    Log::Warning(std::string(kTag) + "device id not kept: " + error);
  }
  return id;
}

}  // namespace

const std::string& AppInfo::Version() {
  static const std::string version = QUORB_VERSION;
  return version;
}

bool AppInfo::IsDevelopmentBuild() {
#ifdef QUORB_DEV_BUILD
  return true;
#else
  return false;
#endif
}

std::string AppInfo::DeviceId() {
  // Cached per data folder: the file is read once, and a different folder (tests, --data-dir)
  // means a different installation.
  static std::string cachedFolder;
  static std::string cachedId;
  const std::string& folder = DataFolder::Path();
  // An identifier has 32 digits, so an empty cachedId can only mean that nothing is cached yet.
  if (!cachedId.empty() && cachedFolder == folder) return cachedId;
  if (folder.empty()) {
    Log::Warning(std::string(kTag) + "device id asked for before the data folder was chosen; it will not be kept");
    // Cached under the empty folder name. Once a folder is chosen the names differ, so the next
    // call goes to the file and may return another identifier.
    cachedId = NewId();
  } else {
    cachedId = LoadOrMakeId(DataFolder::File(DEVICE_ID_FILE_NAME));
  }
  cachedFolder = folder;
  return cachedId;
}

}  // namespace quorb::platform
