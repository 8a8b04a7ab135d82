#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/RegularFile.h"

namespace quorb::platform {
namespace {

bool Fail(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
  return false;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file, fresh and regular. Whatever else stands under its name (a pipe, which an
// ordinary open would wait on for a reader; a link; a device) is removed first: the name is ours.
int OpenTemporary(const std::string& temp) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  if (fd < 0 && errno != ENXIO && errno != ELOOP && errno != EISDIR) return -1;
  if (fd >= 0) ::close(fd);
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return -1;
  return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error, Durability durability) {
  const bool synced = durability == Durability::Synced;
  // One fixed temporary name: a write killed half-way leaves a file that the next write
  // simply replaces, instead of one more stray file per crash.
  const std::string temp = path + ".tmp";
  const int fd = OpenTemporary(temp);
  if (fd < 0) return Fail(error, "cannot create", temp);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = saved;
      return Fail(error, "cannot write", temp);
    }
    done += static_cast<size_t>(n);
  }
  if (synced && ::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot flush", temp);
  }
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return Fail(error, "cannot close", temp);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace", path);
  }
  // The rename itself must reach the disk, or a power loss can bring the old name back.
  if (!synced) return true;
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error, std::size_t maxBytes) {
  std::string reason;
  RegularFile::Problem problem = RegularFile::Problem::None;
  std::optional<std::string> bytes = RegularFile::Read(path, maxBytes, &reason, &problem);
  if (!bytes && error)
    *error = (problem == RegularFile::Problem::Missing || problem == RegularFile::Problem::Unreadable ? "cannot open "
                                                                                                      : "cannot read ") +
             path + ": " + reason;
  return bytes;
}

}  // namespace quorb::platform
