#pragma once
// Whole-file writes that never leave a torn file: a crash mid-write leaves the old content or
// the new one.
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
  // Whole content of a file, or nothing when it cannot be read (`error` says why).
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace quorb::platform
