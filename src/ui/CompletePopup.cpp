/*
 * Plays the level result as a chain of tweens whose callbacks start the next step. OnEnable
 * schedules StartAnimation, which reads the score, reports it and starts the count-up; that drives
 * UpdateTween, which sends off stars and at the end calls for the buttons. One handle,
 * mainAnimTweener, holds first the pending start and then the count-up, so pausing or completing
 * it acts on whichever is current. The durations are fields rather than constants because
 * FinishAtOnce sets them to zero and runs the same steps without waiting. ResetView restores them
 * on disable for the next showing.
 */
#include "ui/CompletePopup.h"

#include <algorithm>
#include <cmath>

#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/time/Time.h"
#include "shooter/ActionShoot.h"
#include "platform/tween/Tween.h"
#include "progress/LevelManager.h"
#include "scoring/GroupedNumber.h"
#include "scoring/ScoreManager.h"
#include "screens/SkipProvider.h"
#include "services/CustomAnalytics.h"
#include "services/SocialServicesManager.h"
#include "ui/UIBonusAppearController.h"

namespace quorb {

using platform::GameObject;
using platform::Tween;
using platform::Vec3;

namespace {
constexpr const char* kCompleteSound = "vfx_level_complited";
constexpr const char* kStarSound = "vfx_star_appear";
constexpr float kStarVolume = 0.5f;
// The pitch rises with each star, by its index.
constexpr std::array<float, 3> kStarPitch{1.0f, 1.2f, 1.4f};

// Does nothing while there is no hub or its sounds are not ready, so the animation never depends
// on audio.
void Play(const char* group, float volume, float pitch = 1) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance(); hub && hub->SoundsReady())
    hub->PlaySound(group, volume, pitch);
}
}  // namespace

void CompletePopup::Awake() {
  // The places must be recorded before ResetView, which moves the flying stars back to startPos;
  // otherwise they would all go to the zero position.
  for (std::size_t k = 0; k < starsForTake.size(); ++k)
    if (GameObject* s = starsForTake[k].Get()) startPos[k] = s->transform()->position();
  ResetView();
}

void CompletePopup::ResetView() {
  // The tweens go first, so that none keeps writing to the views or calls back after the values
  // below are reset.
  mainAnimTweener.Kill();
  for (auto& f : flights) f.Kill();
  buttonsCall.Kill();
  for (auto& t : buttonTweens) t.Kill();
  buttonTweens.clear();
  if (platform::Text* t = textScoreNum.Get()) t->text = "0";
  if (platform::Slider* s = _starsFillSlider.Get()) s->SetValueWithoutNotify(0);
  if (platform::Image* i = _starsFullImage.Get()) i->fillAmount = 0;
  for (std::size_t k = 0; k < starsForTake.size(); ++k) {
    if (GameObject* s = starsForTake[k].Get()) {
      s->transform()->SetPosition(startPos[k]);
      s->SetActive(false);
    }
    if (GameObject* s = stars[k].Get()) s->SetActive(false);
  }
  for (auto& b : buttons)
    if (GameObject* o = b.Get()) o->transform()->SetLocalScale(Vec3::Zero());
  wait3 = BUTTONS_SCALE_TIME;
  animTime = 0;
  wait2 = STAR_FLIGHT_TIME;
  _currStars = 0;
  _currScores = 0;
  starsCoeff = 0;
  _started = countDone = _buttonsShown = false;
  if (GameObject* r = root.Get()) r->SetActive(false);
  if (GameObject* s = skipButton.Get()) s->SetActive(false);
}

void CompletePopup::OnEnable() {
  skipSubscription = SkipProvider::OnSkip.Subscribe(this, &CompletePopup::OnSkip);
  // ResetView leaves animTime at 0, so the count-up gets its length here, for each showing.
  animTime = COUNT_UP_TIME;
  const float delay = UIBonusAppearController::NeedDelayForBonusBubbleAnimation() ? START_DELAY_FOR_BONUSES : START_DELAY;
  // Real time is used here and in the later tweens, so the popup plays on even when the game's
  // time scale is 0.
  mainAnimTweener = Tween::DelayedCall(delay, [this] { StartAnimation(); }, /*ignoreTimeScale=*/true);
}

void CompletePopup::OnDisable() {
  ResetView();
  skipSubscription.Unsubscribe();
}

void CompletePopup::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && gameObject()->activeInHierarchy()) FinishAtOnce();
}

void CompletePopup::OnApplicationQuit() {
  if (gameObject()->activeInHierarchy()) FinishAtOnce();
}

void CompletePopup::StartAnimation() {
  // The guard keeps the level from being reported twice in one showing.
  if (_started) return;
  _started = true;
  Play(kCompleteSound, 1);
  if (GameObject* r = root.Get()) r->SetActive(true);
  if (GameObject* s = skipButton.Get()) s->SetActive(true);
  ScoreManager* score = ScoreManager::Instance;
  _currScores = score ? score->levelScores() : 0;
  // The share of the star bar this score earned, kept within 0 to 1. It stays 0 without a score,
  // and since the lowest threshold is above 0, no star can then fly.
  starsCoeff = _currScores > 0 && score ? std::clamp(score->GetStarsProgressByScore(), 0.0f, 1.0f) : 0;
  if (platform::Image* i = _starsFullImage.Get()) i->fillAmount = starsCoeff;
  // Only stars that will be reached wait at their start places: with a share of 0.85 the first two
  // show (0.35 and 0.8) and the third stays hidden.
  for (std::size_t k = 0; k < starsForTake.size(); ++k)
    if (GameObject* s = starsForTake[k].Get()) s->SetActive(starsCoeff >= STAR_THRESHOLDS[k]);
  _currStars = 0;
  // Needs _currScores, so it comes after the score is read. It also comes before the count-up, so
  // a popup closed halfway has already reported.
  Report();
  if (_currScores <= 0) {
    // Nothing to count: the buttons come as after a count-up.
    UpdateTween(1);
    return;
  }
  mainAnimTweener = Tween::Float(0, 1, animTime, [this](float v) { UpdateTween(v); }).SetUpdate(true).SetLink(gameObject());
}

// The level just won (the current level has already moved on to the next one).
void CompletePopup::Report() {
  const GameManager* gm = GameManager::Instance;
  ScoreManager* score = ScoreManager::Instance;
  const int won = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelNumber() - 1 : 0;
  const int combo = gm ? gm->totalComboPerLevel() : 0;
  const int levelTime = gm ? static_cast<int>(platform::Time::time() - gm->levelstartTime) : 0;
  // The star count comes from ScoreManager, because _currStars is still 0 here and only grows as
  // stars leave. A missing manager leaves its values at 0.
  CustomAnalytics::CustomEvent("level_complete", {{"level", std::to_string(won)},
                                                  {"score", std::to_string(_currScores)},
                                                  {"combo", std::to_string(combo)},
                                                  {"stars", std::to_string(score ? score->GetStarsCountFromTotalBalls() : 0)},
                                                  {"bonuses_used", std::to_string(BonusesManager::UsedBonuses())},
                                                  {"level_time", std::to_string(levelTime)},
                                                  {"shoot_count", std::to_string(ActionShoot::ShootCount)}});
  SocialServicesManager::ReportLevelResult(_currScores, combo, won);
}

// One step of the count, with value from 0 to 1. For a score of 1000 and a share of 0.9, a value
// of 0.5 shows 500 and fills the bar to 0.45, which passes 0.35 and sends off the first star.
// Calling it again with the same value is allowed: _currStars and countDone keep stars and buttons
// from starting twice.
void CompletePopup::UpdateTween(float value) {
  lastValue = value;
  const float t = std::clamp(value, 0.0f, 1.0f);
  if (platform::Text* text = textScoreNum.Get()) {
    char digits[16];
    text->text = GroupedNumber(static_cast<int>(std::trunc(t * static_cast<float>(_currScores))), digits);
  }
  const float s = t * starsCoeff;
  if (platform::Slider* slider = _starsFillSlider.Get()) slider->SetValueWithoutNotify(s);
  for (int k = 0; k < 3; ++k) {
    if (s >= STAR_THRESHOLDS[k] && _currStars < k + 1) {
      _currStars = k + 1;
      FlyStar(k);
      // Leaving here also holds back the end of the count, so the buttons wait for the last star.
      // If one step passes two thresholds, the second star leaves on the next call after the first
      // has landed. A star that landed at once has no active flight, so the loop goes on to the
      // next.
      if (flights[k].IsActive()) return;  // the count resumes when the star lands
    }
  }
  if (value >= 1 && !countDone) {
    countDone = true;
    if (wait2 <= 0) {
      ShowButtons();
    } else {
      buttonsCall = Tween::DelayedCall(wait2, [this] { ShowButtons(); }, /*ignoreTimeScale=*/true);
    }
  }
}

void CompletePopup::FlyStar(int k) {
  GameObject* flying = starsForTake[k].Get();
  GameObject* slot = stars[k].Get();
  // Without a flying star, a slot or a duration there is nothing to animate, so the star lands
  // within this call and the count is not paused.
  if (!flying || !slot || wait2 <= 0) {
    LandStar(k);
    return;
  }
  mainAnimTweener.Pause();
  flights[k] = Tween::Move(flying->transform(), slot->transform()->position(), wait2)
                   .SetEase(platform::Ease::InSine)
                   .SetUpdate(true)
                   .OnComplete([this, k] {
                     LandStar(k);
                     // The count may have reached its end in the step that sent the star off.
                     if (mainAnimTweener.IsActive())
                       mainAnimTweener.Play();
                     else
                       UpdateTween(lastValue);
                   });
}

void CompletePopup::LandStar(int k) {
  if (GameObject* slot = stars[k].Get()) slot->SetActive(true);
  if (GameObject* flying = starsForTake[k].Get()) flying->SetActive(false);
  Play(kStarSound, kStarVolume, kStarPitch[static_cast<std::size_t>(k)]);
}

// Can be reached from the count's end, the delayed call and FinishAtOnce; the first one wins. The
// skip button goes as the others come.
void CompletePopup::ShowButtons() {
  if (_buttonsShown) return;
  _buttonsShown = true;
  if (GameObject* s = skipButton.Get()) s->SetActive(false);
  for (auto& b : buttons) {
    GameObject* o = b.Get();
    if (!o) continue;
    if (wait3 <= 0) {
      o->transform()->SetLocalScale(Vec3::One());
      continue;
    }
    buttonTweens.push_back(
        Tween::Scale(o->transform(), Vec3::One(), wait3).SetEase(platform::Ease::OutBack).SetUpdate(true));
  }
}

void CompletePopup::OnSkip() {
  const LevelManager* levels = LevelManager::Instance;
  // The number is one above the level just won: after winning level 3 it is 4 and the skip works,
  // after level 2 it is 3 and the press is ignored.
  if (!levels || levels->GetCurrentLevelNumber() < SKIP_FROM_LEVEL) return;
  FinishAtOnce();
}

void CompletePopup::FinishAtOnce() {
  // The durations are zeroed first because the callbacks completed below read them: a star reached
  // from now on lands at once and the buttons appear at full size.
  wait2 = wait3 = animTime = 0;
  // Stars in the air land (and resume the count), then the pending start runs with no durations
  // or the count-up jumps to its end; the buttons follow at once.
  for (auto& f : flights) f.Complete(true);
  mainAnimTweener.Complete(true);
  if (!_started) StartAnimation();
  // The call above may have run the pending start, which puts a new count-up into the same handle;
  // this one finishes that. The steps after it cover a count that is already over, with the
  // buttons still waiting or scaling.
  mainAnimTweener.Complete(true);
  UpdateTween(1);
  buttonsCall.Complete(true);
  ShowButtons();
  for (auto& t : buttonTweens) t.Complete(true);
}

}  // namespace quorb
