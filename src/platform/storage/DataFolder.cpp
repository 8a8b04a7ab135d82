#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorb::platform {
namespace {

std::string& Chosen() {
  static std::string path;
  return path;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Join(std::string base, const char* name) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + name;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Services started without a login shell may have no HOME; the password entry still knows it.
  const passwd* entry = ::getpwuid(::getuid());
  if (entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

// mkdir -p with owner-only folders; existing folders are left as they are.
bool MakeFolders(const std::string& path, std::string* reason) {
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = end == std::string::npos ? path : path.substr(0, end);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      *reason = "cannot create " + prefix + ": " + std::strerror(errno);
      return false;
    }
    if (end == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *reason = "it exists and is not a folder";
    return false;
  }
  return true;
}

// Creating, writing and removing a file is the only sure test: access(W_OK) says yes to root on
// a read-only mount and knows nothing of a full disk.
bool CanWrite(const std::string& folder, std::string* reason) {
  const std::string probe = folder + "/.write-probe." + std::to_string(::getpid());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) {
    // Left behind by an earlier run that had the same process id.
    ::unlink(probe.c_str());
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  if (fd < 0) {
    *reason = std::string("cannot create a file in it: ") + std::strerror(errno);
    return false;
  }
  const char byte = 0;
  const bool written = ::write(fd, &byte, 1) == 1;
  const int writeErrno = errno;
  ::close(fd);
  const bool removed = ::unlink(probe.c_str()) == 0;
  const int unlinkErrno = errno;
  if (!written) {
    *reason = std::string("cannot write a file in it: ") + std::strerror(writeErrno);
    return false;
  }
  if (!removed) {
    *reason = std::string("cannot remove a file from it: ") + std::strerror(unlinkErrno);
    return false;
  }
  return true;
}

}  // namespace

std::string DataFolder::Resolve(const std::string& overrideDir) {
  if (!overrideDir.empty()) return WithoutTrailingSlashes(overrideDir);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and must be ignored.
  if (xdg && xdg[0] == '/') return Join(xdg, "quorb");
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return Join(home, ".local/share/quorb");
}

bool DataFolder::Init(const std::string& overrideDir, std::string* error) {
  const std::string folder = Resolve(overrideDir);
  if (folder.empty()) {
    if (error) *error = "cannot find a data folder: HOME is not set and the user has no home folder";
    return false;
  }
  std::string reason;
  if (!MakeFolders(folder, &reason) || !CanWrite(folder, &reason)) {
    if (error) *error = "cannot use data folder " + folder + ": " + reason;
    return false;
  }
  Chosen() = folder;
  return true;
}

const std::string& DataFolder::Path() { return Chosen(); }

std::string DataFolder::File(const std::string& name) { return Chosen() + "/" + name; }

}  // namespace quorb::platform
