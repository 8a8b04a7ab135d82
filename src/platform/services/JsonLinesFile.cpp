#include "platform/services/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/log/Log.h"

namespace quorb::platform {

JsonLinesFile::JsonLinesFile(std::string path, std::uint64_t sizeLimit) : path(std::move(path)), sizeLimit(sizeLimit) {}

JsonLinesFile::~JsonLinesFile() { Close(); }

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
  // Invalid UTF-8 in a value is replaced rather than thrown: a report must never stop the game.
  std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  line += '\n';
  if (fd < 0 && !Open()) return false;
  // A line alone in a fresh file may exceed the limit: it is still kept whole.
  if (size > 0 && size + line.size() > sizeLimit && !Rotate()) return false;
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write");
      Close();  // the next line reopens, and learns the size afresh
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  size += line.size();
  return true;
}

bool JsonLinesFile::Open() {
  fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return Fail("cannot open");
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    Fail("cannot inspect");
    Close();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    Close();
    errno = EINVAL;
    return Fail("not a regular file:");
  }
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

void JsonLinesFile::Close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  size = 0;
}

bool JsonLinesFile::Rotate() {
  Close();
  if (std::rename(path.c_str(), RotatedPath().c_str()) != 0) return Fail("cannot move aside");
  return Open();
}

bool JsonLinesFile::Fail(const std::string& what) {
  if (!warned) Log::Warning(what + " " + path + ": " + std::strerror(errno) + " (later lines of this file may be lost)");
  warned = true;
  return false;
}

}  // namespace quorb::platform
