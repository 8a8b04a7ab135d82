#pragma once
// Base of the controls (button, toggle, slider, dropdown): the interactable switch, the
// pointer-inside and pressed states, and the colour tint of a target graphic that follows them.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace quorb::platform {

class Graphic;

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition : std::uint8_t { None, ColorTint };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  // The graphic that is tinted; by default the one on the same object (also when it is added
  // after the control).
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  bool interactable() const { return interactableSelf; }
  void SetInteractable(bool value);
  // Its own switch and every canvas group above it allow interaction, and it is active.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }

  bool isPointerInside() const { return pointerInside; }
  bool isPointerDown() const { return pointerDown; }
  SelectionState currentSelectionState() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  // Sets the target graphic's tint from the current state (the UI system calls it each layout).
  void ApplyTransition();

  // Enabled selectables, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();

 private:
  Handle<Graphic> target;
  bool targetChosen = false;  // set through SetTargetGraphic, even to none
  bool interactableSelf = true;
  bool pointerInside = false;
  bool pointerDown = false;
};

}  // namespace quorb::platform
