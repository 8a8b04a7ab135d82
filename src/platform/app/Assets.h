#pragma once
// The read-only content folder (levels, tables, sounds, fonts).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/JsonAsset.h"

namespace quorb::platform {

class Assets {
 public:
  // Picks the folder: `overrideDir` when given (it must exist), else "assets" beside the
  // executable, else the source tree's assets (for runs from a build folder). On failure returns
  // false with one line in `error` and keeps the previous choice.
  static bool Init(const std::string& overrideDir, const std::string& executablePath, std::string* error);
  // The folder chosen by Init, without a trailing slash; empty before Init.
  static const std::string& Path();
  // Path() + "/" + relative.
  static std::string File(const std::string& relative);

  // Every "*.json" file directly in the folder, ordered by name with digit runs compared as
  // numbers ("9" before "10"). A file that cannot be read or parsed is skipped with one warning
  // naming it and the error position. A missing folder gives an empty list.
  static std::vector<JsonAsset> LoadJsonFolder(const std::string& relativeFolder);
  // One file; on failure nothing, with one line in `error` naming the file and the reason.
  static std::optional<nlohmann::json> LoadJson(const std::string& relativePath, std::string* error);

  // The order LoadJsonFolder uses: true when `a` sorts before `b`.
  static bool NameLess(const std::string& a, const std::string& b);
};

}  // namespace quorb::platform
