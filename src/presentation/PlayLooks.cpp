#include "presentation/PlayLooks.h"

#include <array>

#include "core/BallColoredComponentsList.h"
#include "core/LevelTemplate.h"
#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TubeMesh.h"
#include "pool/PooledBurst.h"
#include "presentation/ColorBlindSymbol.h"
#include "presentation/LookAtCamera.h"
#include "presentation/RandomRotation.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Vec3;

namespace {

// [SECTION] Track

// The groove: tubes drawn from the inside (their near half culled), so only the far wall shows,
// behind the balls, lit as a channel. A dark bed the balls sit in, and behind it a lighter,
// wider wall that shows as the groove's edge. Eight sides and half-unit rings, as the plain tube
// had: software GL pays per triangle.
constexpr int kTubeSides = 8;
constexpr float kTubeRingSpacing = 0.5f;
constexpr float kRimRadius = 0.4f;
const Color kBedColor{0.2f, 0.23f, 0.32f, 1};
const Color kRimColor{0.62f, 0.66f, 0.76f, 1};
const Color kHoleColor{0.01f, 0.01f, 0.02f, 1};
const Color kHoleRimColor{0.62f, 0.7f, 0.85f, 1};

GameObject* Child(GameObject& parent, const char* name, Vec3 position = {}, Vec3 scale = Vec3::One()) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent.transform(), false);
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalScale(scale);
  return o;
}

Material* SharedLook(const std::string& name, Color color, Material::Shader shader = Material::Shader::Lit,
                     float gloss = 0.5f, Color emission = Color{0, 0, 0, 1}) {
  Material* m = Material::Shared(name);
  m->shader = shader;
  m->SetColor(color);
  m->SetFloat(Material::kGlossiness, gloss);
  m->SetColor(Material::kEmissionColor, emission);
  return m;
}

platform::MeshRenderer* Mesh(GameObject& o, platform::BuiltinMesh mesh, Material* look) {
  auto* r = o.AddComponent<platform::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(look);
  return r;
}

void Tube(GameObject& o, float radius, Color color, const char* material, float gloss, bool lit) {
  auto* tube = o.AddComponent<platform::TubeMesh>();
  tube->radius = radius;
  tube->color = color;
  tube->sides = kTubeSides;
  tube->ringSpacing = kTubeRingSpacing;
  tube->materialName = material;
  auto* look = o.AddComponent<platform::MeshRenderer>();
  look->SetMesh(&tube->mesh());
  Material* m = SharedLook(material, color, lit ? Material::Shader::Lit : Material::Shader::Unlit, gloss);
  m->cullMode = Material::CullMode::Front;
  look->SetSharedMaterial(m);
}

void BuildGroove(GameObject& root) {
  Tube(root, PlayLooks::GROOVE_RADIUS, kBedColor, "TrackGroove", 0.9f, true);
  GameObject* rim = Child(root, "TrackRim");
  // The edge is a flat colour: only its thin outer band shows, and unlit it costs a software
  // rasteriser far less per pixel.
  Tube(*rim, kRimRadius, kRimColor, "TrackRim", 0.6f, false);
}

// The hole the chain comes out of: a black mouth with a bright lip, turned to the viewer.
void BuildHole(GameObject& root) {
  auto* cursor = root.AddComponent<platform::PathCursor>();
  cursor->SetMode(platform::PathCursor::Mode::Percent);
  cursor->SetPercent(0);
  GameObject* facing = Child(root, "Facing");
  facing->AddComponent<LookAtCamera>();
  // The cylinder's axis is its local y: turned onto the viewing line it shows as a disc.
  GameObject* lip = Child(*facing, "HoleLip", {0, 0, 0.2f}, {1.0f, 0.05f, 1.0f});
  lip->transform()->SetLocalEulerAngles({90, 0, 0});
  Mesh(*lip, platform::BuiltinMesh::Cylinder, SharedLook("TrackHoleLip", kHoleRimColor, Material::Shader::Lit, 0.8f));
  GameObject* mouth = Child(*facing, "HoleMouth", {0, 0, 0.15f}, {0.78f, 0.05f, 0.78f});
  mouth->transform()->SetLocalEulerAngles({90, 0, 0});
  Mesh(*mouth, platform::BuiltinMesh::Cylinder, SharedLook("TrackHoleMouth", kHoleColor, Material::Shader::Unlit));
}

// [SECTION] Balls

struct Symbol {
  const char* colour;
  const char* sprite;
};
// One shape per colour, so that no two colours need telling apart by hue alone.
constexpr std::array<Symbol, 5> kSymbols{{{"Red", "sprites/symbol_red.png"},
                                          {"Green", "sprites/symbol_green.png"},
                                          {"Blue", "sprites/symbol_blue.png"},
                                          {"Yellow", "sprites/symbol_yellow.png"},
                                          {"Magenta", "sprites/symbol_magenta.png"}}};
constexpr float kSymbolSize = 0.62f;  // of the ball's diameter

const char* SymbolSprite(BallColor colour) {
  const std::string_view name = BallColorName(colour);
  for (const Symbol& s : kSymbols)
    if (name == s.colour) return s.sprite;
  return nullptr;
}

// A sprite kept on the ball's side that faces the viewer, whatever way the ball is turned.
platform::SpriteRenderer* FacingSprite(GameObject& root, const char* name, const char* sprite, float size) {
  GameObject* facing = Child(root, name);
  auto* face = facing->AddComponent<LookAtCamera>();
  GameObject* mark = Child(*facing, "Mark", {0, 0, -0.52f});
  auto* s = mark->AddComponent<platform::SpriteRenderer>();
  s->sprite = sprite;
  s->size = {size, size};
  s->sortingOrder = 5;
  face->onlyWhileShown = s;
  return s;
}

void BuildCommonBall(GameObject& root, const std::string& name, Color color, BallColor colour) {
  Mesh(root, platform::BuiltinMesh::Sphere, SharedLook(name, color));
  if (const char* sprite = SymbolSprite(colour)) {
    platform::SpriteRenderer* s = FacingSprite(root, "ColorBlindSymbol", sprite, kSymbolSize);
    s->gameObject()->AddComponent<ColorBlindSymbol>();
  }
}

// The final ball: gunmetal with a gold ring that turns about it and an end mark on its face,
// nothing like a colour the player could match.
const Color kFinalRing{1.0f, 0.75f, 0.2f, 1};
void BuildFinalBall(GameObject& root, const std::string& name, Color color) {
  Mesh(root, platform::BuiltinMesh::Sphere, SharedLook(name, color, Material::Shader::Lit, 1.0f));
  GameObject* pivot = Child(root, "RingPivot");
  pivot->AddComponent<RandomRotation>()->RotateSpeed = {0, 140, 0};
  GameObject* ring = Child(*pivot, "Ring", {}, {1.45f, 0.05f, 1.45f});
  ring->transform()->SetLocalEulerAngles({68, 0, 0});
  Mesh(*ring, platform::BuiltinMesh::Cylinder,
       SharedLook(name + "_Ring", kFinalRing, Material::Shader::Lit, 1.0f, Color{0.45f, 0.3f, 0.05f, 1}));
  FacingSprite(root, "EndMark", "sprites/final_mark.png", 0.7f);
}

// [SECTION] Bursts

// Sparks of the ball's colour, a white flash and a ring that spreads: every removal.
void BuildBurst(GameObject& root, Color colour) {
  const Color light{0.5f + 0.5f * colour.r, 0.5f + 0.5f * colour.g, 0.5f + 0.5f * colour.b, 1};
  platform::ParticleSystem* sparks =
      PooledBurst{.duration = 0.05f, .lifetime = {0.35f, 0.65f}, .speed = {2.0f, 5.0f}, .size = {0.16f, 0.3f},
                  .color = colour, .count = 14, .shape = platform::ParticleSystem::ShapeType::Sphere,
                  .radius = 0.2f, .pooledAfter = 0.8f, .colorMax = light}
          .AddTo(root);
  sparks->main.gravityModifier = 0.6f;
  GameObject* flash = Child(root, "Flash");
  auto* f = flash->AddComponent<platform::ParticleSystem>();
  f->main.duration = 0.05f;
  f->main.loop = false;
  f->main.startLifetime = {0.18f};
  f->main.startSpeed = {0};
  f->main.startSize = {1.3f};
  f->main.startColor = {Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.9f}};
  f->main.maxParticles = 2;
  f->emission.rateOverTime = 0;
  f->emission.bursts = {{0, 1}};
  f->shape.shapeType = platform::ParticleSystem::ShapeType::Point;
  f->overLifetime.sizeStart = 0.5f;
  f->overLifetime.colorEnd = Color{1, 1, 1, 0};
  GameObject* ring = Child(root, "Ring");
  auto* r = ring->AddComponent<platform::ParticleSystem>();
  r->main.duration = 0.05f;
  r->main.loop = false;
  r->main.startLifetime = {0.4f};
  r->main.startSpeed = {0};
  r->main.startSize = {1.6f};
  r->main.startColor = {light, light};
  r->main.maxParticles = 2;
  r->emission.rateOverTime = 0;
  r->emission.bursts = {{0, 1}};
  r->shape.shapeType = platform::ParticleSystem::ShapeType::Point;
  r->overLifetime.sizeStart = 0.3f;
  r->overLifetime.colorEnd = Color{1, 1, 1, 0};
  Material* ringLook = Material::Shared("BurstRing");
  ringLook->shader = Material::Shader::Unlit;
  ringLook->blendMode = Material::BlendMode::Additive;
  ringLook->SetTexture(Material::kMainTex, "sprites/ring.png");
  r->SetSharedMaterial(ringLook);
}

}  // namespace

std::string PlayLooks::BurstTemplate(std::string_view colourName) { return "BallBurst_" + std::string(colourName); }

void PlayLooks::Register(platform::TemplateRegistry& templates) {
  templates.Register("TrackTube", [](GameObject& root) { BuildGroove(root); });
  templates.Register(LevelTemplate::DEFAULT_SPLINE_START, [](GameObject& root) { BuildHole(root); });
}

void PlayLooks::RegisterBallLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table) {
  for (const BallColoredComponents& row : table.ballColoredComponents) {
    const std::string& name = row.ballVisualTemplate.Template;
    if (row.ballType == BallType::Common) {
      const Color color = row.lookColor;
      const BallColor colour = row.ballColor;
      if (!name.empty())
        templates.Register(name, [name, color, colour](GameObject& root) { BuildCommonBall(root, name, color, colour); });
      templates.Register(BurstTemplate(BallColorName(colour)), [color](GameObject& root) { BuildBurst(root, color); });
    } else if (row.ballType == BallType::Final && !name.empty()) {
      const Color color = row.lookColor;
      templates.Register(name, [name, color](GameObject& root) { BuildFinalBall(root, name, color); });
    }
  }
}

void PlayLooks::RegisterBallLooks(platform::TemplateRegistry& templates) {
  std::string error;
  std::optional<BallColoredComponentsList> table =
      BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  // The play field says what is wrong with the table; the plain looks stand in.
  if (table) RegisterBallLooks(templates, *table);
}

}  // namespace quorb
