/*
 * Steers a missile one physics step at a time towards the projectile given to Initialize; until
 * that call it neither moves nor ages. While the chase holds, each step turns the missile, then
 * either moves it or bursts the target. A chase that has ended is never resumed: the missile stays
 * where it is until its age passes the limit, then its object is destroyed.
 */
#include "shooter/HormingMissle.h"

#include "platform/math/Quat.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/PyrelProjectileScript.h"

namespace quorb {

using platform::Quat;
using platform::Vec3;

PyrelProjectileScript* HormingMissle::target() const { return _target.Get(); }

void HormingMissle::Initialize(PyrelProjectileScript* target) {
  _target = target;
  // Aiming comes first, since LookAt would overwrite the random turn.
  if (target) transform()->LookAt(target->transform()->position());
  // Leave off to one side, so the missile visibly curves in.
  const int x = platform::Random::Range(-70, 70);
  const int y = platform::Random::Range(-70, 70);
  const int z = platform::Random::Range(-360, 360);
  transform()->Rotate(Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  _initialized = true;
}

bool HormingMissle::Chasing() const {
  const PyrelProjectileScript* t = _target.Get();
  return t && t->gameObject()->activeInHierarchy() && t->Triggered() && !t->Exploded();
}

void HormingMissle::FixedUpdate() {
  if (!_initialized) return;
  const float dt = platform::Time::deltaTime();
  _lifetime += dt;
  if (!_done && Chasing()) {
    PyrelProjectileScript* t = _target.Get();
    const Vec3 at = t->transform()->position();
    const Vec3 position = transform()->position();
    const Quat towards = Quat::LookRotation(at - position);
    // With a turning speed of 10, dt 0.02 and age 0.1, the factor is 10 × 0.02 × (5 × 0.1 + 1) =
    // 0.3 of the remaining turn.
    transform()->SetRotation(
        Quat::Slerp(transform()->rotation(), towards, angleChangingSpeed * dt * (angleSpeedMultiplyByTime * _lifetime + 1)));
    if (Vec3::Distance(position, at) >= HIT_DISTANCE) {
      const float step = movementSpeed * dt * (movementSpeedMultiplyByTime * _lifetime + 1);
      transform()->SetPosition(position + transform()->forward() * step);
    } else {
      t->Explode(true, {}, false);
      // With the target cleared, the next step finds nothing to chase and sets _done.
      _target = nullptr;
    }
  } else {
    _done = true;
  }
  if (_lifetime > LIFETIME && _done) platform::GameObject::Destroy(gameObject());
}

}  // namespace quorb
