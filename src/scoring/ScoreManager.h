#pragma once
// The score of the level in play, turned into star progress (0…1) and a star count (0…3).
// Every removal the play field reports earns points, shown as floating numbers over the
// removed balls, with a "combo" caption for chained removals. One in the game scene.
#include <span>

#include "core/BallConfig.h"
#include "core/GameState.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "pool/ObjectPoolEntry.h"
#include "scoring/ColorGradient.h"

namespace quorb {

class ScoreManager : public platform::Component {
 public:
  static constexpr int BASE_SCORE_PER_BALL = 100;
  static constexpr int BASE_SCORE_PER_FINAL_BALL = 1000;
  static constexpr int BASE_LINE_ADD_SCORE = 10;  // per ball beyond three in one removal
  static constexpr int SCORE_FONT_SIZE = 6;
  static constexpr int COMBO_FONT_SIZE = 7;
  static constexpr float SCORE_Z_ROTATION = 30;  // degrees
  // Combo captions lean by a whole number of degrees in [-15, 15).
  static constexpr int COMBO_Z_ROTATION_MIN = -15;
  static constexpr int COMBO_Z_ROTATION_END = 15;
  // Where a combo caption stands from the middle of the removed balls (world units).
  static constexpr platform::Vec3 COMBO_CAPTION_OFFSET{0, 1, -1};
  // Star count thresholds of the star progress.
  static constexpr float THREE_STARS_PROGRESS = 1.0f;
  static constexpr float TWO_STARS_PROGRESS = 0.8f;
  static constexpr double ONE_STAR_PROGRESS = 0.35;  // compared in double on the widened float

  // The live manager; nullptr while there is none.
  static inline ScoreManager* Instance = nullptr;

  // Raised by every set of the score, also one that keeps the value.
  static inline platform::Event<ScoreManager, int> levelScoresUpdated{"levelScoresUpdated"};
  // Raised when the star progress changes.
  static inline platform::Event<ScoreManager, float> onStarsProgressUpdated{"onStarsProgressUpdated"};

  // [SECTION] Editor-set values
  ObjectPoolEntry TextTemplate;
  ColorGradient colorGradient;  // score labels, sampled by combo
  ColorGradient comboGradient;  // combo captions, sampled by combo
  float threeColorsScoresCoeff = 2;    // star divisor factor for levels of 2 or 3 colours
  float fourColorsScoresCoeff = 1.8f;  // and of 4 colours

  // [SECTION] Score and stars
  int levelScores() const { return _levelScores; }
  void SetLevelScores(int value);
  float starsProgress() const { return _starsProgress; }
  void SetStarsProgress(float value);
  float starsScoresMultiplier() const { return _starsScoresMultiplier; }
  // The per-level factor of the star divisor, given by the track set-up of each level.
  void SetStarsScoresMultiplier(float value) { _starsScoresMultiplier = value; }

  // A flat amount (chest rewards, bonuses left at a win).
  void AddScores(int scores);
  // Shows the points of one removal and returns their sum; the score itself is not changed.
  int AddScores(std::span<const platform::Vec3> positions, int comboCounter, bool finalBall);
  // One floating label: `score` as a number, or (forCombo) the combo caption.
  void SpawnScore(platform::Vec3 pos, int score, int comboCounter, bool forCombo);
  // Raises the progress to what the score has reached (it never falls during a level).
  float GetStarsProgressByScore();
  int GetStarsCountFromTotalBalls();

  // Points for each ball of a removal of `ballCount` balls.
  static int PointsPerBall(int ballCount, int comboCounter, bool finalBall);

  // [SECTION] Lifecycle
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  void OnBallsLineDestroyed(std::span<const platform::Vec3> positions, int combo, bool finalBall);

  int _levelScores = 0;
  float _starsProgress = 0;
  float _starsScoresMultiplier = 1;
  // The factors as they were when the manager was created.
  float threeColorsScoresCoeffStatic = 2;
  float fourColorsScoresCoeffStatic = 1.8f;
  platform::Subscription stateChanged;
  platform::Subscription linesDestroyed;
};

}  // namespace quorb
