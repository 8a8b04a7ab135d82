#pragma once
// Whole-file writes that never leave a torn file: a crash mid-write leaves the old content or
// the new one.
#include <optional>
#include <string>
#include <string_view>

namespace quorb::platform {

class AtomicFile {
 public:
  // Writes `bytes` to a temporary file beside `path`, flushes it to disk, renames it over
  // `path` and flushes the folder. On failure returns false, sets `error` (if given) to one
  // line naming the path and the reason, and leaves `path` as it was.
  static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  // Whole content of a file, or nothing when it cannot be read (`error` says why).
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace quorb::platform
