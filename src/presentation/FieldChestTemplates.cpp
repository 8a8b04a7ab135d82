/*
 * Turns the rows of the field chest table into templates: small trees of objects made of boxes,
 * sprites, particles and text. Register loads the table, or takes one, and hands the registry one
 * builder per row under the row's name. Run on a root object, a builder adds the behaviour
 * component, fills it from the row and hangs the parts beneath it, using small helpers that create
 * one part each. A chest's component also receives links to the parts it has to switch or write
 * to.
 */
#include "presentation/FieldChestTemplates.h"

#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "presentation/LookAtCamera.h"
#include "presentation/MoveUV.h"
#include "presentation/MovingObject.h"
#include "presentation/ParticleSystemPooler.h"
#include "presentation/RandomEnabler.h"
#include "presentation/RandomRotation.h"
#include "presentation/TextFader.h"
#include "presentation/TimedDestroy.h"
#include "presentation/TweenAnimationsOnChestAddSoul.h"
#include "presentation/TweenAnimationsOnChestOpen.h"
#include "scoring/BallSoul.h"
#include "scoring/Chest.h"
#include "scoring/FieldChestsTable.h"
#include "scoring/RewardScores.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// [SECTION] Sizes and times of the looks (world units, seconds)

constexpr float kSoulCoreShare = 0.6f;   // of the soul's size
constexpr float kSoulHaloShare = 2.4f;
const Vec3 kSoulSpin{90, 140, 60};       // degrees per second
constexpr float kSoulTrailRate = 30;     // particles per second
constexpr float kSoulTrailLife = 0.35f;

constexpr int kWaveParticles = 24;
constexpr float kWaveLingers = 0.5f;     // its longest life past the burst

constexpr float kRewardTextSize = 0.7f;  // line height
const Vec3 kRewardShadowOffset{0.04f, -0.04f, 0.02f};
const Color kRewardShadowColor{0.12f, 0.06f, 0.02f, 1};
constexpr float kRewardFadeIn = 0.4f;

const Vec3 kBodySize{1.2f, 0.75f, 0.8f};
const Vec3 kLidSize{1.26f, 0.32f, 0.86f};
// The lid is 0.32 high, so its lower face lies at 0.53 - 0.16 = 0.37. That is just under the
// body's top at 0.375, which leaves no gap between them. Change this together with kBodySize and
// kLidSize.
constexpr float kLidRest = 0.53f;        // height of the shut lid's middle
// Taken from the shut lid: 0.37 is the height of its lower face and 0.43 is half its depth of
// 0.86.
const Vec3 kLidHinge{0, 0.37f, 0.43f};   // the lid's back edge
constexpr float kLidOpenAngle = 105;     // degrees about the hinge
const Color kGold{1, 0.8f, 0.25f, 1};
constexpr float kDarker = 0.7f;          // the lid's share of the body's colour
constexpr float kRaysSize = 3.2f;
constexpr float kRaysHeight = 0.7f;
const Vec3 kRaysSpin{0, 0, 25};          // degrees per second
constexpr float kGlintScroll = 0.35f;    // band lengths per second
constexpr float kSparkleChance = 0.6f;
constexpr float kOpenLightRange = 3.5f;
constexpr float kOpenLightIntensity = 2;

const Vec3 kPanelAt{0, 1.1f, -0.3f};
constexpr float kIconSize = 0.5f;
constexpr float kIconX = -0.45f;
constexpr float kCounterX = 0.3f;
constexpr float kCounterSize = 0.42f;    // line height
constexpr float kDoneSize = 0.6f;
constexpr float kDoneBob = 0.15f;
constexpr float kDoneBobSpeed = 0.8f;    // trips per second

const Vec3 kSoulPunch{0.18f, 0.18f, 0.18f};  // scale, on every soul that lands
constexpr float kSoulPunchTime = 0.35f;
constexpr int kSoulPunchVibrato = 6;
const Vec3 kOpenJump{0, 0.35f, 0};
const Vec3 kOpenTilt{0, 0, 8};               // degrees
constexpr float kOpenPunchTime = 0.6f;

// [SECTION] Parts

GameObject* Child(GameObject& parent, const char* name, Vec3 local) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent.transform(), false);
  o->transform()->SetLocalPosition(local);
  return o;
}

// The material is looked up by name, and every call writes its shader, blend mode and colour
// again. Callers that use the same name therefore need to pass the same values, or the last one
// changes the look for all who share it. The row names in the soul and chest looks keep rows of
// different colours apart, while ChestGold and ChestRays are given constants.
platform::Material* SharedLook(const std::string& name, Color color, platform::Material::Shader shader,
                               platform::Material::BlendMode blend) {
  platform::Material* m = platform::Material::Shared(name);
  m->shader = shader;
  m->blendMode = blend;
  m->SetColor(color);
  return m;
}

GameObject* Box(GameObject& parent, const char* name, Vec3 local, Vec3 size, platform::Material* look) {
  GameObject* o = Child(parent, name, local);
  o->transform()->SetLocalScale(size);
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->SetMesh(platform::BuiltinMesh::Box);
  r->SetSharedMaterial(look);
  return o;
}

platform::SpriteRenderer* Sprite(GameObject& o, const char* picture, float size, Color color) {
  auto* s = o.AddComponent<platform::SpriteRenderer>();
  s->sprite = picture;
  s->size = {size, size};
  s->color = color;
  return s;
}

// Simulating in world space leaves emitted particles where they are when the emitter moves on,
// which is what draws a trail behind a flying soul. Each particle shrinks to nothing over its life
// instead of vanishing at full size.
platform::ParticleSystem* Particles(GameObject& o, Color color) {
  auto* p = o.AddComponent<platform::ParticleSystem>();
  p->main.startColor = color;
  p->main.simulationSpace = platform::ParticleSystem::SimulationSpace::World;
  p->overLifetime.sizeEnd = 0;
  return p;
}

// [SECTION] Templates

void BuildSoul(GameObject& root, const FieldChestsTable::Soul& s) {
  auto* soul = root.AddComponent<BallSoul>();
  soul->moveSpeed = s.moveSpeed;
  soul->randomizeSpeed = s.randomizeSpeed;
  soul->speedRange = s.speedRange;
  soul->endOffset = s.endOffset;
  using platform::Material;
  GameObject* core = Box(root, "Core", {}, Vec3::One() * (s.size * kSoulCoreShare),
                         SharedLook(s.name + "_Core", s.color, Material::Shader::Unlit, Material::BlendMode::Opaque));
  core->AddComponent<RandomRotation>()->RotateSpeed = kSoulSpin;
  GameObject* halo = Child(root, "Halo", {});
  Sprite(*halo, FieldChestTemplates::SPRITE_SOUL_GLOW, s.size * kSoulHaloShare, s.color);
  auto* trail = Particles(*Child(root, "Trail", {}), s.color);
  trail->main.startLifetime = {kSoulTrailLife};
  trail->main.startSpeed = {0};
  trail->main.startSize = {s.size * kSoulCoreShare};
  // Thirty particles a second that live 0.35 seconds make about 11 alive at once, so the cap of 32
  // is not reached.
  trail->main.maxParticles = 32;
  trail->emission.rateOverTime = kSoulTrailRate;
  trail->shape.shapeType = platform::ParticleSystem::ShapeType::Point;
}

void BuildSlamWave(GameObject& root, const FieldChestsTable::SlamWave& w) {
  auto* burst = Particles(root, w.color);
  burst->main.duration = w.lifeTime;
  burst->main.loop = false;
  burst->main.startLifetime = {w.lifeTime * 0.6f, w.lifeTime};
  // A particle flies outwards for at most lifeTime, and half of size is the distance it has to
  // cover. With size 3 and lifeTime 0.5 the speed is 3, and the longest-lived particles travel
  // 1.5. The row's lifeTime has to be above zero, as it is the divisor.
  burst->main.startSpeed = {w.size / (2 * w.lifeTime)};  // spreads to `size` across
  burst->main.startSize = {w.size * 0.12f, w.size * 0.2f};
  burst->main.maxParticles = kWaveParticles;
  // No steady flow: the whole wave is the one burst at time 0, and its 24 particles just fill the
  // cap set above.
  burst->emission.rateOverTime = 0;
  burst->emission.bursts = {{0, kWaveParticles}};
  burst->shape.shapeType = platform::ParticleSystem::ShapeType::Sphere;
  burst->shape.radius = 0.1f;
  // Back in the pool once its burst is over, or at the latest when the level moves on.
  root.AddComponent<ParticleSystemPooler>();
  auto* limit = root.AddComponent<TimedDestroy>();
  limit->LifeTime = w.lifeTime + kWaveLingers;
  limit->_destroyOnGameStateChange = true;
}

void BuildReward(GameObject& root, const FieldChestsTable::Reward& r) {
  auto* reward = root.AddComponent<RewardScores>();
  reward->scoresByRarities = r.scoresByRarities;
  root.AddComponent<LookAtCamera>();
  // The colour's own alpha is replaced by 0, so both texts start out invisible and the colour
  // passed in supplies red, green and blue alone. The mesh is returned because the reward
  // component needs a link to each text.
  auto text = [&root](const char* name, Vec3 at, Color color) {
    GameObject* o = Child(root, name, at);
    auto* mesh = o->AddComponent<platform::TextMesh>();
    mesh->characterSize = kRewardTextSize;
    mesh->color = Color{color.r, color.g, color.b, 0};
    o->AddComponent<TextFader>()->duration = kRewardFadeIn;
    return mesh;
  };
  // The shadow first: drawn behind the number.
  reward->textMesh2 = text("Shadow", kRewardShadowOffset, kRewardShadowColor);
  reward->textMesh = text("Points", {}, r.color);
}

void BuildChest(GameObject& root, const FieldChestsTable::ChestKind& c) {
  using platform::Material;
  auto* chest = root.AddComponent<Chest>();
  chest->chestRarity = c.rarity;
  chest->requiriementElements = c.requirements;
  chest->comboSoul = {c.comboSoul, 0};
  chest->content = {c.content, 0};

  // The lid is the body's colour darkened: 1, 0.5, 0.2 becomes 0.7, 0.35, 0.14. Alpha is set to 1
  // rather than scaled, since the lid is drawn opaque.
  const Color lid{c.color.r * kDarker, c.color.g * kDarker, c.color.b * kDarker, 1};
  Material* bodyLook = SharedLook(c.name + "_Body", c.color, Material::Shader::Lit, Material::BlendMode::Opaque);
  Material* lidLook = SharedLook(c.name + "_Lid", lid, Material::Shader::Lit, Material::BlendMode::Opaque);
  Material* gold = SharedLook("ChestGold", kGold, Material::Shader::Lit, Material::BlendMode::Opaque);

  // Each soul that lands squeezes the chest; opening makes it jump.
  GameObject* visual = Child(root, "Visual", {});
  auto* squeeze = visual->AddComponent<TweenAnimationsOnChestAddSoul>();
  squeeze->localScaleOne = kSoulPunch;
  squeeze->duration = kSoulPunchTime;
  squeeze->vibrato = kSoulPunchVibrato;
  // A child of the squeezed object rather than a second component on it, so the two effects have
  // separate transforms and the parts below inherit both.
  GameObject* jump = Child(*visual, "Jump", {});
  auto* hop = jump->AddComponent<TweenAnimationsOnChestOpen>();
  hop->localPosOne = kOpenJump;
  hop->rotateOne = kOpenTilt;
  hop->duration = kOpenPunchTime;

  Box(*jump, "Body", {}, kBodySize, bodyLook);
  // A glint runs along the gold band.
  GameObject* band = Box(*jump, "Band", {0, 0.12f, 0}, {kBodySize.x + 0.04f, 0.14f, kBodySize.z + 0.04f}, gold);
  band->GetComponent<platform::MeshRenderer>()->material()->SetTexture(Material::kMainTex,
                                                                       FieldChestTemplates::SPRITE_GLINT);
  band->AddComponent<MoveUV>()->scrollSpeed = kGlintScroll;
  // Half the body's depth is 0.4, so the lock spans z -0.48 to -0.40: its back touches the body's
  // front and it stands out past the band, which ends at -0.42.
  Box(*jump, "Lock", {0, 0.22f, -kBodySize.z / 2 - 0.04f}, {0.18f, 0.22f, 0.08f}, gold);
  GameObject* shut = Box(*jump, "LidClosed", {0, kLidRest, 0}, kLidSize, lidLook);
  chest->disableOnOpen = {shut};

  GameObject* opened = Child(*jump, "Opened", {});
  GameObject* hinge = Child(*opened, "LidHinge", kLidHinge);
  hinge->transform()->SetLocalEulerAngles({kLidOpenAngle, 0, 0});
  // The lid's resting place minus the hinge's, so that the hinge turns it about its back edge.
  // Without a turn, the hinge at (0, 0.37, 0.43) plus this offset of (0, 0.16, -0.43) gives (0,
  // 0.53, 0), exactly where the shut lid sits.
  Box(*hinge, "LidOpen", {0, kLidRest - kLidHinge.y, -kLidHinge.z}, kLidSize, lidLook);
  // Placed at the back face of the body; the chest's front is towards negative z, where the lock
  // is.
  GameObject* rays = Child(*opened, "Rays", {0, kRaysHeight, kBodySize.z / 2});
  Sprite(*rays, FieldChestTemplates::SPRITE_RAYS, kRaysSize, Color::White())
      ->SetSharedMaterial(SharedLook("ChestRays", Color::White(), Material::Shader::Unlit, Material::BlendMode::Additive));
  rays->AddComponent<RandomRotation>()->RotateSpeed = kRaysSpin;
  GameObject* sparkles = Child(*opened, "Sparkles", {0, kBodySize.y / 2, 0});
  auto* sparkle = Particles(*sparkles, kGold);
  sparkle->main.startLifetime = {0.6f, 1.0f};
  sparkle->main.startSpeed = {0.8f, 1.6f};
  sparkle->main.startSize = {0.08f, 0.16f};
  sparkle->main.maxParticles = 24;
  sparkle->emission.rateOverTime = 14;
  sparkle->shape.angle = 30;
  sparkle->shape.radius = 0.4f;
  sparkles->transform()->SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards
  sparkles->AddComponent<RandomEnabler>()->enableChance = kSparkleChance;
  auto* glow = Child(*opened, "Glow", {0, 0.8f, -0.6f})->AddComponent<platform::Light>();
  glow->color = kGold;
  glow->range = kOpenLightRange;
  glow->intensity = kOpenLightIntensity;
  chest->enableOnOpen = opened;

  // The requirement over the chest: its icon and "collected / goal", turned to the player.
  GameObject* panel = Child(root, "Requirement", kPanelAt);
  panel->AddComponent<LookAtCamera>();
  GameObject* icon = Child(*panel, "Icon", {kIconX, 0, 0});
  chest->IconLink = Sprite(*icon, "", kIconSize, Color::White());
  GameObject* counter = Child(*panel, "Counter", {kCounterX, 0, 0});
  auto* text = counter->AddComponent<platform::TextMesh>();
  text->characterSize = kCounterSize;
  chest->ChestIncrementText = text;
  chest->processingIndicator = panel;

  GameObject* done = Child(root, "Done", kPanelAt);
  GameObject* bob = Child(*done, "Tick", {});
  Sprite(*bob, FieldChestTemplates::SPRITE_DONE, kDoneSize, Color::White());
  // A bare marker for the upper end of the bob, 0.15 above the tick. It is the tick's sibling, not
  // its child, because a child would move along with the tick and stay out of reach.
  GameObject* top = Child(*done, "TickTop", {0, kDoneBob, 0});
  auto* bobbing = bob->AddComponent<MovingObject>();
  bobbing->endPointTransf = top;
  bobbing->speed = kDoneBobSpeed;
  chest->doneIcon = done;
  // An opened chest shows its reward alone.
  chest->disableOnOpen.push_back(done);
}

template <typename Entry, typename Build>
void RegisterEach(platform::TemplateRegistry& templates, const std::vector<Entry>& entries, Build build) {
  for (const Entry& e : entries) {
    // A builder can run after the table is gone, since Register(templates) keeps its table in a
    // local, so each builder owns a copy of its row. The shared pointer lets copies of the builder
    // use that one row.
    auto data = std::make_shared<const Entry>(e);
    templates.Register(e.name, [data, build](GameObject& root) { build(root, *data); });
  }
}

}  // namespace

void FieldChestTemplates::Register(platform::TemplateRegistry& templates) {
  std::string error;
  const std::optional<FieldChestsTable> table = FieldChestsTable::Load(FieldChestsTable::FILE, &error);
  if (!table) {
    platform::Log::Error("[FieldChestTemplates] " + error);
    return;
  }
  Register(templates, *table);
}

// All four lists fill one registry under the rows' own names, with no prefix for the kind, so a
// soul and a chest of the same name would claim the same entry.
void FieldChestTemplates::Register(platform::TemplateRegistry& templates, const FieldChestsTable& table) {
  RegisterEach(templates, table.souls, BuildSoul);
  RegisterEach(templates, table.slamWaves, BuildSlamWave);
  RegisterEach(templates, table.rewards, BuildReward);
  RegisterEach(templates, table.chests, BuildChest);
}

}  // namespace quorb
