#pragma once
// A damaged file is moved out of the way instead of being overwritten, so that it can still be
// looked at (or repaired by hand) after the app has started over with defaults.
#include <optional>
#include <string>

namespace quorb::platform {

class CorruptFile {
 public:
  // Renames `path` to "<path>.corrupt-<unix time>" (with "-1", "-2", … added when that name is
  // taken) and returns the new name. On failure returns nothing, sets `error` to one line and
  // leaves `path` in place.
  static std::optional<std::string> SetAside(const std::string& path, std::string* error = nullptr);
};

}  // namespace quorb::platform
