/*
 * Carries a pooled shot through one flight and back to the pool. SetProjectileSettings puts the
 * look and the track projectors on it and calls Initialize, which clears the flags left by the
 * last flight; Update then ages it and OnCollisionEnter reports what it strikes. Expiry, contact
 * and level load all end in Explode, which `exploded` limits to one run per flight, so a copy has
 * to pass through Initialize before it can fly again.
 */
#include "shooter/PyrelProjectileScript.h"

#include <cmath>

#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/TrackEndTemplates.h"
#include "platform/audio/AudioHub.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackProjector.h"
#include "platform/spline/TrackSpline.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"
#include "levels/GameSceneLoader.h"
#include "shooter/ShotMath.h"

namespace quorb {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr const char* kDragonSound = "vfx_dragon_exploded";

// A pooled copy of the template, or a new one when the pool has none.
GameObject* PooledOrNew(const std::string& name, Vec3 at, platform::Quat rotation) {
  if (name.empty()) return nullptr;
  if (GameObject* o = Pool::PoolManager::GetObjectForType(name, false, at, rotation)) return o;
  return GameObject::Instantiate(name, at, rotation);
}
}  // namespace

void PyrelProjectileScript::Awake() {
  sphereCollider = gameObject()->GetComponent<platform::SphereCollider>();
  if (sphereCollider) sphereCollider->SetRadius(colliderRadius);
  // Pooled copies live for the whole run, so this stays subscribed.
  levelLoadSubscription = GameSceneLoader::OnLevelLoadStart.Subscribe([this] { StartLevelLoading(); });
}

void PyrelProjectileScript::SetTriggered(bool value) {
  triggered = value;
  if (sphereCollider) sphereCollider->SetEnabled(!value);
}

void PyrelProjectileScript::SetProjectileSettings(const BallConfig& config, const std::string& visualTemplate,
                                                  const std::vector<platform::TrackProjector*>& projectors,
                                                  platform::Transform* spawnPoint) {
  _ballConfig = config;
  GameObject* visual = Pool::PoolManager::GetObjectForType(visualTemplate, false, transform()->position(), {});
  _ballVisual = visual;
  if (visual) {
    visual->transform()->SetParent(transform(), true);
    visual->transform()->SetLocalScale(Vec3::One() * ballVisualScale);
  }
  projectorArray = projectors;
  for (platform::TrackProjector* p : projectorArray) {
    p->transform()->SetParent(transform(), true);
    p->transform()->SetLocalPosition(Vec3::Zero());
  }
  Initialize(spawnPoint);
  // Without projectors no hit distance could be measured, so the shot ends at once and its look is
  // forced back to the pool. This has to follow Initialize: on a reused copy `exploded` is still
  // true until then, and Explode would return early.
  if (projectorArray.empty()) Explode(false, {}, true);
}

void PyrelProjectileScript::Initialize(platform::Transform* spawnPoint) {
  _currLifetime = 0;
  SetTriggered(false);
  exploded = false;
  const Vec3 at = transform()->position();
  const platform::Quat rotation = transform()->rotation();
  if (GameObject* trail = PooledOrNew(projectileParticle, at, rotation)) {
    _projectileParticleSpawned = trail;
    trail->transform()->SetParent(transform(), true);
    trail->transform()->SetLocalPosition(Vec3::Zero());
  }
  if (!muzzleParticle.empty()) {
    GameObject* flash = PooledOrNew(muzzleParticle, at, rotation);
    // The flash hangs on the spawn point, not on the shot, and no handle to it is kept, so Explode
    // leaves it alone.
    if (flash && spawnPoint) flash->transform()->SetParent(spawnPoint, true);
  }
}

void PyrelProjectileScript::Update() {
  if (exploded) return;
  _currLifetime += platform::Time::deltaTime();
  if (_currLifetime >= LifeTime) Explode(false, {}, false);
}

void PyrelProjectileScript::OnCollisionEnter(const platform::Collision& collision) {
  if (triggered || exploded) return;
  if (collision.CompareTag(TrackEndTemplates::DRAGON_TAG)) {
    if (platform::AudioHub* audio = platform::AudioHub::Instance()) audio->PlaySound(kDragonSound, 0.5f);
    if (GameManager::Instance) GameManager::Instance->ShortSpeedUp();
  }
  const Ball* ball = collision.gameObject->GetComponent<Ball>();
  platform::Transform* visual = _ballVisual.Get() ? _ballVisual.Get()->transform() : nullptr;
  // A Final ball is handled like an obstacle: no track is reported and the shot bursts with its
  // impact effect.
  if (ball && ball->ballConfig().ballType != BallType::Final) {
    platform::TrackSpline* track = ball->track();
    float distance = 0;
    for (platform::TrackProjector* p : projectorArray) {
      if (p->track() != track || !track) continue;
      // The hit lies between the shot and the ball it struck.
      p->transform()->SetPosition((p->transform()->position() + ball->transform()->position()) * 0.5f);
      // percent() is read from this projection, so it must follow the move. A shot at x = 4
      // striking a ball at x = 5 is projected from 4.5. Without a matching projector the distance
      // stays 0.
      p->Project();
      distance = static_cast<float>(track->CalculateLength(0, p->percent()));
      break;
    }
    // The report goes out before Explode, which pools the projectors and lets go of the look that
    // the listeners are given.
    OnBallDetonated.Raise(distance, _ballConfig, visual, track);
    // A plain ball passes false here, so within its lifetime its look is only detached, not
    // pooled, and no impact effect plays; a bonus passes true and gets both.
    Explode(activateAnyway, collision.contact, false);
  } else {
    if (activateAnyway) OnBallDetonated.Raise(0.0f, _ballConfig, visual, nullptr);
    Explode(true, collision.contact, false);
  }
  SetTriggered(true);
}

void PyrelProjectileScript::DisableProjector() {
  for (platform::TrackProjector* p : projectorArray) Pool::PoolManager::PoolObject(p->gameObject());
  projectorArray.clear();
}

void PyrelProjectileScript::Explode(bool fromCollision, const platform::ContactPoint& contact,
                                    bool forseRemoveVisual) {
  if (exploded) return;
  DisableProjector();
  if (GameObject* visual = _ballVisual.Get()) {
    // Detached first, since the projectile itself is pooled below and must not take the look
    // along.
    visual->transform()->SetParent(nullptr, true);
    if (forseRemoveVisual || fromCollision || _currLifetime >= LifeTime) Pool::PoolManager::PoolObject(visual);
  }
  _ballVisual = nullptr;
  exploded = true;
  if (fromCollision && !impactParticle.empty()) {
    const Vec3 at = transform()->position();
    const Vec3 towards = activateAnyway ? transform()->forward() : contact.normal;
    if (!Pool::PoolManager::GetObjectForType(impactParticle, false, at, ShotMath::FromToRotation(Vec3::Up(), towards)))
      GameObject::Instantiate(impactParticle, at, {});
  }
  if (GameObject* trail = _projectileParticleSpawned.Get()) {
    trail->transform()->SetParent(nullptr, true);
    Pool::PoolManager::PoolObject(trail);
  }
  _projectileParticleSpawned = nullptr;
  Pool::PoolManager::PoolObject(gameObject());
}

// Copies whose flight is over stop at the `exploded` check. The look's removal is forced because a
// shot cut off in mid-flight has neither a contact nor an expired lifetime to send it back.
void PyrelProjectileScript::StartLevelLoading() { Explode(false, {}, true); }

}  // namespace quorb
