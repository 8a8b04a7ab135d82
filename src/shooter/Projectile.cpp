/*
 * Ages and moves the projectile each frame until its time runs out or a ray cast ahead hits
 * something, then bursts it once; enabling it restarts the age.
 */
#include "shooter/Projectile.h"

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb {

using platform::Vec3;

void Projectile::OnEnable() { currLifetime = 0; }

void Projectile::Update() {
  if (detonated) return;
  const float dt = platform::Time::deltaTime();
  currLifetime += dt;
  platform::Transform* t = transform();
  if (currLifetime >= LifeTime || platform::Physics::Raycast(t->position(), t->forward(), LOOK_AHEAD)) Detonate();
  // Also on the frame it bursts: the last step still happens.
  const Vec3 step = t->forward() * (Speed * dt);
  t->SetPosition(t->position() + t->TransformDirection(step));
}

void Projectile::Detonate() {
  // Update returns early on this flag, so a further call cannot burst the projectile a second
  // time.
  detonated = true;
  if (!ExplosionTemplate.empty())
    platform::GameObject::Instantiate(ExplosionTemplate, transform()->position(), platform::Quat::Identity());
  platform::GameObject::Destroy(this);
}

}  // namespace quorb
