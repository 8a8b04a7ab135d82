#pragma once
// The level-complete popup, shown while the game is in LevelComplete: after a short wait (longer
// while won bonuses still fly to the HUD or bubbles wait to be paid) the score counts up from 0,
// the star bar fills with it and each star earned flies into its slot as the bar reaches it
// (the count pauses during the flight), then the buttons scale in. From level 4 on, a skip
// finishes all of it at once; so does losing the app's focus or quitting, so that what the
// player earned is on screen and booked whatever happens next. A level won with a score of 0
// shows 0 and no star, and its buttons come as for any other. As the count starts, the won
// level goes to analytics ("level_complete") and its score, combo count and number to the
// leaderboards.
#include <array>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace quorb {

class CompletePopup : public platform::Component {
 public:
  static constexpr float START_DELAY = 2;                 // seconds of real time
  static constexpr float START_DELAY_FOR_BONUSES = 5;     // while bonuses fly or bubbles wait
  static constexpr float COUNT_UP_TIME = 1.5f;
  static constexpr float STAR_FLIGHT_TIME = 0.3f;         // also the pause before the buttons
  static constexpr float BUTTONS_SCALE_TIME = 0.15f;
  static constexpr int SKIP_FROM_LEVEL = 4;               // the current level number, already advanced
  static constexpr std::array<float, 3> STAR_THRESHOLDS{0.35f, 0.8f, 1.0f};  // the HUD's

  std::vector<platform::Handle<platform::GameObject>> buttons;
  platform::Handle<platform::GameObject> root;
  platform::Handle<platform::GameObject> skipButton;
  platform::Handle<platform::Slider> _starsFillSlider;
  platform::Handle<platform::Image> _starsFullImage;
  std::array<platform::Handle<platform::GameObject>, 3> starsForTake;
  std::array<platform::Handle<platform::GameObject>, 3> stars;
  platform::Handle<platform::Text> textScoreNum;

  // Where the animation stands, for tests and the built-in player.
  bool started() const { return _started; }
  bool buttonsShown() const { return _buttonsShown; }
  int currStars() const { return _currStars; }
  int currScores() const { return _currScores; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  void StartAnimation();
  void UpdateTween(float value);
  // The skip button: from level 4 on, everything at once.
  void OnSkip();
  // Everything at once: the wait, the count-up, the stars' flights and the buttons.
  void FinishAtOnce();

 private:
  void ResetView();
  // The analytics event and leaderboard reports of the won level, as the count starts.
  void Report();
  void FlyStar(int k);
  void LandStar(int k);
  void ShowButtons();

  std::array<platform::Vec3, 3> startPos{};
  int _currScores = 0;
  float animTime = 0;
  float wait2 = STAR_FLIGHT_TIME;
  float wait3 = BUTTONS_SCALE_TIME;
  float starsCoeff = 0;
  float lastValue = 0;
  int _currStars = 0;
  bool _started = false;
  bool countDone = false;
  bool _buttonsShown = false;
  platform::TweenHandle mainAnimTweener;  // the pending start, then the count-up
  std::array<platform::TweenHandle, 3> flights;
  platform::TweenHandle buttonsCall;
  std::vector<platform::TweenHandle> buttonTweens;
  platform::Subscription skipSubscription;
};

}  // namespace quorb
