#pragma once
// Whole-file writes that never leave a torn file: a crash mid-write leaves the old content or
// the new one.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorb::platform {

class AtomicFile {
 public:
  // How long a write waits for the disk.
  enum class Durability {
    Synced,    // the new content and its name are on the disk when Write returns
    Unsynced,  // readers and a crash of the program still see the old content or the new one,
               // but a power loss may lose the write: for files that cost nothing to lose (a
               // screenshot, content the next start would make again)
  };

  // Writes `bytes` to a temporary file beside `path`, flushes it to disk (Synced), renames it
  // over `path` and flushes the folder (Synced). On failure returns false, sets `error` (if
  // given) to one line naming the path and the reason, and leaves `path` as it was.
  static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                    Durability durability = Durability::Synced);
  // Nothing the game reads whole comes near this; a file that does is not one of ours.
  static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

  // Whole content of a regular file of at most `maxBytes` bytes, or nothing (`error` names the
  // path and says why). Pipes, devices and oversized files are refused without blocking (see
  // RegularFile).
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr,
                                         std::size_t maxBytes = MAX_READ_BYTES);
};

}  // namespace quorb::platform
