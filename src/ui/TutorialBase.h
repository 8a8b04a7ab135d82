#pragma once
// A tutorial shown in one game mode until the player has dismissed it `repeatTimes` times (the
// count is kept in the encrypted settings store as "tutorial_" + its name). A dismissal counts
// only after `skippableAfter` seconds; before the last one it hides the tutorial until its next
// activation, the last one removes it for good.
#include <string>

#include "levels/GameMode.h"
#include "platform/scene/Component.h"

namespace quorb {

class TutorialBase : public platform::Component {
 public:
  static constexpr const char* PREFS_PREFIX = "tutorial_";

  float lifetime = 0;          // seconds since its activation
  float skippableAfter = 3;    // seconds
  std::string tutorialPrefsname = "tutorial";
  int tutorialPriority = 0;    // not read
  GameMode gameMode = GameMode::NewOrder;
  int repeatTimes = 1;
  bool canHide = false;

  void OnEnable() override;
  void Update() override;

  // Counts a dismissal, once it may be dismissed.
  void TryHide();
  // Removes the tutorial when it has been dismissed often enough; otherwise, unless
  // `destroyOnly`, hides it.
  void CheckCompleted(bool destroyOnly);
  int TimesDismissed() const;

 protected:
  void CountLifetime();
};

}  // namespace quorb
