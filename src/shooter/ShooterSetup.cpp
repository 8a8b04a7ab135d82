/*
 * Sets up everything the shooter needs: templates for the shot, its effects and the aim lines,
 * pool entries, and the scene objects for gun, player, shooter and touch input. Build with a scene
 * alone loads the ball table and hands it to the other overload, which registers templates first,
 * then pool entries that name them, then creates the objects and wires them to each other. The
 * gun's child anchors are the shared points: ActionShoot, and for the next ball also the tap
 * control, hold their transforms.
 */
#include "shooter/ShooterSetup.h"

#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/TrackProjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "pool/PoolManager.h"
#include "shooter/ActionShoot.h"
#include "shooter/BallDetonateSimple.h"
#include "shooter/Player.h"
#include "shooter/PlayerActionManager.h"
#include "pool/PooledBurst.h"
#include "shooter/PyrelProjectileScript.h"
#include "shooter/QuorbInputMap.h"
#include "shooter/SuccessHitObjectPlacer.h"
#include "shooter/SwitchBallsControl.h"
#include "shooter/UIShootButton.h"

namespace quorb {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

namespace {

constexpr float kAimLineWidth = 0.07f;
constexpr float kMarkerScale = 0.45f;
constexpr float kMuzzleHeight = 1.0f;               // current ball and shot start above the gun's pivot
const Vec3 kNextBallOffset{-1.1f, -0.35f, 0};       // next-ball preview beside the gun
const platform::Color kGunColor{0.55f, 0.6f, 0.7f, 1};

GameObject* Child(GameObject* parent, const char* name, Vec3 local, Quat rotation = Quat::Identity()) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  o->transform()->SetLocalPosition(local);
  o->transform()->SetLocalRotation(rotation);
  return o;
}

// The colour is written to the material shared under this name, so looks of different colours need
// different names; the hit markers get theirs from the line's name plus `_Marker`.
platform::MeshRenderer* Look(GameObject* o, platform::BuiltinMesh mesh, const char* material, platform::Color color) {
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(platform::Material::Shared(material));
  r->sharedMaterial()->SetColor(color);
  return r;
}

// Forward along world up: the shot's and the aim line's direction in the gun's rest pose.
Quat Upwards() { return Quat::Euler(-90, 0, 0); }

}  // namespace

void ShooterSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  templates.Register(PROJECTILE_TEMPLATE, [](GameObject& root) {
    AddProjectile(root);
    root.AddComponent<BallDetonateSimple>();
  });
  templates.Register(PROJECTOR_TEMPLATE, [](GameObject& root) { root.AddComponent<platform::TrackProjector>(); });
  templates.Register(TRAIL_TEMPLATE, [](GameObject& root) {
    auto* p = root.AddComponent<platform::ParticleSystem>();
    p->main.startLifetime = {0.25f};
    p->main.startSpeed = {0.2f};
    p->main.startSize = {0.25f};
    // World space leaves the particles where they were emitted, which draws the tail; in local
    // space they would travel along with the ball.
    p->main.simulationSpace = platform::ParticleSystem::SimulationSpace::World;
    p->main.maxParticles = 32;
    // At 40 particles a second, each living 0.25 s, about 10 are alive at once, well under the cap
    // of 32.
    p->emission.rateOverTime = 40;
    p->shape.shapeType = platform::ParticleSystem::ShapeType::Point;
    p->overLifetime.sizeEnd = 0;
  });
  templates.Register(IMPACT_TEMPLATE, [](GameObject& root) {
    // The copy is pooled after 0.5 s, which is duration plus lifetime (0.2 + 0.3), so even a
    // particle born at the very end has gone by then. Keep the sum in step when changing either;
    // the muzzle puff follows the same sum with its longest lifetime, 0.1 + 0.2 = 0.3.
    PooledBurst{.duration = 0.2f, .lifetime = {0.3f}, .speed = {2, 4}, .size = {0.15f}, .count = 12,
                .shape = platform::ParticleSystem::ShapeType::Sphere, .radius = 0.2f, .shrink = false,
                .pooledAfter = 0.5f}
        .AddTo(root);
  });
  // A short bright puff at the muzzle; it rides with the gun while it lasts.
  templates.Register(MUZZLE_TEMPLATE, [](GameObject& root) {
    PooledBurst{.duration = 0.1f, .lifetime = {0.12f, 0.2f}, .speed = {1.5f, 3}, .size = {0.2f, 0.35f},
                .color = platform::Color{1, 0.9f, 0.6f, 0.9f}, .count = 8,
                .shape = platform::ParticleSystem::ShapeType::Cone, .radius = 0.05f, .pooledAfter = 0.3f}
        .AddTo(root);
  });
  // A ring of sparks round a preview when a bonus ball is loaded into the gun.
  templates.Register(BONUS_APPEARING_TEMPLATE, [](GameObject& root) {
    PooledBurst{.duration = 0.3f, .lifetime = {0.4f, 0.6f}, .speed = {1, 2}, .size = {0.12f, 0.2f},
                .color = platform::Color{1, 0.95f, 0.4f, 1}, .count = 20,
                .shape = platform::ParticleSystem::ShapeType::Sphere, .radius = 0.35f, .pooledAfter = 0.8f}
        .AddTo(root);
  });
}

PyrelProjectileScript* ShooterSetup::AddProjectile(GameObject& root) {
  auto* body = root.AddComponent<platform::Rigidbody>();
  body->SetMass(PROJECTILE_MASS);
  // With no gravity and no drag a launched shot keeps its speed and flies straight. That speed
  // comes from a force applied for one physics step, so it falls as PROJECTILE_MASS rises:
  // doubling the mass halves it.
  body->SetUseGravity(false);
  body->SetDrag(0);
  body->SetAngularDrag(0);
  root.AddComponent<platform::SphereCollider>();
  auto* projectile = root.AddComponent<PyrelProjectileScript>();
  // Awake copies this to the sphere collider once; changing the field on a copy that is already
  // awake has no effect on its contacts.
  projectile->colliderRadius = PROJECTILE_RADIUS;
  projectile->projectileParticle = TRAIL_TEMPLATE;
  projectile->impactParticle = IMPACT_TEMPLATE;
  projectile->muzzleParticle = MUZZLE_TEMPLATE;
  projectile->ballVisualScale = PlayFieldSetup::BALL_SCALE;
  return projectile;
}

void ShooterSetup::RegisterAimLines(platform::TemplateRegistry& templates, const BallColoredComponentsList& table) {
  for (const BallColoredComponents& row : table.ballColoredComponents) {
    // Rows may share a line template; the first one registers it and sets its colour. The check
    // also lets a second Build on the same engine pass over the lines it already has.
    if (row.lineObject.empty() || templates.Has(row.lineObject)) continue;
    // Copied out of the row because the template function runs later, when the table passed in may
    // be gone; Build's own table is a local.
    const platform::Color color = row.lookColor;
    const std::string name = row.lineObject;
    templates.Register(name, [color, name](GameObject& root) {
      auto* line = root.AddComponent<platform::LineRenderer>();
      // Points are local, so the line runs along its object's own forward axis and turns with it.
      line->useWorldSpace = false;
      line->SetPositionCount(2);
      line->SetPosition(0, Vec3::Zero());
      line->SetPosition(1, {0, 0, SuccessHitObjectPlacer::REST_LENGTH});
      line->SetWidth(kAimLineWidth, kAimLineWidth * 0.5f);
      line->SetColors(color, platform::Color{color.r, color.g, color.b, 0.25f});
      GameObject* marker = GameObject::Create("HitMarker");
      marker->transform()->SetParent(root.transform(), false);
      marker->transform()->SetLocalScale(Vec3::One() * kMarkerScale);
      Look(marker, platform::BuiltinMesh::Sphere, (name + "_Marker").c_str(),
           platform::Color{color.r, color.g, color.b, 0.5f});
      auto* placer = root.AddComponent<SuccessHitObjectPlacer>();
      placer->endLineObject = marker->transform();
    });
  }
}

void ShooterSetup::Build(platform::Scene& scene) {
  std::string error;
  std::optional<BallColoredComponentsList> table =
      BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  if (!table) {
    platform::Log::Error("[ShooterSetup] " + error);
    // An empty table keeps the rest of the setup going: the gun and the controls are still built,
    // but no aim lines are registered.
    table.emplace();
  }
  Build(scene, *table);
}

void ShooterSetup::Build(platform::Scene& scene, const BallColoredComponentsList& table) {
  platform::Engine& engine = *platform::Engine::Current();
  // The projectile template stands for the whole set, which is registered together. Aim lines are
  // checked one by one instead, so a later table can still add new ones.
  if (!engine.templates().Has(PROJECTILE_TEMPLATE)) RegisterTemplates(engine.templates());
  RegisterAimLines(engine.templates(), table);
  Pool::PoolManager::AddPoolEntry(TRAIL_TEMPLATE, 4);
  Pool::PoolManager::AddPoolEntry(IMPACT_TEMPLATE, 4);
  Pool::PoolManager::AddPoolEntry(MUZZLE_TEMPLATE, 4);

  // The gun: body, the current ball at the muzzle, the next ball beside it.
  GameObject* gun = GameObject::Create("PlayerGun", &scene);
  GameObject* body = Child(gun, "GunBody", {0, 0.2f, 0});
  body->transform()->SetLocalScale({0.5f, 1.1f, 0.5f});
  Look(body, platform::BuiltinMesh::Box, "PlayerGun", kGunColor);
  GameObject* current = Child(gun, "BallsPositionLeft", {0, kMuzzleHeight, 0});
  current->transform()->SetLocalScale(Vec3::One() * PlayFieldSetup::BALL_SCALE);
  GameObject* next = Child(gun, "BallsPositionNext", kNextBallOffset);
  // The anchors carry the scale, so a child at local scale 1 shows at ball size at the muzzle and
  // at 0.8 of that in the preview.
  next->transform()->SetLocalScale(Vec3::One() * (PlayFieldSetup::BALL_SCALE * 0.8f));
  // Shot and aim line start at the current ball's place but get anchors of their own, turned
  // upwards and free of the ball's scale.
  GameObject* bullet = Child(gun, "BulletPositionLeft", {0, kMuzzleHeight, 0}, Upwards());
  GameObject* laser = Child(gun, "LaserPositionLeft", {0, kMuzzleHeight, 0}, Upwards());

  GameObject* playerObject = GameObject::Create("Player", &scene);
  // Kept inactive until its fields are set: Player::Awake hides the gun through `playerGun`, and
  // with a null pointer there the gun would stay visible.
  playerObject->SetActive(false);
  auto* player = playerObject->AddComponent<Player>();
  player->playerGun = gun;
  player->basePlayerPos = NEW_ORDER_GUN_POSITION;
  playerObject->SetActive(true);

  GameObject* shooterObject = GameObject::Create("ActionShoot", &scene);
  shooterObject->SetActive(false);
  auto* shooter = shooterObject->AddComponent<ActionShoot>();
  shooter->playerTransform = gun->transform();
  shooter->ballsPositionLeft = current->transform();
  shooter->ballsPositionNext = next->transform();
  shooter->BulletPositionLeft = bullet->transform();
  shooter->LaserPositionLeft = laser->transform();
  shooter->childProjectorTemplate = {PROJECTOR_TEMPLATE, PROJECTOR_POOL_COUNT};
  shooter->BonusAppearingVFX = {BONUS_APPEARING_TEMPLATE, 2};
  shooterObject->AddComponent<PlayerActionManager>()->actionShoot = shooter;
  shooterObject->SetActive(true);

  // The level's touch surface covers the whole screen; the next-ball tap lies on top of it.
  platform::Canvas* canvas = platform::Canvas::Create("LevelUI", &scene);
  GameObject* surface = GameObject::Create("ShootSurface");
  surface->SetActive(false);
  auto* rect = surface->AddComponent<platform::RectTransform>();
  rect->SetParent(canvas->rectTransform(), false);
  // Anchors in opposite corners with zero offsets stretch the surface with the canvas, whatever
  // its size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  auto* image = surface->AddComponent<platform::Image>();
  image->color = platform::Color{0, 0, 0, 0};
  surface->AddComponent<UIShootButton>();
  surface->SetActive(true);

  GameObject* switchTap = GameObject::Create("NextBallTap");
  auto* tapRect = switchTap->AddComponent<platform::RectTransform>();
  // Parented after ShootSurface, which makes it the later sibling; keep this order so that the tap
  // stays on top.
  tapRect->SetParent(canvas->rectTransform(), false);
  tapRect->SetAnchors({0, 0}, {0, 0});
  tapRect->SetSizeDelta({SwitchBallsControl::TAP_SIZE, SwitchBallsControl::TAP_SIZE});
  auto* tapImage = switchTap->AddComponent<platform::Image>();
  tapImage->color = platform::Color{0, 0, 0, 0};
  auto* control = switchTap->AddComponent<SwitchBallsControl>();
  control->nextBallAnchor = next->transform();
}

}  // namespace quorb
