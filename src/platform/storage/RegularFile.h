#pragma once
// Reads a whole file that the game did not make itself (content, a save, a settings file, a key)
// without trusting it: only a regular file is read, it is opened without blocking, and at most
// `maxBytes` bytes are taken whatever its claimed size says.
//
// The three traps this closes: a named pipe in a file's place blocks an ordinary open until a
// writer comes (for ever); a link to a device (/dev/zero) claims a size of 0 and never ends; a
// file that grows while it is read outruns a size taken before.
#include <cstddef>
#include <cstdint>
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

  // A file's first and last bytes, for readers that need only those (a sound's length is in its
  // first and last pages).
  struct Ends {
    std::string head;        // the first bytes, or the whole file when it is short
    std::string tail;        // the last bytes; empty when `head` holds the whole file
    std::uint64_t size = 0;  // of the whole file
    bool whole = false;      // `head` is the whole file
  };
  // Up to `headBytes` from the start and `tailBytes` from the end, under the same checks as Read;
  // a file of more than `maxBytes` is refused. A file no longer than the two together comes
  // whole in `head`.
  static std::optional<Ends> ReadEnds(const std::string& path, std::size_t headBytes, std::size_t tailBytes,
                                      std::size_t maxBytes, std::string* reason = nullptr);

  // True when `path` names a regular file (through links); never opens it.
  static bool IsRegular(const std::string& path);
};

}  // namespace quorb::platform
