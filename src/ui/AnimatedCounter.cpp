/*
 * Keeps a displayed number in step with a game value and turns gains into flying icons. An amount
 * passes through three stages: _countForAdd holds what is unsent, _valueInFlight what is in the
 * air and _lastValue what is shown. UpdateCount measures the gain, FlyIn splits it into shares,
 * InstantiateIcon starts a flight for each, and the end of the move tween calls Land, which adds
 * the share through SetShownValue. ForseEnd has to run before a new gain is measured, since
 * UpdateCount overwrites _countForAdd.
 */
#include "ui/AnimatedCounter.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/tween/Tween.h"

namespace quorb {

using platform::GameObject;
using platform::Tween;
using platform::Vec3;

namespace {
constexpr const char* kIconAppearSound = "vfx_coin_appear";
constexpr float kFlashTime = 0.5f;
const platform::Color kRefusedColor{1, 0, 0, 1};
}  // namespace

void AnimatedCounter::Awake() {
  stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState, GameState) { ForseEnd(); });
  Subscribe();
  if (platform::Text* t = _text.Get()) {
    _initialColor = t->color;
    colorTaken = true;
  }
}

void AnimatedCounter::OnEnable() {
  if (_waitingForStart) {
    _waitingForStart = false;
    mainRoutine = StartRoutine(FlyIn());
  } else if (!_initialized) {
    SetShownValue(CurrentValue());
    UpdateCount(CurrentValue());
  }
  _initialized = true;
}

// The loop ends because completing a move runs Land, which erases that flight from the vector.
void AnimatedCounter::OnDisable() {
  ForseEnd();
  // A hidden counter keeps no icon in the air: each adds its share now.
  while (!flights.empty()) flights.back().move.Complete(true);
}

// One icon per full 50, between 1 and 50: 49 gives 1, 149 gives 2, and 2500 or more gives 50.
int AnimatedCounter::IconsFor(int amount) const { return std::clamp(amount / 50, 1, MAX_ICONS); }

void AnimatedCounter::PlaySound(const char* group) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance(); hub && hub->SoundsReady()) hub->PlaySound(group, 1);
}

void AnimatedCounter::SetShownValue(int v) {
  // Ending the running punch first lets the next one start from the text's resting scale.
  tweener.Complete(true);
  const int previous = _lastValue;
  _lastValue = v;
  if (_initialized) OnValueShown(previous, v);
  if (platform::Text* t = _text.Get()) t->text = std::to_string(v);
}

void AnimatedCounter::Punch(float amount) {
  platform::Text* t = _text.Get();
  if (!t) return;
  tweener = Tween::PunchScale(t->transform(), Vec3::One() * amount, PUNCH_TIME, 10, 1)
                .SetUpdate(RunsOnRealTime())
                .OnComplete([this] { tweener.Reset(); });
}

void AnimatedCounter::UpdateCount(int newCount) {
  if (_initialized) {
    ForseEnd();
    // Shown 100 with 30 in the air makes 130, so a new value of 200 sends only 70.
    const int committed = _lastValue + _valueInFlight;
    if (newCount > committed) {
      _countForAdd = newCount - committed;
      if (iconTemplate.empty()) {
        ForseEnd();
      } else if (gameObject()->activeInHierarchy()) {
        mainRoutine = StartRoutine(FlyIn());
      } else {
        // OnEnable starts this gain. If another comes while hidden, ForseEnd first adds the
        // earlier one: from 100, values 150 and 170 show 150 and leave 20 waiting.
        _waitingForStart = true;
      }
      return;
    }
    // Fell or stayed: nothing is left to fly in.
    DropFlights();
  }
  SetShownValue(newCount);
}

platform::Routine AnimatedCounter::FlyIn() {
  const int icons = IconsFor(_countForAdd);
  // A gain of 149 makes 2 icons of 74 and leaves 1 in _countForAdd. The minimum of 1 covers an
  // IconsFor override that asks for more icons than units; an override must not return 0, the
  // divisor here.
  const int step = std::max(1, _countForAdd / icons);
  _iconsSent = 0;
  for (int i = 0; i < icons && _countForAdd > 0; ++i) {
    const int s = std::min(step, _countForAdd);
    _countForAdd -= s;
    InstantiateIcon(s);
    ++_iconsSent;
    if (RunsOnRealTime())
      co_await platform::WaitForSecondsRealtime{ICON_INTERVAL};
    else
      co_await platform::WaitForSeconds{ICON_INTERVAL};
  }
  // What the integer division left over waits for the next forced end.
}

void AnimatedCounter::InstantiateIcon(int value) {
  platform::RectTransform* parent = iconParent.Get();
  platform::RectTransform* target = targetPos.Get();
  GameObject* icon = parent ? GameObject::Instantiate(iconTemplate, {}, {}, parent->transform()) : nullptr;
  auto* rt = icon ? icon->GetComponent<platform::RectTransform>() : nullptr;
  if (!rt || !target) {
    if (icon) GameObject::Destroy(icon);
    SetShownValue(_lastValue + value);
    return;
  }
  // Around the counter, in the canvas's units (world positions of the UI are pixels).
  std::uniform_int_distribution<int> offset(-ICON_SPREAD, ICON_SPREAD - 1);
  const float units = parent->transform()->lossyScale().x;
  const float dx = static_cast<float>(offset(scatter)) * units;
  const float dy = static_cast<float>(offset(scatter)) * units;
  icon->transform()->SetPosition(target->transform()->position() + Vec3{dx, dy, 0});
  icon->transform()->SetLocalScale(Vec3::Zero());
  icon->SetActive(true);
  std::uniform_real_distribution<float> flight(FLIGHT_MIN, FLIGHT_MAX);
  Flight f;
  f.icon = icon;
  f.value = value;
  f.popIn = Tween::Scale(icon->transform(), 1.0f, POP_IN_TIME).SetEase(platform::Ease::OutElastic).SetUpdate(RunsOnRealTime());
  // The callback runs a second or more later, so it holds a handle; a raw pointer could dangle by
  // then.
  const platform::Handle<GameObject> flying(icon);
  f.move = Tween::Move(icon->transform(), target->transform()->position(), flight(scatter))
               .SetEase(platform::Ease::InQuad)
               .SetUpdate(RunsOnRealTime())
               .OnComplete([this, flying] { Land(flying.Get()); });
  _valueInFlight += value;
  flights.push_back(f);
  if (!vfxTemplate.empty())
    if (GameObject* burst = GameObject::Instantiate(vfxTemplate, {}, {}, parent->transform())) {
      burst->transform()->SetPosition(icon->transform()->position());
      burst->SetActive(true);
    }
  PlaySound(kIconAppearSound);
}

void AnimatedCounter::Land(GameObject* icon) {
  auto it = std::find_if(flights.begin(), flights.end(), [icon](const Flight& f) { return f.icon.Get() == icon; });
  if (it == flights.end()) return;
  const int value = it->value;
  it->popIn.Kill();
  flights.erase(it);
  // Taken off before SetShownValue, so that OnValueShown finds the share counted once.
  _valueInFlight -= value;
  SetShownValue(_lastValue + value);
  if (icon) GameObject::Destroy(icon);
}

void AnimatedCounter::DropFlights() {
  // Killed, not completed: completing would run Land, which erases from the vector this loop is
  // walking.
  for (Flight& f : flights) {
    f.popIn.Kill();
    f.move.Kill();
    if (GameObject* o = f.icon.Get()) GameObject::Destroy(o);
  }
  flights.clear();
  _valueInFlight = 0;
}

void AnimatedCounter::ForseEnd() {
  if (mainRoutine.IsRunning()) StopRoutine(mainRoutine);
  const bool wasInitialized = _initialized;
  // Silences OnValueShown while the newest flight lands; older ones stay in the air. With 100
  // shown, two icons of 10 flying and 30 unsent, the number goes silently to 110, then to 140 with
  // OnValueShown, and the last icon brings 150.
  _initialized = false;
  tweener.Complete(true);
  if (!flights.empty()) {
    // The pop-in goes first, because completing the move erases this flight and back() would then
    // mean another.
    flights.back().popIn.Complete(true);
    flights.back().move.Complete(true);
  }
  _initialized = wasInitialized;
  if (_countForAdd > 0) SetShownValue(_lastValue + _countForAdd);
  _initialized = true;
  _waitingForStart = false;
  _countForAdd = 0;
}

void AnimatedCounter::NotEnoughMoneyFlash(bool soundAfterFlash) {
  platform::Text* t = _text.Get();
  if (!t || !gameObject()->activeInHierarchy()) return;
  if (!soundAfterFlash) PlaySound("vfx_money_not_enough");
  colorTweener.Complete(true);
  if (!colorTaken) {
    // Read before the text turns red, or the flash would fade back to red.
    _initialColor = t->color;
    colorTaken = true;
  }
  t->color = kRefusedColor;
  const platform::Handle<platform::Text> text(t);
  const platform::Color back = _initialColor;
  colorTweener = Tween::To([text] { return text.Get() ? text.Get()->color : platform::Color{}; },
                           [text](platform::Color c) {
                             if (platform::Text* x = text.Get()) x->color = c;
                           },
                           back, kFlashTime)
                     .SetUpdate(RunsOnRealTime())
                     .SetLink(gameObject());
  if (soundAfterFlash) PlaySound("vfx_money_not_enough");
}

}  // namespace quorb
