#pragma once
// "Level 7": the number of the level in play (plus `offset`), through a localised text whose
// translation takes the number. With `useAnimation`, the text gives a small punch when it
// shows a higher number than when it was last shown.
#include "levels/GameMode.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class Transform;
}  // namespace platform

class LocalazableUIText;

class UiLevelText : public platform::Component {
 public:
  static constexpr float PUNCH_SCALE = 0.1f;
  static constexpr float PUNCH_DURATION = 1;  // seconds

  int offset = 0;
  bool useAnimation = false;
  // Shows the level only while `gameMode` is the mode in play (else the number of the mode
  // in play is the only one known).
  bool overrideGameMode = false;
  GameMode gameMode = GameMode::NewOrder;
  platform::Transform* animationObj = nullptr;
  LocalazableUIText* text = nullptr;  // editor-set; else the one on the same object

  int lastLevel() const { return _lastLevel; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _lastLevel = 0;
  bool _initialized = false;
  platform::TweenHandle tweener;
};

}  // namespace quorb
