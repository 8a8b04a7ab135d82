/*
 * Turns pointer events into aiming and firing. A press arms the shared ActionShoot::Aiming flag,
 * drags move or turn the gun and arm or disarm by height, and a release fires only if the flag is
 * still set. Gun movement goes through UpdatePlayerPos, which projects the pointer onto a world
 * plane and applies the rule of the current game mode.
 */
#include "shooter/UIShootButton.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"
#include "shooter/ActionShoot.h"
#include "core/ports/LevelInPlay.h"
#include "platform/events/Port.h"
#include "shooter/Player.h"
#include "shooter/ShotMath.h"

namespace quorb {

using platform::Vec3;

UIShootButton* UIShootButton::Instance = nullptr;

void UIShootButton::Awake() { Instance = this; }

void UIShootButton::OnDestroy() {
  // Another instance may have registered since; its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void UIShootButton::OnEnable() {
  if (Player::Instance && Player::Instance->PlayerGun()) playerTransf = Player::Instance->PlayerGun()->transform();
}

void UIShootButton::OnDisable() {
  if (playerTransf) playerTransf->SetLocalRotation(platform::Quat::Identity());
  // A finger held when the surface goes (the level left play) is lifted over nothing: its
  // release never comes here, so it must not stay armed for a later one.
  ActionShoot::Aiming = false;
}

platform::Camera* UIShootButton::camLink() {
  // The camera may have gone with a scene; look it up again rather than keep a stale one.
  const auto& all = platform::Camera::allCameras();
  bool live = false;
  // Only addresses are compared, so a cached pointer to a destroyed camera is never dereferenced.
  for (const platform::Camera* c : all) live = live || c == cam;
  if (!cam || !live) cam = platform::Camera::main();
  return cam;
}

// The right and middle mouse buttons have controls of their own; only the left button and
// fingers aim.
bool UIShootButton::Aims(const platform::PointerEventData& e) {
  return e.pointerId != platform::PointerEventData::kMouseRight &&
         e.pointerId != platform::PointerEventData::kMouseMiddle;
}

void UIShootButton::OnPointerDown(platform::PointerEventData& eventData) {
  if (!Aims(eventData)) return;
  const platform::Vec2 p = eventData.position;
  if (p.y < IGNORED_STRIP * static_cast<float>(platform::Screen::height())) return;
  ActionShoot::Aiming = true;
  if (GameManager::currGameState() == GameState::InGame) UpdatePlayerPos(p);
}

void UIShootButton::OnDrag(platform::PointerEventData& eventData) {
  if (!Aims(eventData) || GameManager::currGameState() != GameState::InGame) return;
  const platform::Vec2 p = eventData.position;
  UpdatePlayerPos(p);
  // On a screen 1000 pixels high, a press at 80 arms, but a drag at 80 disarms; dragging back up
  // to 120 arms again.
  ActionShoot::Aiming = static_cast<double>(p.y) >= DISARM_STRIP * static_cast<double>(platform::Screen::height());
}

void UIShootButton::OnPointerUp(platform::PointerEventData& eventData) {
  if (!Aims(eventData)) return;
  // Shoot reads Aiming, so the flag may be cleared only afterwards.
  Shoot();
  ActionShoot::Aiming = false;
}

void UIShootButton::Shoot() {
  if (!ActionShoot::Aiming) return;
  const float now = platform::Time::time();
  // A release that comes too soon is dropped, not queued, and does not restart the interval: after
  // a shot at 10.0 s, one at 10.15 s is lost and one at 10.25 s fires.
  if (now - timeStart > SHOT_INTERVAL) {
    if (ActionShoot::instance) ActionShoot::instance->TryShoot();
    timeStart = now;
  }
}

float UIShootButton::FindDegree(float x, float y) { return ShotMath::FindDegree(x, y); }

void UIShootButton::UpdatePlayerPos(platform::Vec2 screenPosition) {
  platform::Camera* camera = camLink();
  if (!camera || !playerTransf) return;
  const platform::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
  const Vec3 normal = transform()->forward().Normalized();
  const float denom = Vec3::Dot(normal, ray.direction);
  if (std::fabs(denom) < 1e-6f) return;
  // Intersects the ray with the plane through the world origin that faces along this object's
  // forward axis. A nearly parallel ray was rejected above, since the division would blow up; a
  // plane behind the ray is rejected below.
  const float distance = Vec3::Dot(Vec3::Zero() - ray.origin, normal) / denom;
  if (distance <= 0) return;
  const Vec3 q = ray.GetPoint(distance);
  const Vec3 gun = playerTransf->position();
  switch (platform::Port<LevelInPlay>::Get().CurrentGameMode()) {
    case GameMode::Classic: {
      // With x as the first argument, 0 degrees is straight up and angles grow to the right, hence
      // the minus sign for the z rotation. A point 3 right and 3 up gives 45, so -45; 3 left and 3
      // up gives 315, so -315, the same as turning 45 to the left.
      const float angle = FindDegree(q.x - gun.x, q.y - gun.y);
      playerTransf->SetLocalRotation(platform::Quat::Euler(0, 0, -angle));
      break;
    }
    case GameMode::NewOrder:
      // Only x follows the pointer: a point at x = 7 puts the gun at 5.75.
      playerTransf->SetPosition({platform::Mathf::Clamp(q.x, -GUN_X_LIMIT, GUN_X_LIMIT), gun.y, gun.z});
      playerTransf->SetLocalRotation(platform::Quat::Identity());
      break;
    default:
      break;
  }
}

}  // namespace quorb
