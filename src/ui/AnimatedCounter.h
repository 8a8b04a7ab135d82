#pragma once
// What the gold and stored-lives counters share: a number that, when the value grows, lets small
// icons pop up around it and fly into it, climbing by each icon's share as it lands. A drop (or a
// value set while the counter is not yet running) shows at once. A gain that arrives while the
// counter is hidden flies in when it is shown again. Every change of the game's state, a
// deactivation and each new value first finish the running fly-in: what had not set off yet is
// added at once.
//
// The number always ends at the real value: a new value is measured against the shown number
// plus the icons still in the air, so several gains in quick succession never count an icon
// twice, and a drop while icons fly takes them out of the air.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quorb {

class AnimatedCounter : public platform::Component {
 public:
  static constexpr int MAX_ICONS = 50;
  static constexpr float ICON_INTERVAL = 0.025f;  // seconds of game time between two icons
  static constexpr int ICON_SPREAD = 200;          // canvas units around the counter
  static constexpr float POP_IN_TIME = 0.5f;
  static constexpr float FLIGHT_MIN = 1.0f, FLIGHT_MAX = 1.5f;
  static constexpr float PUNCH = 0.3f, PUNCH_TIME = 0.75f;

  platform::Handle<platform::Text> _text;
  platform::Handle<platform::RectTransform> targetPos;  // where the icons fly to
  platform::Handle<platform::RectTransform> iconParent;
  std::string iconTemplate;  // a registered template of a RectTransform icon; empty: no icons
  std::string vfxTemplate;   // a burst where an icon appears; may be empty

  int lastValue() const { return _lastValue; }
  // Not yet sent off, and in the air.
  int pendingToFly() const { return _countForAdd; }
  int valueInFlight() const { return _valueInFlight; }
  int iconsInFlight() const { return static_cast<int>(flights.size()); }
  // Icons the latest fly-in has sent off.
  int iconsSent() const { return _iconsSent; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateCount(int newCount);
  void ForseEnd();

 protected:
  // The value the counter shows (the gold, the stored lives).
  virtual int CurrentValue() const = 0;
  virtual void Subscribe() = 0;
  virtual int IconsFor(int amount) const;
  // The punch and the sound of a new shown value.
  virtual void OnValueShown(int previous, int value) = 0;
  // The number's tweens and waits keep going while the game's time stands still.
  virtual bool RunsOnRealTime() const { return false; }

  void Punch(float amount);
  void NotEnoughMoneyFlash(bool soundAfterFlash);
  static void PlaySound(const char* group);

  platform::Subscription stateChanged, valueChanged, refused;

 private:
  struct Flight {
    platform::Handle<platform::GameObject> icon;
    platform::TweenHandle popIn, move;
    int value = 0;
  };

  void SetShownValue(int v);
  platform::Routine FlyIn();
  void InstantiateIcon(int value);
  void Land(platform::GameObject* icon);
  void DropFlights();

  int _lastValue = 0;
  int _countForAdd = 0;
  int _valueInFlight = 0;
  int _iconsSent = 0;
  bool _initialized = false;
  bool _waitingForStart = false;
  platform::TweenHandle tweener;       // the number's punch
  platform::TweenHandle colorTweener;  // the refusal's flash
  platform::Color _initialColor{1, 1, 1, 1};
  bool colorTaken = false;
  std::vector<Flight> flights;
  platform::RoutineHandle mainRoutine;
  std::minstd_rand scatter{20270103};  // the icons' places: apart from the game's seeded draws
};

}  // namespace quorb
