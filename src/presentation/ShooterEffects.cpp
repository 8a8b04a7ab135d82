/*
 * Adds the recoil animation and the model to the gun's body, then builds a particle glow where the
 * held ball sits. Nothing here runs per frame: the recoil component listens for shots itself, and
 * the glow's colour setter gets a ball-to-colour list copied from the ball table. Both objects are
 * configured while inactive and switched on afterwards.
 */
#include "presentation/ShooterEffects.h"

#include "core/BallColoredComponentsManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/GunModel.h"
#include "presentation/ParticleColorSetter.h"
#include "presentation/TweenAnimations.h"
#include "shooter/ActionShoot.h"

namespace quorb {

namespace {

const platform::Vec3 kRecoil{0, -0.25f, 0};  // world units, the gun's body
const platform::Vec3 kRecoilTilt{6, 0, 0};   // degrees
constexpr float kRecoilTime = 0.3f;          // seconds
constexpr float kGlowRate = 14;              // particles per second
constexpr float kGlowLife = 0.5f;            // seconds
constexpr float kGlowSize = 0.22f;           // world units
constexpr float kGlowRadius = 0.32f;         // round the held ball

}  // namespace

void ShooterEffects::Dress() {
  ActionShoot* shooter = ActionShoot::instance;
  // The gun must already exist with its transforms set, otherwise nothing is dressed. A missing
  // "GunBody" child skips only the recoil and the model; the glow is still made.
  if (!shooter || !shooter->playerTransform || !shooter->ballsPositionLeft) return;
  if (platform::Transform* body = shooter->playerTransform->Find("GunBody")) {
    platform::GameObject* o = body->gameObject();
    // Switched off so that the recoil vectors are set before the component is enabled; the state
    // the body had is put back afterwards.
    const bool active = o->activeSelf();
    o->SetActive(false);
    auto* recoil = o->AddComponent<TweenAnimations>();
    recoil->localPosOne = kRecoil;
    recoil->rotateOne = kRecoilTilt;
    recoil->duration = kRecoilTime;
    o->SetActive(active);
    GunModel::Build(*o, shooter->ballsPositionNext);
  }

  platform::GameObject* glow = platform::GameObject::Create("HeldBallGlow");
  glow->SetActive(false);
  glow->transform()->SetParent(shooter->ballsPositionLeft->parent(), false);
  // The glow is a sibling of the ball's holder, not its child, so it copies the holder's local
  // position under the same parent.
  glow->transform()->SetLocalPosition(shooter->ballsPositionLeft->localPosition());
  glow->transform()->SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards
  auto* particles = glow->AddComponent<platform::ParticleSystem>();
  particles->main.startLifetime = {kGlowLife};
  particles->main.startSpeed = {0.3f, 0.6f};
  particles->main.startSize = {kGlowSize};
  // 14 particles per second living 0.5 s keep about 7 alive, well under this cap.
  particles->main.maxParticles = 16;
  particles->emission.rateOverTime = kGlowRate;
  particles->shape.shapeType = platform::ParticleSystem::ShapeType::Cone;
  particles->shape.radius = kGlowRadius;
  particles->overLifetime.sizeEnd = 0;
  auto* colours = glow->AddComponent<ParticleColorSetter>();
  // Without a table the glow still appears, but its colour list stays empty. Only common and bonus
  // balls get an entry.
  if (const BallColoredComponentsList* table = BallColoredComponentsManager::table())
    for (const BallColoredComponents& row : table->ballColoredComponents)
      if (row.ballType == BallType::Common || row.ballType == BallType::Bonus)
        colours->BallColorBasedColors.push_back(
            {BallConfig{row.ballType, row.ballColor, row.bonunsType}, row.lookColor});
  glow->SetActive(true);
}

}  // namespace quorb
