/*
 * Describes the objects that bonuses need as named templates and puts a BonusesManager into a
 * scene. Each registration hands the registry a function that fills in a root object when the
 * template is used. Build loads or takes the tables, registers the names not yet known, and last
 * creates the manager on an inactive host, which is switched on once its fields are set. The
 * manager then refers to the glow and the burst by name alone.
 */
#include "bonuses/BonusesSetup.h"

#include <optional>
#include <string>

#include "bonuses/BallDetonateBomb.h"
#include "bonuses/BallDetonateColorize.h"
#include "bonuses/BonusBallController.h"
#include "bonuses/BonusesManager.h"
#include "bonuses/LaserBonusProjectile.h"
#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "pool/PooledBurst.h"
#include "shooter/PyrelProjectileScript.h"
#include "shooter/ShooterSetup.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vec3;

namespace {

constexpr const char* kTag = "[BonusesSetup] ";
constexpr int kGlowPoolCount = 6;      // bonus balls on the field at once, with room to spare
constexpr int kExplodedPoolCount = 4;
constexpr float kBeamStartWidth = 0.7f;  // world units
constexpr float kBeamEndWidth = 0.35f;
const Color kBeamColor{0.55f, 0.95f, 1, 1};
const Color kBlastFire{1, 0.55f, 0.1f, 1};
const Color kBlastFireHot{1, 0.95f, 0.45f, 1};

// A bomb and a colour bomb fly as plain shots do, but every contact reports and bursts, and
// their listener decides what the blast does.
template <typename Listener>
void AddBonusProjectile(GameObject& root, const char* blast, float radius) {
  PyrelProjectileScript* projectile = ShooterSetup::AddProjectile(root);
  projectile->activateAnyway = true;
  projectile->impactParticle = blast;
  // Listener can be any component with a bombRadius field, which is how one helper serves both
  // bombs.
  root.AddComponent<Listener>()->bombRadius = radius;
}

platform::MeshRenderer* Part(GameObject& root, const char* name, platform::BuiltinMesh mesh, Vec3 position, Vec3 scale,
                             const std::string& material, Color color, bool glowing) {
  GameObject* part = GameObject::Create(name);
  part->transform()->SetParent(root.transform(), false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  auto* look = part->AddComponent<platform::MeshRenderer>();
  look->SetMesh(mesh);
  // The material is fetched by name, so parts that name the same one must ask for the same colour
  // and glow, as the laser's two bars do.
  platform::Material* m = platform::Material::Shared(material);
  m->SetColor(color);
  if (glowing) m->shader = platform::Material::Shader::Unlit;
  look->SetSharedMaterial(m);
  return look;
}

// The ball itself: the first mesh renderer of the look, whose colour the bonus-ball glow reads.
void Body(GameObject& root, const std::string& name, Color color) {
  auto* look = root.AddComponent<platform::MeshRenderer>();
  look->SetMesh(platform::BuiltinMesh::Sphere);
  platform::Material* m = platform::Material::Shared(name);
  m->SetColor(color);
  look->SetSharedMaterial(m);
}

}  // namespace

void BonusesSetup::RegisterBonusLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table) {
  using platform::BuiltinMesh;
  for (const BallColoredComponents& row : table.ballColoredComponents) {
    const std::string& name = row.ballVisualTemplate.Template;
    // Skips plain rows, rows without a look and names already registered. A repeated call
    // therefore adds nothing, and when two rows share a name the first one's colour stays.
    if (row.ballType != BallType::Bonus || name.empty() || templates.Has(name)) continue;
    const Color color = row.lookColor;
    switch (row.bonunsType) {
      case BonusType::Bomb:
        // The name and colour are captured by value because the function runs later, when the
        // table may be gone: the Build that loads the tables keeps them in locals.
        templates.Register(name, [name, color](GameObject& root) {
          // Body comes first so that its renderer stays ahead of those of the parts, which the
          // glow must not pick up instead.
          Body(root, name, color);
          Part(root, "Fuse", BuiltinMesh::Cylinder, {0.12f, 0.5f, 0}, {0.12f, 0.22f, 0.12f}, name + "_Fuse",
               Color{0.55f, 0.45f, 0.3f, 1}, false);
          Part(root, "Spark", BuiltinMesh::Sphere, {0.17f, 0.68f, 0}, Vec3::One() * 0.2f, name + "_Spark",
               kBlastFireHot, true);
        });
        break;
      case BonusType::ColorBomb:
        templates.Register(name, [name, color](GameObject& root) {
          Body(root, name, color);
          Part(root, "Band", BuiltinMesh::Cylinder, Vec3::Zero(), {1.04f, 0.16f, 1.04f}, name + "_Band",
               Color::White(), true);
          Part(root, "Sparkle", BuiltinMesh::Sphere, {-0.22f, 0.28f, -0.32f}, Vec3::One() * 0.16f, name + "_Sparkle",
               Color::White(), true);
        });
        break;
      case BonusType::Laser:
        templates.Register(name, [name, color](GameObject& root) {
          Body(root, name, color);
          // The two bars share a centre and swap width and height, 0.14 by 1.08 and 1.08 by 0.14,
          // which makes the cross.
          Part(root, "Beam", BuiltinMesh::Box, {0, 0, -0.2f}, {0.14f, 1.08f, 0.5f}, name + "_Cross", Color::White(),
               true);
          Part(root, "Cross", BuiltinMesh::Box, {0, 0, -0.2f}, {1.08f, 0.14f, 0.5f}, name + "_Cross", Color::White(),
               true);
        });
        break;
      default:
        break;
    }
  }
}

void BonusesSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  templates.Register(BOMB_PROJECTILE,
                     [](GameObject& root) { AddBonusProjectile<BallDetonateBomb>(root, BOMB_BLAST, BOMB_RADIUS); });
  templates.Register(COLOR_BOMB_PROJECTILE, [](GameObject& root) {
    AddBonusProjectile<BallDetonateColorize>(root, COLOR_BOMB_SPLASH, COLOR_BOMB_RADIUS);
  });
  // The beam: a wide band from the muzzle along the aim, fading while it lasts.
  templates.Register(LASER_PROJECTILE, [](GameObject& root) {
    auto* line = root.AddComponent<platform::LineRenderer>();
    // Points in the object's own space let the beam move and turn with the projectile; they run
    // along local z, as far as the laser component's own beamLength.
    line->useWorldSpace = false;
    auto* laser = root.AddComponent<LaserBonusProjectile>();
    laser->destroyRadius = LASER_RADIUS;
    laser->beam = line;
    laser->impactParticle = LASER_SPARKS;
    line->SetPositionCount(2);
    line->SetPosition(0, Vec3::Zero());
    line->SetPosition(1, {0, 0, laser->beamLength});
    line->SetWidth(kBeamStartWidth, kBeamEndWidth);
    line->SetColors(kBeamColor, Color{kBeamColor.r, kBeamColor.g, kBeamColor.b, 0.5f});
  });
  // White-hot sparks where the beam burns through a ball.
  templates.Register(LASER_SPARKS, [](GameObject& root) {
    // The delay before pooling has to cover the duration plus the longest lifetime, or late sparks
    // would be cut off. Here 0.1 + 0.45 = 0.55 stays below 0.6, and the two blasts below have 0.15
    // + 0.7 = 0.85 against 1.0.
    PooledBurst{.duration = 0.1f, .lifetime = {0.25f, 0.45f}, .speed = {2, 5}, .size = {0.12f, 0.28f},
                .color = kBeamColor, .count = 14, .shape = ParticleSystem::ShapeType::Sphere, .radius = 0.25f,
                .pooledAfter = 0.6f, .colorMax = Color::White()}
        .AddTo(root);
  });
  // A fireball as wide as the blast's reach.
  templates.Register(BOMB_BLAST, [](GameObject& root) {
    // Particles start within 1.6 * 0.4 = 0.64 units of the centre and their speed carries them on
    // outward. A changed BOMB_RADIUS scales only this starting sphere, so speed and lifetime may
    // need to follow.
    PooledBurst{.duration = 0.15f, .lifetime = {0.35f, 0.7f}, .speed = {3, 7}, .size = {0.35f, 0.8f},
                .color = kBlastFire, .count = 60, .shape = ParticleSystem::ShapeType::Sphere,
                .radius = BOMB_RADIUS * 0.4f, .pooledAfter = 1.0f, .colorMax = kBlastFireHot}
        .AddTo(root);
  });
  // A bright spray over the colour bomb's reach; the balls it recolours puff in their new colour.
  templates.Register(COLOR_BOMB_SPLASH, [](GameObject& root) {
    PooledBurst{.duration = 0.15f, .lifetime = {0.4f, 0.7f}, .speed = {2, 5}, .size = {0.2f, 0.45f},
                .color = Color{1, 1, 1, 1}, .count = 50, .shape = ParticleSystem::ShapeType::Sphere,
                .radius = COLOR_BOMB_RADIUS * 0.5f, .pooledAfter = 1.0f, .colorMax = Color{1, 0.5f, 1, 1}}
        .AddTo(root);
  });
  templates.Register(BONUS_BALL_GLOW, [](GameObject& root) {
    GameObject* glow = GameObject::Create("Glow");
    glow->transform()->SetParent(root.transform(), false);
    auto* sprite = glow->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = GLOW_SPRITE;
    sprite->size = {GLOW_SIZE, GLOW_SIZE};
    platform::Material* additive = platform::Material::Shared("BonusBallGlow");
    additive->shader = platform::Material::Shader::Unlit;
    additive->blendMode = platform::Material::BlendMode::Additive;
    sprite->SetSharedMaterial(additive);
    // The controller sits on the root, not on the glow child, because BonusesManager looks for it
    // with GetComponent on the marker itself.
    root.AddComponent<BonusBallController>()->glowSprite = sprite;
  });
  // A ball whose time as a bonus ball ran out: a puff of golden sparks.
  templates.Register(BONUS_BALL_EXPLODED, [](GameObject& root) {
    // No margin is left here: 0.2 + 0.7 is just the 0.9 of pooledAfter, so a longer duration or
    // lifetime needs a longer delay too.
    PooledBurst{.duration = 0.2f, .lifetime = {0.4f, 0.7f}, .speed = {1, 2.5f}, .size = {0.12f, 0.25f},
                .color = Color{1, 0.85f, 0.3f, 1}, .count = 24, .shape = ParticleSystem::ShapeType::Sphere,
                .radius = 0.3f, .pooledAfter = 0.9f}
        .AddTo(root);
  });
}

void BonusesSetup::RegisterColorChangeEffects(platform::TemplateRegistry& templates,
                                              const BallColoredComponentsList& table) {
  for (const BallColoredComponents& row : table.ballColoredComponents) {
    const std::string& name = row.colorChangedTemplate.Template;
    if (name.empty() || templates.Has(name)) continue;
    const Color color = row.lookColor;
    templates.Register(name, [color](GameObject& root) {
      PooledBurst{.duration = 0.1f, .lifetime = {0.3f, 0.5f}, .speed = {1, 2.5f}, .size = {0.15f, 0.3f},
                  .color = color, .count = 16, .shape = ParticleSystem::ShapeType::Sphere, .radius = 0.3f,
                  .pooledAfter = 0.6f}
          .AddTo(root);
    });
  }
}

BonusesManager* BonusesSetup::Build(platform::Scene& scene) {
  std::string error;
  std::optional<BonusesList> bonuses = BonusesList::Load(BonusesList::TABLE_FILE, &error);
  // An unreadable table becomes an empty one and the build goes on. With no bonus entries, Bomb,
  // ColorBomb and Laser find nothing to load, while Rewind, TimePause and Repaint do not use the
  // list.
  if (!bonuses) {
    platform::Log::Error(kTag + error);
    bonuses.emplace();
  }
  std::optional<BallColoredComponentsList> balls =
      BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  if (!balls) {
    platform::Log::Error(kTag + error);
    balls.emplace();
  }
  return Build(scene, *bonuses, *balls);
}

BonusesManager* BonusesSetup::Build(platform::Scene& scene, const BonusesList& bonuses,
                                    const BallColoredComponentsList& balls) {
  platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  // The glow's name stands for the whole set, since RegisterTemplates does not test its names one
  // by one; a set registered earlier is kept. The two calls below check each name themselves and
  // so can run on every build.
  if (!templates.Has(BONUS_BALL_GLOW)) RegisterTemplates(templates);
  RegisterBonusLooks(templates, balls);
  RegisterColorChangeEffects(templates, balls);
  GameObject* host = GameObject::Create("BonusesManager", &scene);
  // On an active host the added component would wake at once with both pool entries still empty.
  // Awake skips empty ones, so neither the glow nor the burst would get its pool.
  host->SetActive(false);
  auto* manager = host->AddComponent<BonusesManager>();
  // The manager keeps its own copy of the list, so the caller's may go once Build returns.
  manager->bonusesList = bonuses;
  manager->bonusBallTemplate = {BONUS_BALL_GLOW, kGlowPoolCount};
  manager->bonusBallexploded = {BONUS_BALL_EXPLODED, kExplodedPoolCount};
  // Awake runs from here and hands the two templates to the pool, which is why the registrations
  // come first.
  host->SetActive(true);
  return manager;
}

}  // namespace quorb
