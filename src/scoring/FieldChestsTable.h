#pragma once
// The content of the chests on the field (assets/tables/field_chests.json): the souls that fly
// to them, the effects at a chest when a soul lands, the rewards and the chests themselves.
// Level templates place chests by name.
//
//   { "souls":     [ { "name": "SoulRed", "color": [0.9, 0.2, 0.1], "size": 0.35, "moveSpeed": 10,
//                      "randomizeSpeed": true, "speedRange": [3, 3, 1], "endOffset": [0, 2, 0] } ],
//     "slamWaves": [ { "name": "SlamWaveRed", "color": [0.9, 0.2, 0.1], "size": 2.5, "lifeTime": 0.6 } ],
//     "rewards":   [ { "name": "ScoreReward", "color": [1, 0.85, 0.3],
//                      "scoresByRarities": [ { "rarity": "Common", "scores": 1000 } ] } ],
//     "chests":    [ { "name": "ChestCommon", "rarity": "Common", "color": [0.6, 0.4, 0.2],
//                      "comboSoul": "SoulCombo", "content": "ScoreReward",
//                      "requirements": [ { "Id": "Red", "Count": 8, "Icon": "sprites/chest_icon_ball.png",
//                                          "IconColor": [0.9, 0.2, 0.1], "SlamWave": "SlamWaveRed" } ] } ] }
//
// Every name is a plain name, unique in the file; a chest's soul, reward and effects must be
// the file's own; colours are 0…1; every list and number has its bounds (below).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "scoring/ChestRarity.h"
#include "scoring/RequiriementElement.h"
#include "scoring/ScoresByRarity.h"

namespace quorb {

struct FieldChestsTable {
  static constexpr const char* FILE = "tables/field_chests.json";
  static constexpr int MAX_ENTRIES = 32;       // per list
  static constexpr int MAX_REQUIREMENTS = 16;  // per chest
  static constexpr int MAX_COUNT = 1000;       // a requirement's base count
  static constexpr int MAX_SCORES = 1'000'000;
  static constexpr float MIN_SOUL_SPEED = 0.5f;  // world units per second: every soul arrives
  static constexpr float MAX_SOUL_SPEED = 100;

  struct Soul {
    std::string name;
    platform::Color color = platform::Color::White();
    float size = 0.35f;     // world units across
    float moveSpeed = 10;   // world units per second
    bool randomizeSpeed = true;
    platform::Vec3 speedRange{3, 3, 1};
    platform::Vec3 endOffset{};
  };
  struct SlamWave {
    std::string name;
    platform::Color color = platform::Color::White();
    float size = 2.5f;      // world units across when it has spread
    float lifeTime = 0.6f;  // seconds
  };
  struct Reward {
    std::string name;
    platform::Color color = platform::Color::White();  // of its text
    std::vector<ScoresByRarity> scoresByRarities;
  };
  struct ChestKind {
    std::string name;
    ChestRarity rarity = ChestRarity::Common;
    platform::Color color = platform::Color::White();  // of its body
    std::string comboSoul;  // a soul of the table; needed when a requirement counts combos
    std::string content;    // a reward of the table
    std::vector<RequiriementElement> requirements;
  };

  std::vector<Soul> souls;
  std::vector<SlamWave> slamWaves;
  std::vector<Reward> rewards;
  std::vector<ChestKind> chests;

  // On failure nothing, with one line in `error` naming `file` and the field.
  static std::optional<FieldChestsTable> FromJson(const nlohmann::json& content, std::string_view file,
                                                  std::string* error);
  // A file under assets/.
  static std::optional<FieldChestsTable> Load(const std::string& relativePath, std::string* error);
};

}  // namespace quorb
