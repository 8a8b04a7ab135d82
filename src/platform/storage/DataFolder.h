#pragma once
// The app's persistent data folder: --data-dir, else $XDG_DATA_HOME/quorb, else
// ~/.local/share/quorb.
#include <string>

namespace quorb::platform {

class DataFolder {
 public:
  // Picks the folder (an empty `overrideDir` means "not given"), creates it and checks that it
  // can be written. On failure returns false with one line in `error`; the app then exits 2.
  static bool Init(const std::string& overrideDir, std::string* error);
  // The folder chosen by Init, without a trailing slash; empty before Init.
  static const std::string& Path();
  // Path() + "/" + name.
  static std::string File(const std::string& name);
  // Where Init would look, without touching the disk.
  static std::string Resolve(const std::string& overrideDir);
};

}  // namespace quorb::platform
