#pragma once
// The read-only content folder (levels, tables, sounds, fonts).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/JsonAsset.h"
#include "platform/log/Log.h"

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

  // A content file in JSON is at most this large unless its loader says otherwise: a level
  // template of four tracks of a thousand points each is about 200 KB.
  static constexpr std::size_t MAX_JSON_BYTES = std::size_t{4} << 20;
  // A content folder with more files than this is refused whole.
  static constexpr std::size_t MAX_FOLDER_FILES = 10000;

  // Every "*.json" file directly in the folder, ordered by name with digit runs compared as
  // numbers ("9" before "10"). A file that cannot be read or parsed is skipped with one warning
  // naming it (relative to the assets folder) and the error position, at `skipped` level. A
  // missing folder gives an empty list.
  static std::vector<JsonAsset> LoadJsonFolder(const std::string& relativeFolder,
                                               std::size_t maxBytes = MAX_JSON_BYTES,
                                               LogLevel skipped = LogLevel::Warning);
  // The same files, in the same order, named but not read (`json` is left null): for content
  // read only when it is first used. A folder that cannot be listed is warned of as above.
  static std::vector<JsonAsset> ListJsonFolder(const std::string& relativeFolder);
  // One file; on failure nothing, with one line in `error` naming the file as given (relative to
  // the assets folder) and the reason. Only a regular file of at most `maxBytes` is read.
  static std::optional<nlohmann::json> LoadJson(const std::string& relativePath, std::string* error,
                                                std::size_t maxBytes = MAX_JSON_BYTES);
  // The same for a file anywhere, named `shownName` in `error`.
  static std::optional<nlohmann::json> ReadJson(const std::string& file, const std::string& shownName,
                                                std::size_t maxBytes, std::string* error);

  // Content names a file of its own folder by its plain name ("neworder_serpentine"); a name
  // that could reach elsewhere is refused.
  static constexpr std::size_t MAX_NAME_LENGTH = 64;
  // True for a non-empty name of at most MAX_NAME_LENGTH bytes with no path separator, no "..",
  // no control character and no leading '.'.
  static bool IsPlainName(std::string_view name);

  // The order LoadJsonFolder uses: true when `a` sorts before `b`.
  static bool NameLess(const std::string& a, const std::string& b);
};

}  // namespace quorb::platform
