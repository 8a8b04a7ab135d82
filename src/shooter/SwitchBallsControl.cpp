/*
 * Routes two kinds of input into one call, ActionShoot's SwitchBalls: an input action with mouse
 * and keyboard bindings, and a pointer click on this object. The constructor builds the bindings
 * once; OnEnable subscribes to them and OnDisable drops the subscription again. Each frame
 * LateUpdate moves the object to where nextBallAnchor appears on screen.
 */
#include "shooter/SwitchBallsControl.h"

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shooter/ActionShoot.h"

namespace quorb {

SwitchBallsControl::SwitchBallsControl() : controls(std::make_unique<platform::InputActionAsset>("ShooterControls")) {
  platform::InputActionMap& map = controls->AddActionMap("Shooter");
  platform::InputAction& swap = map.AddAction("SwitchBalls");
  swap.AddBinding("<Mouse>/rightButton");
  swap.AddBinding("<Keyboard>/space");
}

SwitchBallsControl::~SwitchBallsControl() = default;

void SwitchBallsControl::OnEnable() {
  platform::InputAction* swap = controls->FindAction("Shooter/SwitchBalls");
  if (!swap) return;
  performed = swap->performed.Subscribe([](const platform::InputActionContext&) {
    if (ActionShoot::instance) ActionShoot::instance->SwitchBalls();
  });
  controls->Enable();
}

void SwitchBallsControl::OnDisable() {
  performed = {};
  if (platform::InputActionMap* map = controls->FindActionMap("Shooter")) map->Disable();
}

void SwitchBallsControl::OnPointerClick(platform::PointerEventData& eventData) {
  // A right click on this object also fires the action, so handling it here too would call
  // SwitchBalls twice for one press.
  if (eventData.pointerId == platform::PointerEventData::kMouseRight) return;  // the action has it
  if (ActionShoot::instance) ActionShoot::instance->SwitchBalls();
}

// Keeps the touch target over the preview, which moves with the gun.
void SwitchBallsControl::LateUpdate() {
  platform::Camera* camera = platform::Camera::main();
  auto* rect = gameObject()->GetComponent<platform::RectTransform>();
  if (!camera || !rect || !nextBallAnchor) return;
  const platform::Vec3 screen = camera->WorldToScreenPoint(nextBallAnchor->position());
  float scale = 1;
  // The walk doesn't stop at the first canvas, so the outermost one sets the scale; with none it
  // stays 1.
  for (platform::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<platform::Canvas>()) scale = canvas->scaleFactor();
  // Turns pixels into canvas units: at scale 2, a screen x of 300 becomes 150.
  rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
}

}  // namespace quorb
