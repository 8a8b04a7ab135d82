/*
 * Keeps the level's score and derives the star progress from it. A reported line removal is priced
 * per ball, shown as floating labels and then added to the score, while flat amounts go straight
 * in. During play and on a completed level, each frame measures the score against a reference
 * built from the level's balls, tracks and colours. That measuring can only raise the progress, so
 * the state handler resets it together with the score. Awake has to run first, as it takes over
 * the colour factors, registers the label pool and subscribes to the game's events.
 */
#include "scoring/ScoreManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "scoring/GroupedNumber.h"
#include "scoring/OnBallScores.h"
#include "localization/Lc.h"

namespace quorb {
namespace {

using platform::Vec3;

constexpr float kLabelScalePerCombo = 0.1f;  // a label grows by a tenth of its size per combo step
constexpr int kGradientComboSteps = 10;      // combos 1…11 span each gradient

// Scores stop at the ends of the 32-bit range instead of wrapping round.
int Saturated(std::int64_t v) {
  // Callers must widen to 64 bits before they add or multiply; a sum already wrapped in int could
  // not be recovered here.
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// [SECTION] Score and stars

void ScoreManager::SetLevelScores(int value) {
  _levelScores = value;
  levelScoresUpdated.Raise(value);
}

void ScoreManager::SetStarsProgress(float value) {
  const bool changed = value != _starsProgress;
  _starsProgress = value;
  // The field is written before the event goes out, so a listener that reads starsProgress() sees
  // the new value.
  if (changed) onStarsProgressUpdated.Raise(value);
}

void ScoreManager::AddScores(int scores) { SetLevelScores(Saturated(static_cast<std::int64_t>(_levelScores) + scores)); }

int ScoreManager::PointsPerBall(int ballCount, int comboCounter, bool finalBall) {
  std::int64_t perBall = BASE_SCORE_PER_FINAL_BALL;
  // Five balls at combo 2 give (100 + 10 * 2) * 2 = 240 each. A final ball gives 1000 times the
  // combo, whatever the ball count, and a combo of 0 gives nothing.
  if (!finalBall)
    perBall = ballCount >= 3 ? BASE_SCORE_PER_BALL + BASE_LINE_ADD_SCORE * static_cast<std::int64_t>(ballCount - 3)
                             : BASE_SCORE_PER_BALL;
  return Saturated(perBall * comboCounter);
}

int ScoreManager::AddScores(std::span<const Vec3> positions, int comboCounter, bool finalBall) {
  const int points = PointsPerBall(static_cast<int>(positions.size()), comboCounter, finalBall);
  std::int64_t sum = 0;
  Vec3 middle = Vec3::Zero();
  for (const Vec3& position : positions) {
    // Each label carries the points of one ball, not the total: five balls at 240 show five labels
    // of 240, and the method returns 1200.
    SpawnScore(position, points, comboCounter, false);
    sum += points;
    middle = middle + position;
  }
  // The caption goes over the average position of the removed balls; the empty check also keeps
  // the division below from dividing by zero.
  if (comboCounter >= 2 && !finalBall && !positions.empty()) {
    middle = middle * (1.0f / static_cast<float>(positions.size()));
    SpawnScore(middle + COMBO_CAPTION_OFFSET, 0, comboCounter, true);
  }
  return Saturated(sum);
}

void ScoreManager::SpawnScore(Vec3 pos, int score, int comboCounter, bool forCombo) {
  platform::GameObject* object =
      Pool::PoolManager::GetObjectForType(TextTemplate.Template, false, pos, platform::Quat::Identity());
  // A missing label costs only the display, because the points are summed by the caller and not
  // here.
  if (!object) return;
  OnBallScores* label = object->GetComponent<OnBallScores>();
  if (!label) return;
  // Set on every use, since a pooled object may still have the scale of an earlier combo. Combo 3
  // gives a scale of 1.3.
  object->transform()->SetLocalScale(Vec3::One() * (1 + kLabelScalePerCombo * static_cast<float>(comboCounter)));
  // Combo 1 samples the gradient at 0, combo 6 at 0.5, and combo 11 or higher at 1.
  const float t = static_cast<float>(platform::Mathf::Clamp(comboCounter - 1, 0, kGradientComboSteps)) /
                  static_cast<float>(kGradientComboSteps);
  if (forCombo) {
    const std::string word = Lc::Tr("combo");
    char caption[64];
    // A long translation is cut to fit the 64 bytes, terminator included, and then loses the combo
    // number at its end first.
    std::snprintf(caption, sizeof(caption), "%s x%d", word.c_str(), comboCounter);
    label->SetScores(caption, comboGradient.Evaluate(t), COMBO_FONT_SIZE,
                     static_cast<float>(platform::Random::Range(COMBO_Z_ROTATION_MIN, COMBO_Z_ROTATION_END)));
  } else {
    char digits[16];
    label->SetScores(GroupedNumber(score, digits), colorGradient.Evaluate(t), SCORE_FONT_SIZE, SCORE_Z_ROTATION);
  }
}

float ScoreManager::GetStarsProgressByScore() {
  const GameManager* gm = GameManager::Instance;
  const int tracks = gm ? static_cast<int>(gm->tracks().size()) : 0;
  const int balls = gm ? gm->totalBallsWithAdd() : 0;
  const int colors = gm ? gm->colorsCount() : 0;
  // The score of a level cleared without combos: every ball a plain one, each track's final ball.
  // Worked out in 32 bits, wrapping, like the record's numbers.
  const auto reference = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(balls - tracks) * static_cast<std::uint32_t>(BASE_SCORE_PER_BALL) +
      static_cast<std::uint32_t>(tracks) * static_cast<std::uint32_t>(BASE_SCORE_PER_FINAL_BALL));
  // Any colour count other than 2, 3 or 4 keeps the plain reference.
  float factor = 1;
  if (colors == 2 || colors == 3) factor = threeColorsScoresCoeffStatic;
  else if (colors == 4) factor = fourColorsScoresCoeffStatic;
  // With 50 balls, 2 tracks, 4 colours and the default factors, the reference is 48 * 100 + 2 *
  // 1000 = 6800 and the divisor 12240. A score of 10000 then gives about 0.82, which is two stars.
  // The negated test below also turns away a NaN divisor.
  const float divisor = factor * static_cast<float>(reference) * _starsScoresMultiplier;
  // Without a level to measure against (no tracks, no balls) there is no progress to make.
  if (!(divisor > 0)) return _starsProgress;
  const float progress = platform::Mathf::Clamp01(static_cast<float>(_levelScores) / divisor);
  if (progress > _starsProgress) SetStarsProgress(progress);
  return _starsProgress;
}

int ScoreManager::GetStarsCountFromTotalBalls() {
  // Brings the progress up to date first, so the count includes points added since the last
  // Update.
  const float progress = GetStarsProgressByScore();
  if (progress >= THREE_STARS_PROGRESS) return 3;
  if (progress >= TWO_STARS_PROGRESS) return 2;
  // The float nearest to 0.35 widens to about 0.349999994, so it falls just short of this
  // threshold; comparing in float would let it pass.
  if (static_cast<double>(progress) >= ONE_STAR_PROGRESS) return 1;
  return 0;
}

// [SECTION] Lifecycle

void ScoreManager::Awake() {
  Instance = this;
  // Copied once, so changes to the editor-set factors after Awake have no effect on the stars.
  threeColorsScoresCoeffStatic = threeColorsScoresCoeff;
  fourColorsScoresCoeffStatic = fourColorsScoresCoeff;
  if (!TextTemplate.Template.empty()) Pool::PoolManager::AddPoolEntry(TextTemplate.Template, TextTemplate.Count);
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
  linesDestroyed = GameManager::ballsLineDestroyed.Subscribe(
      [this](std::span<const Vec3> positions, std::span<const BallConfig>, int combo, bool finalBall) {
        OnBallsLineDestroyed(positions, combo, finalBall);
      });
}

void ScoreManager::OnDestroy() {
  stateChanged = platform::Subscription{};
  linesDestroyed = platform::Subscription{};
  // A newer manager may already have taken over Instance in its own Awake; that one must stay
  // registered.
  if (Instance == this) Instance = nullptr;
}

void ScoreManager::Update() {
  const GameState state = GameManager::currGameState();
  if (state == GameState::InGame || state == GameState::LevelComplete) GetStarsProgressByScore();
}

void ScoreManager::OnBallsLineDestroyed(std::span<const Vec3> positions, int combo, bool finalBall) {
  // This overload only shows labels and returns the sum. The next line banks it, so one removal
  // raises the score event once, not once per ball.
  const int sum = AddScores(positions, combo, finalBall);
  SetLevelScores(Saturated(static_cast<std::int64_t>(_levelScores) + sum));
}

void ScoreManager::OnGameStateChanged(GameState previous, GameState current) {
  // Back from a pause the level goes on with its score.
  if (previous == GameState::Pause) return;
  switch (current) {
    case GameState::Menu:
    case GameState::LevelStarting:
    case GameState::InGame:
    case GameState::LevelEnding:
    case GameState::GameOver:
      // Raises the score event even when the score is already 0. The progress needs its own reset,
      // because measuring a score of 0 would never lower it.
      SetLevelScores(0);
      SetStarsProgress(0);
      break;
    // A won level's result stays readable on its end screen.
    case GameState::Loading:
    case GameState::LevelComplete:
    case GameState::Pause:
      break;
  }
}

}  // namespace quorb
