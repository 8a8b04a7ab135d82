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

// Opens `path` only when it is a regular file, looked at before and after the open; -1 with the
// reason otherwise.
int OpenRegular(const std::string& path, struct stat& st, std::string* reason, RegularFile::Problem* problem) {
  // Looked at before it is opened: opening some devices already does something.
  if (::stat(path.c_str(), &st) != 0) {
    const int e = errno;
    Refuse(e == ENOENT ? RegularFile::Problem::Missing : RegularFile::Problem::Unreadable, std::strerror(e), reason,
           problem);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    Refuse(RegularFile::Problem::NotRegular, kNotRegular, reason, problem);
    return -1;
  }
  // O_NONBLOCK: should the name be swapped for a pipe between the look and the open, the open
  // still returns at once, and the second look refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    Refuse(e == ENOENT ? RegularFile::Problem::Missing : RegularFile::Problem::Unreadable, std::strerror(e), reason,
           problem);
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    Refuse(RegularFile::Problem::Unreadable, std::strerror(errno), reason, problem);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    Refuse(RegularFile::Problem::NotRegular, kNotRegular, reason, problem);
    ::close(fd);
    return -1;
  }
  return fd;
}

// Exactly `count` bytes from `offset`, or false with the reason (a file cut short while read).
bool ReadAt(int fd, std::uint64_t offset, std::size_t count, std::string& out, std::string* reason) {
  out.resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (reason) *reason = n < 0 ? std::strerror(errno) : "the file got shorter while it was read";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool RegularFile::IsRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<RegularFile::Ends> RegularFile::ReadEnds(const std::string& path, std::size_t headBytes,
                                                       std::size_t tailBytes, std::size_t maxBytes, std::string* reason) {
  struct stat st {};
  const Descriptor fd(OpenRegular(path, st, reason, nullptr));
  if (fd.get() < 0) return std::nullopt;
  Ends ends;
  ends.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  if (ends.size > maxBytes) {
    if (reason) *reason = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  if (ends.size <= std::uint64_t{headBytes} + tailBytes) {
    if (!ReadAt(fd.get(), 0, static_cast<std::size_t>(ends.size), ends.head, reason)) return std::nullopt;
    ends.whole = true;
    return ends;
  }
  if (!ReadAt(fd.get(), 0, headBytes, ends.head, reason) ||
      !ReadAt(fd.get(), ends.size - tailBytes, tailBytes, ends.tail, reason))
    return std::nullopt;
  return ends;
}

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes, std::string* reason,
                                             Problem* problem) {
  if (problem) *problem = Problem::None;
  struct stat st {};
  const Descriptor fd(OpenRegular(path, st, reason, problem));
  if (fd.get() < 0) return std::nullopt;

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
