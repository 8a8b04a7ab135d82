/*
 * Drives the head at a track's end, whose mouth opens as the leading chain nears and which bursts
 * when the level is completed. Update turns the greatest distance reached on any track into
 * targetOpenValue, moves currOpenValue towards it and has ShowOpening pose the parts. Game state
 * changes reset the head, shut it or schedule the burst through ExplideTween, which Skip can bring
 * forward. Awake must record the rest poses before LevelStarting puts the shards back into them.
 */
#include "core/SplineEndController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ports/BonusBubbles.h"
#include "core/ports/LevelInPlay.h"
#include "core/ports/SkipSignal.h"
#include "platform/events/Port.h"
#include "platform/audio/AudioHub.h"
#include "platform/math/Mathf.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace quorb {

using platform::Port;

using platform::Vec3;


namespace {

constexpr float kLightIntensity = 60;     // at full opening
constexpr float kSpeedUpExtraOpen = 0.15f;
constexpr float kJumpOpen = 0.3f;         // the mouth jumps this far open once it starts
constexpr float kShutSpeedFactor = 5;     // GameOver closes the mouth this many times faster
constexpr float kExplosionForce = 15;
constexpr float kExplosionRadius = 15;
constexpr float kExplosionUpwards = 0.5f;

bool InPlayStates(GameState s) { return s != GameState::Loading && s != GameState::Menu; }

}  // namespace

// [SECTION] Static queries

const std::vector<platform::TrackSpline*>& SplineEndController::GetDangerousSplines() {
  // One static list is refilled on each call, so a caller that keeps the reference sees later
  // results in it.
  static std::vector<platform::TrackSpline*> dangerous;
  dangerous.clear();
  if (!GameManager::Instance) return dangerous;
  for (const auto& track : GameManager::Instance->tracks())
    if (track->distanceReached >= DANGER_DISTANCE)
      if (platform::TrackSpline* spline = track->computer()) dangerous.push_back(spline);
  return dangerous;
}

// [SECTION] Opening

void SplineEndController::BallOnDistanceReached(float value) {
  // The opening grows linearly between the two percents, which must differ because their distance
  // is the divisor. If they were 0.5 and 0.9, a value of 0.7 would give 0.2 / 0.4 = 0.5, and the
  // jump makes that 0.8. At or below the start the mouth stays shut.
  float v = std::min(std::max(value, 0.0f), mouthOpenEndPercent) - mouthOpenStartPercent;
  v = std::clamp(v, 0.0f, 1.0f) / (mouthOpenEndPercent - mouthOpenStartPercent);
  targetOpenValue = v == 0 ? 0 : std::clamp(v + kJumpOpen, 0.0f, 1.0f);
}

void SplineEndController::ShowOpening(float v) {
  // Remembered so that Update can skip posing while the opening is unchanged.
  shownOpenValue = v;
  if (light) {
    light->SetEnabled(v > 0);
    light->intensity = kLightIntensity * v;
  }
  if (glowingOrbTransf) glowingOrbTransf->SetLocalScale(Vec3::One() * (maxInsideParticlesScale * v));
  for (platform::Animator* animator : animators)
    if (animator) animator->SetFloat(StateValue, 2 * v);
  for (size_t i = 0; i < claws.size() && i < clawsRotations.size(); ++i) {
    if (!claws[i]) continue;
    // The first claw turns by the full angle, the others by half of it.
    const float x = i == 0 ? maxClawRotation * v : maxClawRotation * 0.5f * v;
    claws[i]->SetLocalEulerAngles(Vec3{x, clawsRotations[i].y, clawsRotations[i].z});
  }
}

void SplineEndController::SetEyes(bool visible) {
  for (platform::Transform* eye : eyes)
    if (eye) eye->gameObject()->SetActive(visible);
}

// [SECTION] Lifecycle

void SplineEndController::Awake() {
  clawsRotations.clear();
  // A missing claw still gets an entry, which keeps both lists matched by index; the shards below
  // follow the same rule.
  for (platform::Transform* claw : claws) clawsRotations.push_back(claw ? claw->localEulerAngles() : Vec3{});
  basePositions.clear();
  baseRotations.clear();
  for (platform::Rigidbody* shard : shards) {
    basePositions.push_back(shard ? shard->transform()->localPosition() : Vec3{});
    baseRotations.push_back(shard ? shard->transform()->localRotation() : platform::Quat::Identity());
  }
}

void SplineEndController::OnEnable() {
  skipSubscription = platform::Port<SkipSignal>::Get().OnSkip(
      {[](void* self) { static_cast<SplineEndController*>(self)->Skip(); }, this});
  if (!initialized) return;  // the activation inside the pool's stock-making
  BallOnDistanceReached(0);
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &SplineEndController::OnGameStateChanged);
}

void SplineEndController::OnDisable() {
  // The first deactivation sets this, so only later activations subscribe to game states and let
  // Update run.
  initialized = true;
  if (endParticles) endParticles->SetActive(false);
  ended = false;
  SetEyes(false);
  stateSubscription = {};
  skipSubscription = {};
  // A head given back to the pool must not burst later inside another level.
  ExplideTween.Kill();
  ExplideTween.Reset();
}

void SplineEndController::Update() {
  const GameState state = GameManager::currGameState();
  if (!initialized || !InPlayStates(state)) return;
  bool fast = true;
  // Once the head has ended, the chain is no longer followed, so the target of 0 set by GameOver
  // or Explode stands.
  if (!ended) {
    float leading = 0;
    if (GameManager::Instance)
      for (const auto& track : GameManager::Instance->tracks()) leading = std::max(leading, track->distanceReached);
    BallOnDistanceReached(leading);
    fast = false;
    if (GameManager::Instance && GameManager::Instance->IsLineSpeedingUp()) {
      // Added after the clamp, so the target can reach 1.15 and the light 60 * 1.15 = 69. It does
      // not pile up, because the line above computes the target afresh each time.
      targetOpenValue += kSpeedUpExtraOpen;
      fast = true;
    }
  }
  // Following the chain moves the mouth by 0.5 per second, a speeding line or an ended head by 1,
  // and GameOver by 5, which shuts a fully open mouth in 0.2 seconds.
  const float step = (state == GameState::GameOver ? kShutSpeedFactor : 1.0f) * (fast ? 1.0f : 0.5f) *
                     platform::Time::deltaTime();
  currOpenValue = platform::Mathf::MoveTowards(currOpenValue, targetOpenValue, step);
  // While the head keeps its opening (a chain far from it, or one held still) its parts are left as posed.
  if (currOpenValue != shownOpenValue) ShowOpening(currOpenValue);
}

// [SECTION] Level states

void SplineEndController::OnGameStateChanged(GameState, GameState next) {
  switch (next) {
    case GameState::LevelStarting:
      SetEyes(false);
      ended = false;
      targetOpenValue = 0;
      currOpenValue = 0;
      // A burst still pending from the level before must not go off in the new one.
      ExplideTween.Kill();
      ExplideTween.Reset();
      for (size_t i = 0; i < shards.size(); ++i) {
        platform::Rigidbody* shard = shards[i];
        if (!shard) continue;
        shard->gameObject()->SetActive(false);
        // Made kinematic before it is moved back, since the last burst left the shard to the
        // physics.
        shard->SetIsKinematic(true);
        shard->transform()->SetLocalPosition(basePositions[i]);
        shard->transform()->SetLocalRotation(baseRotations[i]);
      }
      if (dragonHeadMesh) dragonHeadMesh->SetActive(true);
      ShowOpening(0);
      break;
    case GameState::InGame:
      SetEyes(true);
      break;
    case GameState::GameOver:
      ended = true;
      targetOpenValue = 0;
      break;
    case GameState::LevelComplete:
      ScheduleExplosion();
      break;
    default:
      break;
  }
}

void SplineEndController::ScheduleExplosion() {
  const bool wait = platform::Port<BonusBubbles>::Get().NeedDelayForBonusBubbleAnimation();
  // The delayed call holds a handle instead of a bare pointer, so it does nothing if the head is
  // gone by then.
  platform::Handle<SplineEndController> self{this};
  ExplideTween.Kill();
  ExplideTween = platform::Tween::DelayedCall(
      wait ? EXPLOSION_DELAY : 0.0f,
      [self] {
        if (SplineEndController* head = self.Get()) head->Explode();
      },
      true);
}

void SplineEndController::Skip() {
  // Below this level number a skip is ignored and the delay runs its course.
  if (Port<LevelInPlay>::Get().CurrentLevelNumber() < SKIP_EXPLOSION_FROM_LEVEL) return;
  if (ExplideTween.IsActive()) ExplideTween.Complete(true);
}

void SplineEndController::Explode() {
  ExplideTween.Reset();
  // Stops Update from opening the mouth again for chains that are still near.
  ended = true;
  SetEyes(false);
  if (dragonHeadMesh) dragonHeadMesh->SetActive(false);
  for (platform::Rigidbody* shard : shards) {
    if (!shard) continue;
    shard->gameObject()->SetActive(true);
    // Forces do not move a kinematic body, so this has to come before the explosion force.
    shard->SetIsKinematic(false);
    platform::Transform* parent = shard->transform()->parent();
    // The burst starts from the shard's parent, or from the head itself when the shard has none.
    const Vec3 from = parent ? parent->position() : transform()->position();
    shard->AddExplosionForce(kExplosionForce, from, kExplosionRadius, kExplosionUpwards, platform::ForceMode::Impulse);
    // Once per shard, as the head's sound set expects: the burst is layered.
    if (platform::AudioHub* audio = platform::AudioHub::Instance()) audio->PlaySound(EXPLODED_SOUND);
    if (endParticles) endParticles->SetActive(true);
    if (glowingOrbTransf) glowingOrbTransf->SetLocalScale(Vec3::Zero());
  }
  targetOpenValue = 0;
}

}  // namespace quorb
