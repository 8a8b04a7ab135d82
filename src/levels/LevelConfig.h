#pragma once
// One level: how many balls, how many colours and in which order, the optional speed and star
// overrides, and the templates of its scene content. Stored as
// assets/levels/<GameMode>/<n>.json, the file name being the level's number:
//
//   { "genMode": "Sequence", "ballCount": 60, "colors": 3, "speedOverride": 0,
//     "starsScoreMultiplierOverride": 0, "levelTemplate": "one_track_spiral", "Obstacle": "" }
//
// genMode may be written as its name or its value (0, 1, 2). Absent fields keep the defaults
// below; levelTemplate is required. Every value has a bound that a real level never reaches (the
// constants below); a value beyond it is refused with the bound in the message.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "levels/GameManagerMode.h"
#include "levels/GameMode.h"

namespace quorb {

struct LevelConfig {
  static constexpr int MIN_COLORS = 1;
  static constexpr int MAX_COLORS = 5;  // there are five ball colours
  // Levels play 50 to 100 balls (every level from 20 on plays 100); room for ten times that.
  static constexpr int MAX_BALL_COUNT = 1000;
  // An override of 0 means none; any other is a factor within these bounds.
  static constexpr float MIN_SPEED_OVERRIDE = 0.05f, MAX_SPEED_OVERRIDE = 10.0f;
  static constexpr float MIN_STARS_OVERRIDE = 0.01f, MAX_STARS_OVERRIDE = 100.0f;

  std::string name;  // the asset's name: the level's number in decimal
  GameManagerMode genMode = GameManagerMode::Random;
  int ballCount = 100;
  int colors = 3;
  float starsScoreMultiplierOverride = 0;
  float speedOverride = 0;
  std::string levelTemplate;
  std::string Obstacle;  // empty: no obstacle

  // Checks every field; on failure nothing, with one line in `error` naming `file` and the field.
  static std::optional<LevelConfig> FromJson(const nlohmann::json& record, std::string_view assetName,
                                             std::string_view file, std::string* error);
  // assets/levels/<mode>/<number>.json.
  static std::optional<LevelConfig> Load(GameMode mode, int number, std::string* error);
  // "levels/NewOrder/3.json"
  static std::string RelativePath(GameMode mode, int number);

  // The game mode's folder name ("NewOrder", "Classic").
  static std::string_view ModeName(GameMode mode);
  static std::optional<GameMode> ParseModeName(std::string_view name);
};

}  // namespace quorb
