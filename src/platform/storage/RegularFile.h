#pragma once
// Reads a whole file that the game did not make itself (content, a save, a settings file, a key)
// without trusting it: only a regular file is read, it is opened without blocking, and at most
// `maxBytes` bytes are taken whatever its claimed size says.
//
// The three traps this closes: a named pipe in a file's place blocks an ordinary open until a
// writer comes (for ever); a link to a device (/dev/zero) claims a size of 0 and never ends; a
// file that grows while it is read outruns a size taken before.
#include <cstddef>
#include <optional>
#include <string>

namespace quorb::platform {

class RegularFile {
 public:
  enum class Problem { None, Missing, NotRegular, TooLarge, Unreadable };

  // The content, or nothing with `reason` set to the cause alone ("No such file or directory",
  // "not a regular file (a folder, pipe or device)", "larger than 65536 bytes"): the caller
  // names the file as its reader knows it (relative to the assets folder, say).
  static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* reason = nullptr,
                                         Problem* problem = nullptr);

  // True when `path` names a regular file (through links); never opens it.
  static bool IsRegular(const std::string& path);
};

}  // namespace quorb::platform
