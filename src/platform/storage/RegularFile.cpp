#include "platform/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorb::platform {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
constexpr const char* kNotRegular = "not a regular file (a folder, pipe or device)";

std::optional<std::string> Refuse(RegularFile::Problem what, std::string why, std::string* reason,
                                  RegularFile::Problem* problem) {
  if (reason) *reason = std::move(why);
  if (problem) *problem = what;
  return std::nullopt;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd; }

 private:
  int fd;
};

}  // namespace

bool RegularFile::IsRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes, std::string* reason,
                                             Problem* problem) {
  if (problem) *problem = Problem::None;
  // Looked at before it is opened: opening some devices already does something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int e = errno;
    return Refuse(e == ENOENT ? Problem::Missing : Problem::Unreadable, std::strerror(e), reason, problem);
  }
  if (!S_ISREG(st.st_mode)) return Refuse(Problem::NotRegular, kNotRegular, reason, problem);

  // O_NONBLOCK: should the name be swapped for a pipe between the look and the open, the open
  // still returns at once, and the second look refuses it.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int e = errno;
    return Refuse(e == ENOENT ? Problem::Missing : Problem::Unreadable, std::strerror(e), reason, problem);
  }
  if (::fstat(fd.get(), &st) != 0) return Refuse(Problem::Unreadable, std::strerror(errno), reason, problem);
  if (!S_ISREG(st.st_mode)) return Refuse(Problem::NotRegular, kNotRegular, reason, problem);

  std::string bytes;
  // The claimed size only sizes the first allocation; the limit is kept by counting.
  const auto claimed = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.reserve(std::min(claimed, maxBytes) + 1);
  char chunk[kChunkBytes];
  for (;;) {
    // One byte past the limit tells "exactly the limit" from "more".
    const std::size_t room = maxBytes - std::min(bytes.size(), maxBytes) + 1;
    const ssize_t n = ::read(fd.get(), chunk, std::min(room, sizeof chunk));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refuse(Problem::Unreadable, std::strerror(errno), reason, problem);
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes)
      return Refuse(Problem::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes", reason, problem);
  }
  return bytes;
}

}  // namespace quorb::platform
