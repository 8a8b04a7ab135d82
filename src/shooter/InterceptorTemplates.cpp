/*
 * Registers builders that assemble three kinds of object from components and simple meshes. The
 * turret's trigger zone is pointed at the turret here, while the missile gets only its speeds,
 * because its target arrives through Initialize when the turret launches it. The turret refers to
 * the missile by template name alone.
 */
#include "shooter/InterceptorTemplates.h"

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "shooter/HormingMissle.h"
#include "shooter/OnShootBallDestroyer.h"
#include "shooter/OnShootBallTrigger.h"
#include "shooter/Projectile.h"
#include "shooter/ShooterSetup.h"

namespace quorb {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

namespace {

GameObject* Part(GameObject& parent, const char* name, platform::BuiltinMesh mesh, const char* material,
                 platform::Color color, Vec3 local, Vec3 scale, Quat rotation = Quat::Identity()) {
  GameObject* o = GameObject::Create(name);
  // The world pose is not kept, so the local values set below place the part relative to its
  // parent.
  o->transform()->SetParent(parent.transform(), false);
  o->transform()->SetLocalPosition(local);
  o->transform()->SetLocalRotation(rotation);
  o->transform()->SetLocalScale(scale);
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(platform::Material::Shared(material));
  // The colour goes onto the shared material, so parts meant to differ in colour need materials of
  // different names, as the turret's body and barrel have.
  r->sharedMaterial()->SetColor(color);
  return o;
}

// Cylinders stand along y; this lays one along the object's forward axis.
Quat AlongForward() { return Quat::Euler(90, 0, 0); }

// At 60 particles a second living 0.2 s each, about 12 exist at once, half the cap of 24. World
// space leaves them behind along the path instead of carrying them with the missile.
void Trail(GameObject& root, platform::Color color) {
  auto* p = root.AddComponent<platform::ParticleSystem>();
  p->main.startLifetime = {0.2f};
  p->main.startSpeed = {0.1f};
  p->main.startSize = {0.15f};
  p->main.startColor = color;
  p->main.simulationSpace = platform::ParticleSystem::SimulationSpace::World;
  p->main.maxParticles = 24;
  p->emission.rateOverTime = 60;
  p->shape.shapeType = platform::ParticleSystem::ShapeType::Point;
  p->overLifetime.sizeEnd = 0;
}

}  // namespace

void InterceptorTemplates::Register(platform::TemplateRegistry& templates) {
  // A body with a barrel that points at each shot it sees, over a trigger zone that sees them.
  templates.Register(TURRET_TEMPLATE, [](GameObject& root) {
    auto* turret = root.AddComponent<OnShootBallDestroyer>();
    turret->allowColor = ALLOW_COLOR;
    turret->destroyProjectile = MISSILE_TEMPLATE;
    const platform::Color steel{0.45f, 0.5f, 0.58f, 1};
    Part(root, "TurretBody", platform::BuiltinMesh::Sphere, "InterceptorTurret", steel, Vec3::Zero(),
         Vec3::One() * 0.7f);
    // Once the cylinder is laid along forward, its y scale of 0.3 runs along z. The 0.45 offset is
    // along z too, so the barrel is on the side that LookAt turns to the shot.
    Part(root, "TurretBarrel", platform::BuiltinMesh::Cylinder, "InterceptorTurretBarrel",
         platform::Color{0.25f, 0.27f, 0.32f, 1}, {0, 0, 0.45f}, {0.16f, 0.3f, 0.16f}, AlongForward());
    GameObject* zone = GameObject::Create(TRIGGER_CHILD);
    zone->transform()->SetParent(root.transform(), false);
    auto* sphere = zone->AddComponent<platform::SphereCollider>();
    // A trigger reports what enters it without blocking it, so shots fly on through the zone.
    sphere->SetIsTrigger(true);
    sphere->SetRadius(TRIGGER_RADIUS);
    zone->AddComponent<OnShootBallTrigger>()->destroyer = turret;
  });

  templates.Register(MISSILE_TEMPLATE, [](GameObject& root) {
    auto* missile = root.AddComponent<HormingMissle>();
    // The growth factors keep their defaults of 5, so at age 0.4 s the speed is 15 × (5 × 0.4 + 1)
    // = 45 units per second.
    missile->movementSpeed = MISSILE_MOVEMENT_SPEED;
    missile->angleChangingSpeed = MISSILE_ANGLE_SPEED;
    Part(root, "MissileBody", platform::BuiltinMesh::Cylinder, "HomingMissile",
         platform::Color{0.9f, 0.35f, 0.15f, 1}, Vec3::Zero(), {0.12f, 0.2f, 0.12f}, AlongForward());
    Trail(root, platform::Color{1, 0.7f, 0.3f, 0.8f});
  });

  templates.Register(PLAIN_PROJECTILE_TEMPLATE, [](GameObject& root) {
    auto* projectile = root.AddComponent<Projectile>();
    projectile->Speed = PLAIN_PROJECTILE_SPEED;
    projectile->LifeTime = PLAIN_PROJECTILE_LIFETIME;
    projectile->ExplosionTemplate = ShooterSetup::IMPACT_TEMPLATE;
    Part(root, "ProjectileBody", platform::BuiltinMesh::Sphere, "PlainProjectile",
         platform::Color{0.95f, 0.85f, 0.4f, 1}, Vec3::Zero(), Vec3::One() * 0.3f);
  });
}

}  // namespace quorb
