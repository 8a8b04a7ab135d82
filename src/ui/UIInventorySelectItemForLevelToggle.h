#pragma once
// One button of the bonus picker shown before a level: it offers a bonus of the permanent stock
// to bring into the next level. It reads the stock when it shows and commits the choice when it
// hides.
#include "core/BonusType.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class GameObject;
class Text;
class Toggle;
}  // namespace platform

class UIInventorySelectItemForLevelToggle : public platform::Component {
 public:
  BonusType bonusType = BonusType::None;
  platform::GameObject* LockedItem = nullptr;  // shown while the stock holds none
  platform::GameObject* NormalItem = nullptr;
  platform::Text* countText = nullptr;

  int currCount = 0;
  platform::Toggle* toggle() const { return _toggle; }

  void SelectBonus(bool selected);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Toggle* _toggle = nullptr;
};

}  // namespace quorb
