/*
 * Each activation after the first fires a single shot, and the rest of the object's life is the
 * fade. Fire sorts the balls in the beam into two reused lists while it walks the tracks and acts
 * on them only once the walk is over. Update then dims the line by age and gives the object back
 * when beamTime has passed.
 */
#include "bonuses/LaserBonusProjectile.h"

#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::Vec3;

float LaserBonusProjectile::DistanceToLine(const platform::Ray& ray, Vec3 point) {
  // The cross product's length is the distance only for a direction of length one, which Fire
  // ensures by normalizing; a direction of length 2 would double the result.
  return Vec3::Cross(ray.direction, point - ray.origin).Magnitude();
}

bool LaserBonusProjectile::InBeam(const platform::Ray& ray, Vec3 point, float radius) {
  const Vec3 v = point - ray.origin;
  // A ball right at the ray's origin gives a product of 0 and counts as in front; the dot product
  // alone, also 0, would reject it.
  const double lengths = static_cast<double>(ray.direction.Magnitude()) * static_cast<double>(v.Magnitude());
  // Below 90 degrees from the aim: in front of the gun.
  const bool inFront = lengths < PARALLEL_EPSILON || Vec3::Dot(ray.direction, v) > 0;
  return inFront && DistanceToLine(ray, point) <= radius;
}

void LaserBonusProjectile::Awake() {
  if (!beam) beam = gameObject()->GetComponent<platform::LineRenderer>();
}

void LaserBonusProjectile::OnEnable() {
  age = 0;
  if (!created) {
    created = true;
    return;
  }
  Fire();
}

void LaserBonusProjectile::Fire() {
  if (GameManager::currGameState() != GameState::InGame) return;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->GetTotalBallCount() > 0) {
    const platform::Ray ray{transform()->position(), transform()->forward().Normalized()};
    special.clear();
    plain.clear();
    for (const auto& track : gm->tracks())
      for (Ball* b : track->ballsDictionaries) {
        if (b->position() <= 0 || !InBeam(ray, b->transform()->position(), destroyRadius)) continue;
        const BallType type = b->ballConfig().ballType;
        if (type == BallType::Special) special.push_back(b);
        else if (type == BallType::Common) plain.push_back(b);
      }
    // Triggering can ask the game manager to remove balls, as gum does, so it waits until the walk
    // over the chains is done.
    for (Ball* b : special) b->TriggerSpecialBall(true, BallColor::Red);
    if (!impactParticle.empty())
      for (const Ball* b : plain)
        Pool::PoolManager::GetObjectForType(impactParticle, false, b->transform()->position(), platform::Quat::Identity());
    gm->RemoveBallsLine(plain, RemovalFlags::External);
  }
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(SHOT_SOUND, 1);
}

void LaserBonusProjectile::Update() {
  age += platform::Time::deltaTime();
  if (beam) {
    // With beamTime 0.35 and age 0.07 the start alpha is 0.8 and the end alpha 0.4. A beamTime of
    // zero skips the division.
    const float fade = beamTime > 0 ? 1 - age / beamTime : 0;
    beam->startColor.a = fade;
    beam->endColor.a = fade * 0.5f;
  }
  if (age >= beamTime) Pool::PoolManager::PoolObject(gameObject());
}

}  // namespace quorb
