#pragma once
// One chapter of the level sequence: which level numbers belong to it, the picture behind its
// levels and the music they play. Stored as assets/chapters/<name>.json:
//
//   { "number": 1, "title": "Shallows", "menuBackground": "chapter_1_menu.png",
//     "levelBackground": "chapter_1.png", "minLevelNumber": 1, "maxLevelNumber": 2,
//     "music": "music_chapter_1" }
//
// The level numbers are the repeated ones (0…the mode's record count, as the records repeat).
// Pictures are plain file names under assets/backgrounds/; `music` names a playlist.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorb {

struct ChapterConfig {
  static constexpr const char* FOLDER = "chapters";
  static constexpr const char* BACKGROUNDS_FOLDER = "backgrounds";
  static constexpr int MAX_LEVEL_NUMBER = 1000000;
  static constexpr std::size_t MAX_NAME_LENGTH = 64;

  int number = 0;
  std::string title;           // for authors; the game does not show it
  std::string menuBackground;  // for authors; the game does not show it
  std::string levelBackground;
  int minLevelNumber = 0;
  int maxLevelNumber = 0;
  std::string music;

  // Checks every field; on failure nothing, with one line in `error` naming `file` and the field.
  static std::optional<ChapterConfig> FromJson(const nlohmann::json& record, std::string_view file, std::string* error);
  // "backgrounds/<levelBackground>" (empty without a picture), as the renderer reads it.
  std::string LevelBackgroundPath() const;
};

}  // namespace quorb
