#pragma once
// A level's scene content as content authors write it (assets/level_templates/<name>.json),
// checked and turned into a template factory.
//
// A level template:
//   { "setter": { "startLineLengthMultiplier": 1, "levelSpeed": 1.2, "starsScoresMultiplier": 1 },
//     "tracks": [ { "points": [[x, y, z], …],            at least two, local to the track
//                   "position": [0, 0, 0],               the track object's place (optional)
//                   "colors": ["Red", "Blue"],           the track's own colours (optional)
//                   "decorations": ["TrackTube", "MagnetTube"],   pooled per-track templates
//                   "splineStart": "TrackStartMarker", "splineEnd": "TrackEndMarker",
//                   "showSplineStartObject": true, "showSplineEndObject": true } ],
//     "spawnPositions": [ { "spawnObject": "Player", "position": [0, -10, 0] } ],
//     "introRunner": { "delay": 2, "speed": 12, "points": [[x, y, z], …] },
//     "chests": [ { "template": "ChestCommon", "position": [x, y, z] } ],      (optional)
//     "specialBalls": [ { "controller": "SlimeSpawner", "parts": 3, "totalCount": 10 } ] }  (optional)
//
// A special-ball controller (a template the special balls register) makes its kind during play;
// "parts" (0 … MAX_SPECIAL_PARTS runs) and "totalCount" (balls over all runs, `parts` to five
// times `parts`) replace the controller's own values when given.
//
// An obstacle template (named by a level record's "Obstacle"; placed on the level's first track):
//   { "kind": "obstacle",
//     "tubeMover": { "speed": 0.2, "from": 0.1, "to": 0.9, "length": 0.1, "startFromEnd": false,
//                    "radius": 0.45, "color": [0.3, 0.9, 1] } }
//
// Everything a level needs to run is checked when the file is read: one to MAX_TRACKS tracks,
// each of two to MAX_TRACK_POINTS points and at least MIN_TRACK_LENGTH long, known colours and
// templates named by plain names, a magnet effect among each track's decorations, a level speed
// above 0, and an intro runner (the only way from LevelStarting into play) that arrives after the
// level has started and within MAX_RUNNER_ARRIVAL. Every number has a bound that a real level
// never reaches (the constants below); the message of a value beyond it gives the bound.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BallColor.h"
#include "core/BonusType.h"
#include "core/SpawnPosition.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace quorb {

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

struct LevelTemplate {
  enum class Kind { Level, Obstacle };

  struct TrackData {
    std::vector<platform::Vec3> points;
    platform::Vec3 position{};
    std::vector<BallColor> colors;  // empty: the level's colours
    std::vector<std::string> decorations;
    std::string splineStart;
    std::string splineEnd;
    bool showSplineStartObject = true;
    bool showSplineEndObject = true;
  };
  struct SpawnData {
    SpawnObject spawnObject = SpawnObject::Player;
    platform::Vec3 position{};
  };
  struct RunnerData {
    float delay = 2;   // seconds
    float speed = 12;  // world units per second along the path
    std::vector<platform::Vec3> points;
  };
  struct ChestData {
    std::string templateName;  // a chest template (tables/field_chests.json)
    platform::Vec3 position{};
  };
  struct SpecialBallsData {
    std::string controller;  // a special-ball controller template
    std::optional<int> parts;
    std::optional<int> totalCount;
  };
  struct TubeMoverData {
    float speed = 0.2f, from = 0.1f, to = 0.9f, length = 0.1f;
    bool startFromEnd = false;
    float radius = 0.45f;
    platform::Color color{0.3f, 0.9f, 1.0f, 1.0f};
  };

  // The decorations a track gets when its entry names none: its tube and its magnet.
  static const std::vector<std::string>& DefaultDecorations();
  static constexpr const char* DEFAULT_SPLINE_START = "TrackStartMarker";
  static constexpr const char* DEFAULT_SPLINE_END = "TrackEndMarker";
  static constexpr int MAX_CHESTS = 8;
  static constexpr int MAX_SPECIAL_CONTROLLERS = 8;
  static constexpr int MAX_SPECIAL_PARTS = 20;     // runs of special balls per controller
  static constexpr int MAX_SPECIAL_RUN = 5;        // balls in one run

  static constexpr int MAX_TRACKS = 8;
  static constexpr int MAX_TRACK_POINTS = 1000;     // the shipped tracks have 12 to 40
  static constexpr float MAX_COORDINATE = 1000;     // world units; the play area is about ±12
  static constexpr float MIN_TRACK_LENGTH = 1;      // world units, under two balls
  static constexpr int MAX_SPAWN_POSITIONS = 16;
  static constexpr int MAX_DECORATIONS = 16;        // per track
  static constexpr int MAX_TRACK_COLORS = 16;       // entries of a track's own colour list
  static constexpr float MIN_LEVEL_SPEED = 0.05f, MAX_LEVEL_SPEED = 10;   // factors of the chain speed
  static constexpr float MAX_START_LINE_MULTIPLIER = 10;
  static constexpr float MIN_STARS_MULTIPLIER = 0.01f, MAX_STARS_MULTIPLIER = 100;
  static constexpr float MAX_RUNNER_DELAY = 30;     // seconds
  static constexpr float MIN_RUNNER_SPEED = 0.1f, MAX_RUNNER_SPEED = 1000;  // world units per second
  static constexpr float MAX_RUNNER_ARRIVAL = 60;   // seconds from the load to the start of play
  static constexpr float MAX_TUBE_SPEED = 10;       // track lengths per second, either way
  static constexpr float MAX_TUBE_RADIUS = 10;      // world units

  std::string name;
  Kind kind = Kind::Level;
  float startLineLengthMultiplier = 1;
  float levelSpeed = 1;
  float starsScoresMultiplier = 1;
  std::vector<TrackData> tracks;
  std::vector<SpawnData> spawnPositions;
  RunnerData introRunner;
  std::vector<ChestData> chests;
  std::vector<SpecialBallsData> specialBalls;
  // The level-stock bonuses its bonus balls may free; nothing: all of them.
  std::optional<std::vector<BonusType>> bonusBalls;
  TubeMoverData tubeMover;

  // Checks the file's content against `templates` (the decorations must be known and one of
  // each track's must carry a magnet effect). On failure nothing, with one line in `error`
  // naming `file` and the field.
  static std::optional<LevelTemplate> FromJson(const nlohmann::json& content, std::string_view templateName,
                                               std::string_view file, const platform::TemplateRegistry& templates,
                                               std::string* error);
  // assets/level_templates/<name>.json.
  static std::optional<LevelTemplate> Load(std::string_view templateName, const platform::TemplateRegistry& templates,
                                           std::string* error);
  static std::string RelativePath(std::string_view templateName);

  // Builds the scene content under a template root (the factory's work).
  void Build(platform::GameObject& root) const;
  // Registers this template's factory under its name (replacing an earlier one).
  void Register(platform::TemplateRegistry& templates) const;

  // True when the named template builds an object that carries a magnet effect.
  static bool CarriesMagnetEffect(const platform::TemplateRegistry& templates, std::string_view templateName);
};

}  // namespace quorb
