#pragma once
#include "platform/events/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace quorb::platform {

class Graphic;
class ToggleGroup;

// An on/off control. A click flips it; `onValueChanged(isOn)` is raised on every change made
// by a click or SetIsOn. Its `graphic` (a checkmark) is shown exactly while it is on. In a
// toggle group, turning one on turns the others off, and the last one on cannot be turned off
// unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<Toggle, bool> onValueChanged{"onValueChanged"};

  bool isOn() const { return on; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  // The group turns this one off because another one came on.
  void TurnOffForGroup(bool sendCallback);
  void ApplyGraphic();

  bool on = false;
  Handle<ToggleGroup> toggleGroup;
  Handle<Graphic> checkmark;
};

}  // namespace quorb::platform
