/*
 * Holds the play field's links to other subsystems as replaceable static callables, together with
 * the level record that the default level links answer from. Reset() fills every link with a
 * neutral answer, once during static initialisation and again on each call. Subsystems then
 * overwrite the links they serve.
 */
#include "core/PlayFieldHooks.h"

namespace quorb {

// Statics of one file are initialised in order of definition, so each member has to stay above
// kDefaultsSet. Otherwise Reset() would assign to an object not yet constructed.
std::optional<LevelConfig> PlayFieldHooks::levelInPlay;
int PlayFieldHooks::levelInPlayNumber = 1;

std::function<int()> PlayFieldHooks::currentLevelNumber;
std::function<const LevelConfig*()> PlayFieldHooks::currentLevel;
std::function<int()> PlayFieldHooks::levelScores;
std::function<void(float)> PlayFieldHooks::setStarsScoresMultiplier;
std::function<int()> PlayFieldHooks::ballSoulsAlive;
std::function<int()> PlayFieldHooks::openedChestCount;
std::function<void(int, float)> PlayFieldHooks::openChest;
std::function<void()> PlayFieldHooks::clearOpenedChests;
std::function<int()> PlayFieldHooks::usedBonuses;
std::function<void(platform::Vec3)> PlayFieldHooks::spawnBonusOnPos;
std::function<int()> PlayFieldHooks::shootCount;
std::function<void(const std::vector<BallColor>&)> PlayFieldHooks::checkColorsByList;
// A plain pointer, not a callable: test it for null before use.
platform::Sink<>* PlayFieldHooks::onShooted = nullptr;
std::function<void()> PlayFieldHooks::showSecondChancePanel;
std::function<void(std::string_view, const PlayFieldHooks::AnalyticsContents&)> PlayFieldHooks::customEvent;
std::function<void(SpecialBall*)> PlayFieldHooks::removeSpecialBallQuietly;
std::function<bool(const SpecialBall*, BallColor*)> PlayFieldHooks::specialBallColorForCheck;
std::function<void(platform::GameObject*, platform::TrackSpline*)> PlayFieldHooks::bindColorGate;

namespace {
// Runs Reset() before main, so every link has its neutral answer from the start.
const bool kDefaultsSet = (PlayFieldHooks::Reset(), true);
}  // namespace

// Stores its own copy of the record. It shows through currentLevel and currentLevelNumber only
// while their default links are in place.
void PlayFieldHooks::SetLevelInPlay(const LevelConfig& level, int number) {
  levelInPlay = level;
  levelInPlayNumber = number;
}

// Also drops links set by subsystems, which must set them again afterwards.
void PlayFieldHooks::Reset() {
  levelInPlay.reset();
  levelInPlayNumber = 1;
  currentLevelNumber = [] { return levelInPlayNumber; };
  // Reads the stored level at call time, so a later SetLevelInPlay needs no relinking. The pointer
  // is null before a level is set, and one obtained earlier must not be used after Reset().
  currentLevel = []() -> const LevelConfig* { return levelInPlay ? &*levelInPlay : nullptr; };
  levelScores = [] { return 0; };
  // An empty function rather than none, because calling an unset std::function throws.
  setStarsScoresMultiplier = [](float) {};
  ballSoulsAlive = [] { return 0; };
  openedChestCount = [] { return 0; };
  openChest = [](int, float) {};
  clearOpenedChests = [] {};
  usedBonuses = [] { return 0; };
  spawnBonusOnPos = [](platform::Vec3) {};
  shootCount = [] { return 0; };
  checkColorsByList = [](const std::vector<BallColor>&) {};
  onShooted = nullptr;
  showSecondChancePanel = [] {};
  customEvent = [](std::string_view, const AnalyticsContents&) {};
  removeSpecialBallQuietly = [](SpecialBall*) {};
  // Returns false and leaves the colour argument untouched.
  specialBallColorForCheck = [](const SpecialBall*, BallColor*) { return false; };
  bindColorGate = [](platform::GameObject*, platform::TrackSpline*) {};
}

}  // namespace quorb
