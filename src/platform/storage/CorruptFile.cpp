#include "platform/storage/CorruptFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace quorb::platform {

std::optional<std::string> CorruptFile::SetAside(const std::string& path, std::string* error) {
  const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  // A few tries are plenty: more than one damaged file a second means something else is wrong.
  for (int n = 0; n < 100; ++n) {
    const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (std::rename(path.c_str(), target.c_str()) != 0) {
      if (error) *error = "cannot move " + path + " to " + target + ": " + std::strerror(errno);
      return std::nullopt;
    }
    return target;
  }
  if (error) *error = "cannot move " + path + " aside: every name " + base + "-N is taken";
  return std::nullopt;
}

}  // namespace quorb::platform
