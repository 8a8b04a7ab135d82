#pragma once
// Where the play field reaches out to the game's other subsystems (levels, score, chests,
// bonuses, shooter, screens, analytics, special balls). Each link is set by the subsystem that
// answers it, when that subsystem is set up; until then the play field gets a neutral answer
// (no souls in flight, no chests, score 0, no second-chance panel, …) and runs on its own, as
// the headless game and the scenario tests need. Reset() restores every default.
//
// The links are plain std::function members: none of them is called for every ball, and only
// currentLevelNumber is called once per track per frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BallColor.h"
#include "platform/events/Sink.h"
#include "platform/math/Vec3.h"
#include "progress/LevelConfig.h"

namespace quorb {

namespace platform {
class GameObject;
class TrackSpline;
}  // namespace platform

class SpecialBall;

class PlayFieldHooks {
 public:
  // Entries of an analytics event, in order ("level" = "3", …).
  using AnalyticsContents = std::vector<std::pair<std::string, std::string>>;

  // [SECTION] Levels
  // The level in play: its number and its record. By default the level that SetLevelInPlay
  // named (the loader of the headless game and the tests call it); the level manager links its
  // own current level here.
  static std::function<int()> currentLevelNumber;
  static std::function<const LevelConfig*()> currentLevel;
  static void SetLevelInPlay(const LevelConfig& level, int number);

  // [SECTION] Score, chests and souls
  static std::function<int()> levelScores;
  static std::function<void(float)> setStarsScoresMultiplier;
  static std::function<int()> ballSoulsAlive;
  static std::function<int()> openedChestCount;
  // Opens chest `index` of the opened-chests list with the chance argument.
  static std::function<void(int index, float chance)> openChest;
  static std::function<void()> clearOpenedChests;

  // [SECTION] Bonuses
  static std::function<int()> usedBonuses;
  static std::function<void(platform::Vec3)> spawnBonusOnPos;

  // [SECTION] Shooter
  static std::function<int()> shootCount;
  // The shooter replaces its loaded and next plain balls whose colour is not in the list.
  static std::function<void(const std::vector<BallColor>&)> checkColorsByList;
  // The shooter's event raised when the player fires; nullptr while there is no shooter.
  static platform::Sink<>* onShooted;

  // [SECTION] Screens and analytics
  static std::function<void()> showSecondChancePanel;
  static std::function<void(std::string_view eventName, const AnalyticsContents& contents)> customEvent;

  // [SECTION] Special balls and the colour gate
  static std::function<void(SpecialBall*)> removeSpecialBallQuietly;
  // True, with the colour, when the special ball counts a colour as present on the tracks.
  static std::function<bool(const SpecialBall*, BallColor*)> specialBallColorForCheck;
  // Binds the track colour gate carried by `object` (if any) to `track` and places it at the
  // middle of the track.
  static std::function<void(platform::GameObject* object, platform::TrackSpline* track)> bindColorGate;

  static void Reset();

 private:
  static std::optional<LevelConfig> levelInPlay;
  static int levelInPlayNumber;
};

}  // namespace quorb
