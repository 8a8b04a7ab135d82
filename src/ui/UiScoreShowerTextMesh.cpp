/*
 * Shows a score with grouped digits. A score event sets the target and starts a routine that moves
 * _currScore towards it frame by frame.
 */
#include "ui/UiScoreShowerTextMesh.h"

#include <cstdlib>

#include "levels/GameSceneLoader.h"
#include "platform/math/Mathf.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scoring/ScoreManager.h"

namespace quorb {

std::string UiScoreShowerTextMesh::Format(int score) {
  // Widened before abs, because the smallest int has no positive counterpart in an int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(score)));
  std::string out = score < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits is left: in 12345 at i = 2, giving 12,345.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void UiScoreShowerTextMesh::Awake() {
  textMesh = gameObject()->GetComponent<platform::TextMesh>();
  scoresUpdated = ScoreManager::levelScoresUpdated.Subscribe([this](int score) { OnLevelScoresUpdated(score); });
  levelLoaded = GameSceneLoader::OnLevelLoaded.Subscribe([this] {
    _targetScore = 0;
    Show(0);
  });
}

void UiScoreShowerTextMesh::OnEnable() { Show(_targetScore); }

void UiScoreShowerTextMesh::OnDisable() {
  StopAllRoutines();
  countRoutine = {};
}

void UiScoreShowerTextMesh::Show(int score) {
  if (textMesh) textMesh->SetText(Format(score));
}

void UiScoreShowerTextMesh::OnLevelScoresUpdated(int score) {
  if (countRoutine.IsRunning()) {
    StopRoutine(countRoutine);
    countRoutine = {};
    Show(_targetScore);
  }
  if (!gameObject()->activeInHierarchy()) {
    Show(score);
    return;
  }
  _targetScore = score;
  countRoutine = StartRoutine(CountUp());
}

platform::Routine UiScoreShowerTextMesh::CountUp() {
  float t = 0;
  do {
    co_await platform::EndOfFrame{};
    t += platform::Time::deltaTime();
    const float share = platform::Mathf::Clamp01(2 * t);
    // The share applies to the distance still left, as _currScore moves each pass: from 0 to 100,
    // shares of 0.2 and 0.4 give 20, then 52. Once t reaches COUNT_TIME the share is 1.
    const int value = static_cast<int>(share * static_cast<float>(_targetScore - _currScore)) + _currScore;
    Show(value);
    _currScore = value;
  } while (t < COUNT_TIME);
  countRoutine = {};
}

}  // namespace quorb
