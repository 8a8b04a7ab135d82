/*
 * Moves a tutorial hand along a path set by the game mode and feeds its position to the shoot
 * button as a finger would. Update advances a single phase, HandPosition turns it into a point,
 * and that point is scaled to screen pixels. Enabling resets the phase and the noAim latch; a
 * touch sets the latch, which then holds until the next enabling.
 */
#include "ui/ShootTutorial.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "shooter/ActionShoot.h"
#include "shooter/UIShootButton.h"

namespace quorb {

void ShootTutorial::OnEnable() {
  TutorialBase::OnEnable();
  if (platform::RectTransform* hand = handIcon.Get()) hand->transform()->SetLocalPosition({0, HAND_START_Y, 0});
  handPosUnclamped = HAND_START_PHASE;
  noAim = false;
}

// With length 500, t = 600 gives 400, on the way back; t = -100 is first wrapped to 900 and gives
// 100.
float ShootTutorial::PingPong(float t, float length) {
  float m = std::fmod(t, 2 * length);
  if (m < 0) m += 2 * length;
  return length - std::fabs(m - length);
}

platform::Vec2 ShootTutorial::HandPosition(GameMode mode, float phase, float y) {
  switch (mode) {
    // The starting phase of 250 gives x = 0, so the hand sets out from the centre.
    case GameMode::NewOrder: return {PingPong(phase, 2 * NEW_ORDER_HALF_SWEEP) - NEW_ORDER_HALF_SWEEP, y};
    case GameMode::Classic: return {CLASSIC_RADIUS * std::sin(phase), CLASSIC_RADIUS * std::cos(phase)};
  }
  return {0, 0};
}

void ShootTutorial::Update() {
  CountLifetime();
  const GameMode mode = gameMode;
  handPosUnclamped += platform::Time::deltaTime() * (mode == GameMode::NewOrder ? NEW_ORDER_SPEED : CLASSIC_SPEED);
  platform::RectTransform* hand = handIcon.Get();
  if (hand) {
    const platform::Vec2 at = HandPosition(mode, handPosUnclamped, hand->transform()->localPosition().y);
    hand->transform()->SetLocalPosition({at.x, at.y, mode == GameMode::NewOrder ? hand->transform()->localPosition().z : 0});
  }
  const platform::RectTransform* parent = parentRect.Get();
  if (!noAim && hand && parent) {
    ActionShoot::Aiming = true;
    const platform::Vec2 p = hand->anchoredPosition();
    const float w = parent->rect().width, h = parent->rect().height;
    // Takes the hand's position as measured from the parent's centre: with a parent 1080 wide, x =
    // 270 becomes 0.75 of the screen's width. The size check prevents a division by zero.
    if (w > 0 && h > 0 && UIShootButton::Instance)
      UIShootButton::Instance->UpdatePlayerPos({(p.x + w / 2) / w * static_cast<float>(platform::Screen::width()),
                                               (p.y + h / 2) / h * static_cast<float>(platform::Screen::height())});
  }
  // On the desktop a press of the mouse counts as a touch; the UI sees both.
  const platform::UiSystem* ui = platform::UiSystem::Current();
  if (platform::Input::touchCount() > 0 || (ui && ui->AnyPointerPressed())) {
    noAim = true;
    TryHide();
  }
}

}  // namespace quorb
