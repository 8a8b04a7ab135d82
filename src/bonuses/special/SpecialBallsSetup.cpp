/*
 * Registers builder functions for the special balls, their effects and their controllers, and
 * makes the object that holds the level's counter. The pieces find each other by template name: a
 * controller names the ball it spawns, and a ball names the effect of its end. Small helpers build
 * the mesh parts, sparks and bursts that the builders combine. All of it is look and settings; the
 * behaviour sits in the components added to each root.
 */
#include "bonuses/special/SpecialBallsSetup.h"

#include <string>
#include <type_traits>

#include "bonuses/special/CoverBall.h"
#include "bonuses/special/GrowingBallsController.h"
#include "bonuses/special/GrowingLineBall.h"
#include "bonuses/special/SpecialBallsCounter.h"
#include "bonuses/special/SpecialBallsSpawner.h"
#include "bonuses/special/TeleportatingObject.h"
#include "bonuses/special/TeleportatingObjectController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "pool/PooledBurst.h"

namespace quorb {

using platform::BuiltinMesh;
using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::ParticleSystem;
using platform::Quat;
using platform::Vec3;

namespace {

constexpr int kSpecialBallPoolCount = 12;  // of each kind on the field at once, with room to spare

const Color kSlime{0.42f, 0.95f, 0.25f, 0.42f};
const Color kSlimeGlow{0.08f, 0.3f, 0.04f, 1};
const Color kDarkShell{0.16f, 0.0f, 0.28f, 0.62f};
const Color kDarkGlow{0.5f, 0.12f, 0.95f, 1};
const Color kGum{1.0f, 0.62f, 0.83f, 1};
const Color kGumGlow{0.3f, 0.12f, 0.22f, 1};
const Color kGlass{0.8f, 0.92f, 1.0f, 0.28f};
const Color kCork{0.55f, 0.36f, 0.2f, 1};

// A part of a look: a mesh under `parent` with a material of its own name.
platform::MeshRenderer* Part(GameObject& parent, const std::string& name, BuiltinMesh mesh, Vec3 position, Vec3 scale,
                             Color color, Material::BlendMode blend = Material::BlendMode::Opaque,
                             Color emission = Color{0, 0, 0, 1}, bool unlit = false) {
  // Sets place and scale but no rotation, so callers that need a turned part rotate it through the
  // returned renderer.
  GameObject* part = GameObject::Create(name);
  part->transform()->SetParent(parent.transform(), false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  auto* look = part->AddComponent<platform::MeshRenderer>();
  look->SetMesh(mesh);
  // The material is looked up by name, so parts of one name share it and the latest call's
  // settings hold for all of them. The two SlimeDrop parts and the PotionCrack parts therefore
  // pass equal values; a part that should look different needs a name of its own.
  Material* m = Material::Shared(name);
  m->SetColor(color);
  m->SetColor(Material::kEmissionColor, emission);
  m->blendMode = blend;
  // Transparent and additive parts get the same queue value; opaque ones keep the material's own.
  if (blend != Material::BlendMode::Opaque) m->renderQueue = 1;
  if (unlit) m->shader = Material::Shader::Unlit;
  look->SetSharedMaterial(m);
  return look;
}

// A faint glow of sparks around a ball, for as long as it is shown.
void Sparkle(GameObject& root, Color color, float rate, float radius) {
  GameObject* o = GameObject::Create("Sparkle");
  o->transform()->SetParent(root.transform(), false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->main.loop = true;
  p->main.startLifetime = {0.4f, 0.8f};
  p->main.startSpeed = {0.1f, 0.4f};
  p->main.startSize = {0.05f, 0.12f};
  p->main.startColor = color;
  // In world space, sparks already emitted stay where they are while the ball rolls on, which
  // leaves a short trail.
  p->main.simulationSpace = ParticleSystem::SimulationSpace::World;
  // At a rate of 14 and a life of at most 0.8 s about 11 sparks live at once, well below this cap;
  // a much higher rate would run into it.
  p->main.maxParticles = 24;
  p->emission.rateOverTime = rate;
  p->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  p->shape.radius = radius;
}

void Burst(GameObject& root, Color from, Color to, int count, float speed) {
  // The slowest spark has 0.4 of the given speed, so 2.5 gives 1 to 2.5. A spark born at the end
  // of the 0.12 s burst and living 0.7 s is gone at 0.82 s, before the effect is pooled at 0.9 s;
  // longer times need a later pooledAfter.
  PooledBurst{.duration = 0.12f, .lifetime = {0.35f, 0.7f}, .speed = {speed * 0.4f, speed}, .size = {0.12f, 0.3f},
              .color = from, .count = count, .shape = ParticleSystem::ShapeType::Sphere, .radius = 0.25f,
              .pooledAfter = 0.9f, .colorMax = to}
      .AddTo(root);
}

template <typename Controller>
void RegisterController(platform::TemplateRegistry& templates, const char* name, const char* ball,
                        const char* teleport = nullptr) {
  // The lambda keeps the bare pointers, not copies of the text, so both names must live as long as
  // the registry may call it. The constants in the header do.
  templates.Register(name, [ball, teleport](GameObject& root) {
    auto* c = root.AddComponent<Controller>();
    c->specialBallTemplate = ball;
    c->specialBallPoolCount = kSpecialBallPoolCount;
    // Compiled only for the teleporting controller, so the other controller types need no
    // teleportationTemplate member.
    if constexpr (std::is_same_v<Controller, TeleportatingObjectController>) c->teleportationTemplate = teleport;
  });
}

}  // namespace

const std::array<PotionBall::ballLiquidColor, 5>& SpecialBallsSetup::LiquidColors() {
  // Built once, on the first call, and shared by reference; the potion builder copies it into each
  // flask.
  static const std::array<PotionBall::ballLiquidColor, 5> kTable{{
      {BallColor::Red, {1.0f, 0.45f, 0.4f, 1}, {0.75f, 0.05f, 0.08f, 1}, {1.0f, 0.8f, 0.75f, 1}},
      {BallColor::Green, {0.55f, 1.0f, 0.45f, 1}, {0.1f, 0.6f, 0.12f, 1}, {0.85f, 1.0f, 0.8f, 1}},
      {BallColor::Blue, {0.45f, 0.7f, 1.0f, 1}, {0.06f, 0.2f, 0.8f, 1}, {0.8f, 0.9f, 1.0f, 1}},
      {BallColor::Yellow, {1.0f, 0.95f, 0.45f, 1}, {0.85f, 0.65f, 0.05f, 1}, {1.0f, 1.0f, 0.85f, 1}},
      {BallColor::Magenta, {1.0f, 0.5f, 1.0f, 1}, {0.6f, 0.08f, 0.65f, 1}, {1.0f, 0.85f, 1.0f, 1}},
  }};
  return kTable;
}

void SpecialBallsSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  // Slime: a glistening green coat over the small plain ball, with drops hanging from it.
  templates.Register(SLIME_BALL, [](GameObject& root) {
    Part(root, "SlimeCoat", BuiltinMesh::Sphere, Vec3::Zero(), Vec3::One() * 1.14f, kSlime,
         Material::BlendMode::Transparent, kSlimeGlow);
    // With a sphere one unit across, the coat ends at -0.57 and this drop reaches from -0.37 to
    // -0.67, so it is rooted in the coat and its tip hangs out below.
    Part(root, "SlimeDrop", BuiltinMesh::Sphere, {0.18f, -0.52f, -0.1f}, {0.2f, 0.3f, 0.2f}, kSlime,
         Material::BlendMode::Transparent, kSlimeGlow);
    Part(root, "SlimeDrop", BuiltinMesh::Sphere, {-0.22f, -0.47f, -0.12f}, {0.16f, 0.22f, 0.16f}, kSlime,
         Material::BlendMode::Transparent, kSlimeGlow);
    Part(root, "SlimeShine", BuiltinMesh::Sphere, {-0.22f, 0.26f, -0.42f}, Vec3::One() * 0.16f,
         Color{0.9f, 1.0f, 0.85f, 0.8f}, Material::BlendMode::Transparent, Color{0.5f, 0.6f, 0.45f, 1}, true);
    root.AddComponent<CoverBall>()->explosionTemplate = SLIME_SPLASH;
  });
  // Dark energy: a dark violet shell around the plain ball, a glowing ring and violet sparks.
  templates.Register(DARK_ENERGY_BALL, [](GameObject& root) {
    Part(root, "DarkShell", BuiltinMesh::Sphere, Vec3::Zero(), Vec3::One() * 1.1f, kDarkShell,
         Material::BlendMode::Transparent, kDarkGlow * 0.5f);
    // The cylinder is squashed to a thin disc 1.35 wide around a shell 1.1 wide, so a rim of 0.125
    // shows all round.
    platform::MeshRenderer* ring = Part(root, "DarkRing", BuiltinMesh::Cylinder, Vec3::Zero(), {1.35f, 0.025f, 1.35f},
                                        kDarkGlow, Material::BlendMode::Additive, kDarkGlow, true);
    ring->transform()->SetLocalRotation(Quat::Euler({70, 0, 20}));
    Sparkle(root, kDarkGlow, 14, 0.45f);
    root.AddComponent<TeleportatingObject>()->explosionTemplate = DARK_ENERGY_BURST;
  });
  // Bubble gum: a bright pink ball with a shine, and the strand to the gum ball behind it
  // (along the strand object's +z, one ball spacing long at full scale).
  templates.Register(BUBBLE_GUM_BALL, [](GameObject& root) {
    // The gum's body is a renderer on the root itself, not a child part as in the other kinds. It
    // is set up by hand because Part neither draws on the root nor sets glossiness.
    auto* body = root.AddComponent<platform::MeshRenderer>();
    body->SetMesh(BuiltinMesh::Sphere);
    Material* m = Material::Shared("BubbleGumBody");
    m->SetColor(kGum);
    m->SetColor(Material::kEmissionColor, kGumGlow);
    m->SetFloat(Material::kGlossiness, 0.9f);
    body->SetSharedMaterial(m);
    root.transform()->SetLocalScale(Vec3::One());
    Part(root, "GumShine", BuiltinMesh::Sphere, {-0.2f, 0.22f, -0.4f}, Vec3::One() * 0.18f, Color{1, 0.9f, 0.95f, 1},
         Material::BlendMode::Opaque, Color{0.6f, 0.5f, 0.55f, 1}, true);
    // The strand object is an empty pivot at the ball's centre, and the tube is its child. The
    // tube's centre is at z 0.5 and its half-length is 0.5, so it runs from 0 to 1 along +z.
    // Scaling the pivot in z thus moves only the far end, and the near end stays in the ball.
    GameObject* strand = GameObject::Create("SlimeConnector");
    strand->transform()->SetParent(root.transform(), false);
    platform::MeshRenderer* tube = Part(*strand, "GumStrand", BuiltinMesh::Cylinder, {0, 0, 0.5f}, {0.32f, 0.5f, 0.32f},
                                        kGum, Material::BlendMode::Opaque, kGumGlow);
    // A cylinder stands along y; this quarter turn about x lays it along the strand's z axis.
    tube->transform()->SetLocalRotation(Quat::Euler({90, 0, 0}));
    auto* gum = root.AddComponent<GrowingLineBall>();
    // The component gets the pivot and not the tube, so turning or stretching the strand leaves
    // the tube's own quarter turn alone.
    gum->slimeConnector = strand;
    gum->explosionTemplate = BUBBLE_GUM_POP;
  });
  // Potion: a glass flask with a cork, the liquid of the level's first colour and its foam,
  // and crack lines that show one by one.
  templates.Register(POTION_BALL, [](GameObject& root) {
    // Added before the parts because the crack loop below already fills its list.
    auto* potion = root.AddComponent<PotionBall>();
    platform::MeshRenderer* liquid =
        Part(root, "PotionLiquid", BuiltinMesh::Sphere, Vec3::Zero(), Vec3::One() * PotionBall::LIQUID_DIAMETER,
             Color{0.5f, 0.9f, 0.9f, 1});
    platform::MeshRenderer* foam = Part(root, "PotionFoam", BuiltinMesh::Cylinder, Vec3::Zero(), {0.6f, 0.03f, 0.6f},
                                        Color::White());
    Part(root, "PotionGlass", BuiltinMesh::Sphere, Vec3::Zero(), Vec3::One(), kGlass, Material::BlendMode::Transparent,
         Color{0.15f, 0.18f, 0.22f, 1});
    Part(root, "PotionNeck", BuiltinMesh::Cylinder, {0, 0.5f, 0}, {0.34f, 0.08f, 0.34f}, kGlass,
         Material::BlendMode::Transparent);
    Part(root, "PotionCork", BuiltinMesh::Cylinder, {0, 0.6f, 0}, {0.26f, 0.08f, 0.26f}, kCork);
    // Each place is about 0.5 from the centre, which is the surface of the one-unit glass: the
    // first gives the root of 0.0144 + 0.01 + 0.2209, about 0.495. A moved crack should keep that
    // distance, or it sinks into the flask or floats off it.
    const Vec3 crackAt[POTION_CRACKS] = {{-0.12f, 0.1f, -0.47f}, {0.16f, -0.12f, -0.46f}, {0.0f, -0.3f, -0.4f}};
    // Places and angles are paired by index. Raising POTION_CRACKS needs a new entry in both
    // arrays, since a missing angle would silently be zero.
    const float crackAngle[POTION_CRACKS] = {35, -50, 10};
    for (int i = 0; i < POTION_CRACKS; ++i) {
      platform::MeshRenderer* crack = Part(root, "PotionCrack", BuiltinMesh::Box, crackAt[i], {0.55f, 0.045f, 0.02f},
                                           Color::White(), Material::BlendMode::Opaque, Color{0.7f, 0.7f, 0.7f, 1}, true);
      // The turn is about z only, so the thin side of the box keeps facing along z and the line
      // just tilts across the glass.
      crack->transform()->SetLocalRotation(Quat::Euler({0, 0, crackAngle[i]}));
      // The list keeps the order of the arrays above, and holds the objects so that each crack can
      // be shown or hidden by itself.
      potion->cracks.push_back(crack->gameObject());
    }
    potion->currRenderer = liquid;
    potion->foam = foam->gameObject();
    // Each flask has its own copy of the table, so a change to one flask's colours does not reach
    // the others.
    potion->ballLiquidColors.assign(LiquidColors().begin(), LiquidColors().end());
    potion->ballCountBeforeDestroy = POTION_PORTIONS;
    potion->ballCracksBeforeDestroy = 2;
    // Full at the top of the flask, a finger's depth when nothing is added.
    potion->minFillValue = 0.95f;
    potion->maxFillValue = 0.3f;
    // SpecialBallsLinkAnswer gives a colour only for a living special ball with this flag; without
    // it the field would not count the flask's colour.
    potion->needAddColorToAvaliable = true;
    potion->explosionTemplate = POTION_BURST;
  });

  templates.Register(SLIME_SPLASH, [](GameObject& root) {
    // The coat's colour is rebuilt with alpha 1, because the 0.42 of the see-through coat would
    // make the splash faint.
    Burst(root, Color{kSlime.r, kSlime.g, kSlime.b, 1}, Color{0.75f, 1, 0.5f, 1}, 22, 2.5f);
  });
  templates.Register(DARK_ENERGY_BURST, [](GameObject& root) {
    Burst(root, kDarkGlow, Color{0.9f, 0.7f, 1, 1}, 26, 3.5f);
  });
  templates.Register(DARK_ENERGY_TELEPORT, [](GameObject& root) {
    // Slower and wider than the shared burst, so it is written out here. Its last spark ends by
    // 0.2 + 0.55 = 0.75 s, again before pooling at 0.8 s.
    PooledBurst{.duration = 0.2f, .lifetime = {0.3f, 0.55f}, .speed = {0.2f, 0.8f}, .size = {0.2f, 0.45f},
                .color = kDarkGlow, .count = 30, .shape = ParticleSystem::ShapeType::Sphere, .radius = 0.4f,
                .pooledAfter = 0.8f, .colorMax = Color{0.1f, 0.0f, 0.2f, 1}}
        .AddTo(root);
  });
  templates.Register(BUBBLE_GUM_POP, [](GameObject& root) { Burst(root, kGum, Color{1, 0.8f, 0.9f, 1}, 24, 4); });
  templates.Register(POTION_BURST, [](GameObject& root) {
    Burst(root, Color{0.85f, 0.95f, 1, 1}, Color{0.4f, 1, 0.9f, 1}, 40, 5);
  });

  // Slime and potion share the plain spawner and differ only in the ball they name; gum and dark
  // energy have controller types of their own.
  RegisterController<SpecialBallsSpawner>(templates, SLIME_SPAWNER, SLIME_BALL);
  RegisterController<GrowingBallsController>(templates, BUBBLE_GUM_CONTROLLER, BUBBLE_GUM_BALL);
  RegisterController<TeleportatingObjectController>(templates, DARK_ENERGY_CONTROLLER, DARK_ENERGY_BALL,
                                                    DARK_ENERGY_TELEPORT);
  RegisterController<SpecialBallsSpawner>(templates, POTION_SPAWNER, POTION_BALL);
}

SpecialBallsCounter* SpecialBallsSetup::Build(platform::Scene& scene) {
  GameObject* host = GameObject::Create("SpecialBalls", &scene);
  // The returned pointer is a convenience: the counter's static functions reach it through
  // Instance.
  return host->AddComponent<SpecialBallsCounter>();
}

}  // namespace quorb
