#pragma once
// The play field: the level's state machine, the chains of balls on every track, and the
// frame loop that spawns, moves and checks them. This class is the front that the rest of the
// game names; its rules live in one source file each:
//   GameManager.cpp           state machine, lifecycle, level flow, tracks, the frame loop
//   GameManagerSpawning.cpp   spawning and colours
//   GameManagerMotion.cpp     speed, the push, the pull back (gap closing, rewind), speed changes
//   GameManagerInsertion.cpp  a shot ball's flight and insertion
//   GameManagerMatching.cpp   the match check and gap finding (the rules: ChainMatching)
//   GameManagerRemoval.cpp    the one removal step of the game
//
// Index of this file:
// [SECTION] Constants and types
// [SECTION] State machine (static)
// [SECTION] Events (static)
// [SECTION] Editor-set values
// [SECTION] Level values
// [SECTION] Tracks
// [SECTION] Lifecycle
// [SECTION] Spawning and colours
// [SECTION] Movement and speed
// [SECTION] Insertion
// [SECTION] Matching and removal
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/BallConfig.h"
#include "core/ChainMatching.h"
#include "core/GameState.h"
#include "core/RemovalFlags.h"
#include "core/SplineSettings.h"
#include "core/Track.h"
#include "levels/GameManagerMode.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "pool/ObjectPoolEntry.h"

namespace quorb {

namespace testing {
struct Announcer;
}  // namespace testing

namespace platform {
class PathCursor;
class TrackSpline;
class Transform;
class TubeMesh;
}  // namespace platform

class Ball;

class GameManager : public platform::Component {
 public:
  // [SECTION] Constants and types
  using Mode = GameManagerMode;
  static constexpr int START_LINE_SPEED_MULTIPLER = 10;  // speed factor while a short chain refills
  // World units added to `size` for "touching"; the matching rules own the value.
  static constexpr double DISTANCE_FOR_LINE = ChainMatching::kTouchTolerance;

  static GameManager* Instance;

  // [SECTION] State machine (static)
  static GameState currGameState() { return _currGameState; }
  static GameState prevGameState() { return _prevGameState; }
  // Same state: nothing. Otherwise stores the change and raises gameStateChanged.
  static void SetCurrGameState(GameState value);
  static bool CanLose;
  static float startLineLengthMultiplier;

  // [SECTION] Events (static)
  static platform::Event<GameManager, GameState, GameState> gameStateChanged;
  static platform::Event<GameManager, float> LevelProgressUpdated;
  static platform::Event<GameManager, std::span<platform::TrackSpline* const>> computersChange;
  static platform::Event<GameManager, Ball*> BallSpawned;
  static platform::Event<GameManager> OnBallPlaced;
  static platform::Event<GameManager, float> timedSpeedChangeProgress;
  // positions and configs of the removed balls, index for index; the combo; a final ball.
  // The spans are valid during the raise only.
  static platform::Event<GameManager, std::span<const platform::Vec3>, std::span<const BallConfig>, int, bool>
      ballsLineDestroyed;

  // [SECTION] Editor-set values
  ObjectPoolEntry ballBaseTemplate{"Ball", 100};
  platform::Handle<platform::PathCursor> tempPositioner;
  float baseSpeedMultiplier = 1;
  float begginingStartLineSpeedMultipler = 20;
  float startLineLength = 0.3f;
  float addLineLength = 0.3f;
  float PlacingBallSpeed = 10;  // world units per second

  // [SECTION] Level values
  double size = 0;  // ball spacing: the ball template's local x scale
  float LevelSpeed = 1;
  Mode genMode = Mode::Random;
  // The level's shooter positions; empty when the level marks none.
  std::vector<platform::Transform*> playerSpawnPositions;
  float bonusTimeScale = 1;
  float lineSpeedMultiplier = 1;
  std::vector<BallColor> selectedColors;
  std::vector<BallColor> availableColors;
  int ballsAddWithoutCheck = 0;
  bool gameStarted = false;
  float levelstartTime = 0;
  float lastRewindTime = 0;
  int lastPlayedLevel = 0;
  bool IsBallsRollingOut = false;
  platform::RoutineHandle _timeChangeRoutine;
  platform::RoutineHandle lineSpeedUpHandle;

  float ingameTimeScale() const { return bonusTimeScale; }
  float calculatedSpeed() const { return LevelSpeed * bonusTimeScale * baseSpeedMultiplier * lineSpeedMultiplier; }
  bool IsLineSpeedingUp() const { return lineSpeedUpHandle.IsRunning(); }
  int levelBallsCount() const { return _levelBallsCount; }
  void SetLevelBallsCount(int value) { _levelBallsCount = value; }
  int spawnedBalls() const { return _spawnedBalls; }
  // Stores the value and raises LevelProgressUpdated with the spawn progress 0…1.
  void SetSpawnedBalls(int value);
  int totalBallsWithAdd() const { return _totalBallsWithAdd; }
  int totalComboPerLevel() const { return _totalComboPerLevel; }
  int colorsCount() const { return _colorsCount; }
  // Chooses the level's colours unless the same level is set up again.
  void SetColorsCount(int value);

  // [SECTION] Tracks
  // The level's tracks in registration order, with their tables.
  const std::vector<std::unique_ptr<Track>>& tracks() const { return _tracks; }
  std::span<platform::TrackSpline* const> splines() const { return _splines; }
  const std::vector<SplineSettings>& splinesSettings() const { return _splinesSettings; }
  // The entry of a track of the level in play; nothing for any other track.
  Track* FindTrack(const platform::TrackSpline* spline) const;
  // Same for the track a ball stands on.
  Track* TrackOf(const Ball* ball) const;
  void SetComputers(std::span<platform::TrackSpline* const> computers, std::span<const SplineSettings> settings);
  static void SetMagnetKey(platform::TubeMesh* tube, double start, double end);

  // [SECTION] Lifecycle
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  void LevelLoaded();
  void StartGame();
  void GameOver();
  void LevelCompleted();
  void MenuState() { SetCurrGameState(GameState::Menu); }
  void PauseState() { SetCurrGameState(GameState::Pause); }
  void InGameState() { SetCurrGameState(GameState::InGame); }
  void ResetVariables();

  // [SECTION] Spawning and colours
  void TrySpawnNewBall(platform::TrackSpline* track);
  int GenerateNextBallColor(platform::TrackSpline* track, int colorsAvailable);
  static std::vector<BallColor> GetRandomColorsListByCount(int count);
  BallColor GetRandomBallColorFromSelectedColors() const;
  void UpdateColors();
  // The list the shooter draws from: the level's colours while balls remain to be spawned,
  // then the colours still on the tracks.
  const std::vector<BallColor>& ShooterColors() const;

  // [SECTION] Movement and speed
  void CalculateSpeed(platform::TrackSpline* track);
  // Pushes a run of `track`'s balls (head first) one step forward from its tail; every ball
  // ahead keeps one spacing. Balls that reach the end are handled and leave the run. Returns
  // the distance the tail moved.
  double moveBalls(Track& track, std::vector<Ball*>& balls, float overrideSpeed, float overrideDistanceForvard);
  // Pulls a run of `track`'s balls (head first) one step back from its head; every ball behind
  // keeps one spacing. Returns the distance the head moved.
  double moveBallsBackward(Track& track, std::span<Ball* const> balls, float overrideSpeed);
  void RewindLine(platform::TrackSpline* track);
  void RewindAllLines();
  void StartTimedSpeedChange(float duration, float speedMultiplier);
  void ShortSpeedUp();

  // [SECTION] Insertion
  void AddBall(float distance, const BallConfig& ballConfig, platform::Transform* newBallTransform,
               platform::TrackSpline* track);
  Ball* GetClosestBall(float distance, platform::TrackSpline* track) const;
  void AddNewBallToPosAndIndex(platform::Vec3 position, int index, const BallConfig& ballConfig,
                               platform::TrackSpline* track, float distance);

  // [SECTION] Matching and removal
  void CheckBalls(platform::TrackSpline* track, bool withoutMovement);
  void CheckLines(platform::TrackSpline* track, bool withoutMovement);
  bool HandleSpecialBallLogic(Ball* lastBall, Ball* last);
  void RemoveBallsLine(std::span<Ball* const> ballsForRemove, RemovalFlags flags);
  int GetTotalBallCount() const;

 private:
  static GameState _currGameState;
  static GameState _prevGameState;

  // Scratch lists of one removal; a removal may start another (a track's final ball), so
  // there is one set per nesting depth.
  struct RemovalScratch {
    std::vector<Ball*> listed;
    std::vector<platform::Vec3> positions;
    std::vector<BallConfig> configs;
    std::vector<Track*> tracks;
  };

  // [SECTION] Lifecycle and level flow (GameManager.cpp)
  void OnGameStateChanged(GameState previous, GameState next);
  int CurrentLevelNumber() const;
  Track* CurrentTrack(Track* track) const;
  platform::RoutineHandle StartTrackRoutine(Track& track, platform::Routine routine);
  void StopTrackRoutine(platform::RoutineHandle handle);
  static void HideMagnet(platform::TubeMesh* tube);
  static void ShowMagnet(platform::TubeMesh* tube, double from, double to);
  void TestLevelEnd();
  platform::Routine LevelLoadedRoutine();
  platform::Routine WaitSoulsAndGameOver();
  platform::Routine WaitSoulsAndCompleteLevel();

  // Frame step of one track, in the order the frame loop runs them.
  void StepTrack(Track& track);
  bool RemoveLoneFinalBall(Track& track);
  void PushChain(Track& track);
  void UpdateDistanceReached(Track& track);
  // A cleared track: its chain holds nothing but its final ball.
  static bool HoldsOnlyFinalBall(const Track& track);

  // [SECTION] Spawning and colours (GameManagerSpawning.cpp)
  void TrySpawnNewBall(Track& track);
  int GenerateNextBallColor(Track& track, int n);
  const std::vector<BallColor>* OwnColorsOf(const Track& track) const;

  // [SECTION] Movement and speed (GameManagerMotion.cpp)
  void CalculateSpeed(Track& track);
  void RewindLine(Track& track);
  // Stops the track's movement routine; a push it was making is finished at once.
  void StopMovement(Track& track);
  void HandleBallAtTrackEnd(Ball* ball);
  // The push and the pull of a run through a placer of one kind (TrackPlacer::Visit).
  template <typename Placer>
  double PushRun(Track& track, std::vector<Ball*>& balls, float overrideSpeed, float overrideDistanceForvard,
                 const Placer& placer);
  template <typename Placer>
  void PullRun(std::span<Ball* const> balls, double step, const Placer& placer);
  // Stops the slow-motion sound and reports the speed change as over.
  void EndSlowMotion();
  // Records the movement a routine starts on the track; returns the distance it is to cover.
  static double BeginMovement(Track& track, double distance);
  // The movement routines move the run recorded in track->currlistToMoveDict (the caller fills
  // it) over several frames, then hand over to the match check.
  // Forward by `distance`: room for a shot ball.
  platform::Routine PushRoutine(Track* track, double distance);
  // Back by `distance`, pulling everything behind once it is reached: a gap closing, a rewind.
  platform::Routine PullBackRoutine(Track* track, double distance, platform::Handle<Ball> lastBall);
  platform::Routine TimedSpeedChange(float duration, float speedMultiplier);
  platform::Routine LineSpeedUpRoutine(float duration, float multiplier);

  // [SECTION] Insertion (GameManagerInsertion.cpp)
  Ball* GetClosestBall(float distance, const Track& track) const;
  void AddNewBallToPosAndIndex(platform::Vec3 position, int index, const BallConfig& ballConfig, Track& track,
                               float distance);
  void CompleteRunningFlight(Track& track);
  void SplitChainForInsertion(Track& track, float distance, Ball* closest);
  void ChooseSlot(Track& track, float distance, Ball* closest);
  // Once a shot ball is in place (and its push done): quick shots are matched at once and
  // without gap closing, others after a short delay.
  void StartMatchCheck(Track& track);
  // More flights than the limit since the last check: matches the track at once, without gap
  // closing, and says whether it did.
  bool MatchQuickShotsAtOnce(Track& track);
  void ReleaseLostShot(Track& track);
  platform::Routine MoveNewBallToItsPos(platform::Handle<platform::GameObject> newBallTransform, BallConfig ballConfig,
                                        Track* track, bool moving);
  platform::Routine WaitAndCheck(Track* track, bool withoutMovement);
  platform::Routine OnBallPlacedLater();

  // [SECTION] Matching and removal (GameManagerMatching.cpp, GameManagerRemoval.cpp)
  void CheckBalls(Track& track, bool withoutMovement);
  void CheckLines(Track& track, bool withoutMovement);
  // Copies the chain's distances and configurations for the matching rules.
  void GatherChain(const Track& track);
  // The track's chain reaction is over: its combo returns to 1 and the frame loop takes it again.
  static void EndReaction(Track& track);
  int ReportedCombo(RemovalFlags flags) const;
  void PruneRemovedFromRoutines(Track& track);

  int _levelBallsCount = 0;
  int _spawnedBalls = 0;
  int _totalBallsWithAdd = 0;
  int _totalComboPerLevel = 0;
  int _colorsCount = 0;

  std::vector<platform::TrackSpline*> _splines;
  std::vector<SplineSettings> _splinesSettings;
  std::vector<std::unique_ptr<Track>> _tracks;
  // Entries of an earlier set-up, kept until no routine step or frame step can still be
  // using them (the start of the next frame step).
  std::vector<std::unique_ptr<Track>> retiredTracks;
  std::uint32_t setupSerial = 0;
  bool resetting = false;
  platform::RoutineHandle levelLoadedRoutine;
  platform::RoutineHandle endLevelRoutine;

  // Reused so that the frame step and a shot allocate nothing once warmed up.
  std::vector<Ball*> collectedAtEnd;
  std::vector<Ball*> insertionFront;
  std::vector<double> chainDistances;  // of the chain a check looks at, index for index
  std::vector<BallConfig> chainConfigs;
  std::vector<ChainMatching::Range> groups;  // the touching groups of that chain
  std::vector<Ball*> matchList;
  std::vector<BallColor> colorScratch;
  std::vector<std::unique_ptr<RemovalScratch>> removalScratch;  // stable while a nested removal adds one
  int removalDepth = 0;

  platform::Subscription levelLoadedSubscription;
  platform::Subscription stateSubscription;
 private:
  // Tests of the game's listeners announce what this class would, through its own raise.
  friend struct testing::Announcer;
  template <typename E, typename... A>
  static void Announce(E& event, A... args) {
    event.Raise(args...);
  }
};

}  // namespace quorb
