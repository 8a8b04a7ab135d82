#pragma once
// The level's score on a text mesh, counting up (or down) to each new value over half a second
// of game time. A new level starts it from 0 (the shown value counts down to it from the last).
#include <string>

#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class TextMesh;
}  // namespace platform

class UiScoreShowerTextMesh : public platform::Component {
 public:
  static constexpr float COUNT_TIME = 0.5f;  // seconds of game time

  int currScore() const { return _currScore; }
  int targetScore() const { return _targetScore; }
  // "12,345": whole points with their thousands grouped.
  static std::string Format(int score);

  void OnLevelScoresUpdated(int score);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int score);
  platform::Routine CountUp();

  platform::TextMesh* textMesh = nullptr;
  int _currScore = 0;
  int _targetScore = 0;
  platform::RoutineHandle countRoutine;
  platform::Subscription scoresUpdated;
  platform::Subscription levelLoaded;
};

}  // namespace quorb
