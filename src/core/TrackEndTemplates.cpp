/*
 * Builds the head shown at a track's end and the red danger tube from code, with plain meshes and
 * materials shared by name. Register ties one builder to each template name, and a builder fills
 * the empty root it is handed. BuildHead assembles a tree of small parts through Part and Pivot,
 * calls BuildDangerTube on a child of its own root, and last hands pointers to the moving parts to
 * a SplineEndController. Eyes, orb, light, shards and burst sphere are built hidden or dark, so a
 * new head stands closed and whole.
 */
#include "core/TrackEndTemplates.h"

#include <cmath>
#include <string>

#include "core/DangerSplineShower.h"
#include "core/ports/EffectFaders.h"
#include "platform/events/Port.h"
#include "core/LevelTemplate.h"
#include "core/SplineEndController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TubeMesh.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

constexpr float kDangerTubeRadius = 0.32f;  // world units: the floor of the track's groove
constexpr int kDangerTubeSides = 8;
constexpr float kDangerTubeRingSpacing = 0.5f;
constexpr int kShardCount = 6;
// Applied once on the Body pivot, so the sizes and offsets beneath it are written unscaled: the
// head's 0.8 height comes out as 1.44.
constexpr float kHeadScale = 1.8f;
const Color kHeadColor{0.32f, 0.16f, 0.42f, 1.0f};
const Color kJawColor{0.45f, 0.22f, 0.55f, 1.0f};
const Color kEyeColor{1.0f, 0.85f, 0.2f, 1.0f};
const Color kOrbColor{1.0f, 0.55f, 0.15f, 1.0f};
// Serves both as the material's colour and as the shown end of the fade, so its alpha of 0.7 is
// the tube's strongest look.
const Color kDangerColor{1.0f, 0.12f, 0.08f, 0.7f};

// The material is looked up by name, so setting a colour here changes it for everything that uses
// that name. The default black emission means no glow.
platform::Material* SharedLook(const char* name, Color color, Color emission = Color{0, 0, 0, 1}) {
  platform::Material* m = platform::Material::Shared(name);
  m->SetColor(color);
  m->SetColor(platform::Material::kEmissionColor, emission);
  return m;
}

// Position and scale are relative to the parent, whose own scale multiplies them. With
// BuiltinMesh::None no renderer is added and the look is ignored, which is how Pivot passes a null
// material.
GameObject* Part(GameObject& parent, std::string name, Vec3 localPosition, Vec3 localScale,
                 platform::BuiltinMesh mesh, platform::Material* look) {
  GameObject* part = GameObject::Create(std::move(name));
  part->transform()->SetParent(parent.transform(), false);
  part->transform()->SetLocalPosition(localPosition);
  part->transform()->SetLocalScale(localScale);
  if (mesh != platform::BuiltinMesh::None) {
    auto* r = part->AddComponent<platform::MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(look);
  }
  return part;
}

// An empty joint at unit scale: turning it swings its children around its origin instead of around
// their own centres.
GameObject* Pivot(GameObject& parent, std::string name, Vec3 localPosition, Vec3 localEuler = {}) {
  GameObject* pivot = Part(parent, std::move(name), localPosition, Vec3::One(), platform::BuiltinMesh::None, nullptr);
  pivot->transform()->SetLocalEulerAngles(localEuler);
  return pivot;
}

}  // namespace

void TrackEndTemplates::Register(platform::TemplateRegistry& templates) {
  templates.Register(LevelTemplate::DEFAULT_SPLINE_END, [](GameObject& root) { BuildHead(root); });
  // Registered under its own name as well, so a tube can be made without a head.
  templates.Register(DANGER_TUBE, [](GameObject& root) { BuildDangerTube(root); });
}

void TrackEndTemplates::BuildDangerTube(GameObject& root) {
  auto* tube = root.AddComponent<platform::TubeMesh>();
  tube->radius = kDangerTubeRadius;
  tube->sides = kDangerTubeSides;
  tube->ringSpacing = kDangerTubeRingSpacing;
  tube->color = kDangerColor;
  tube->materialName = "DangerTube";
  auto* look = root.AddComponent<platform::MeshRenderer>();
  // The renderer draws the mesh that the TubeMesh component owns, so the two have to live together
  // on this root.
  look->SetMesh(&tube->mesh());
  platform::Material* material = platform::Material::Shared("DangerTube");
  material->SetColor(kDangerColor);
  material->blendMode = platform::Material::BlendMode::Transparent;
  // Its far half only, behind the balls: the groove's floor glows red, the balls stay clear.
  material->cullMode = platform::Material::CullMode::Front;
  look->SetSharedMaterial(material);
  auto* shower = root.AddComponent<DangerSplineShower>();
  // The port may answer with no fader; the tube then keeps the full danger colour set above, and
  // users of the shower's fader must expect null.
  shower->fader = platform::Port<EffectFaders>::Get().AddColorFader(root, *look, kDangerColor,
                                                                     DangerSplineShower::FADE_TIME);
}

// The cursor turns the head's +z along the track, so the mouth opens towards −z, where the
// chain comes from. Claws rotate about their local x; the lower one is turned upside down so
// that the same positive angle opens it downwards.
void TrackEndTemplates::BuildHead(GameObject& root) {
  auto* cursor = root.AddComponent<platform::PathCursor>();
  cursor->SetMode(platform::PathCursor::Mode::Percent);
  // Percent runs from 0 to 1, so 1 pins the head to the very end of the track.
  cursor->SetPercent(1);

  platform::Material* headLook = SharedLook("DragonHead", kHeadColor);
  platform::Material* jawLook = SharedLook("DragonJaw", kJawColor);
  platform::Material* eyeLook = SharedLook("DragonEye", kEyeColor, kEyeColor);
  platform::Material* orbLook = SharedLook("DragonOrb", kOrbColor, kOrbColor);

  // The head's parts, sized to stand out at the track end; the danger tube stays outside.
  GameObject* body = Pivot(root, "Body", Vec3{});
  body->transform()->SetLocalScale(Vec3::One() * kHeadScale);
  GameObject* head = Part(*body, "DragonHeadMesh", Vec3{0, 0, 0.35f}, Vec3{0.9f, 0.8f, 0.8f},
                          platform::BuiltinMesh::Sphere, headLook);
  // Shots can strike the head: a collider with no body follows it and pushes nothing, the unit
  // sphere's radius scaled with the mesh (by its widest axis). It goes with the mesh when the
  // head bursts.
  head->tag = DRAGON_TAG;
  head->AddComponent<platform::SphereCollider>();

  std::vector<platform::Transform*> claws;
  // The claws hang from the head mesh, not from Body, so they take on its scale and disappear with
  // it when it is switched off.
  GameObject* upper = Pivot(*head, "ClawUpper", Vec3{0, 0.12f, -0.3f});
  Part(*upper, "Jaw", Vec3{0, 0.06f, -0.3f}, Vec3{0.7f, 0.14f, 0.65f}, platform::BuiltinMesh::Box, jawLook);
  claws.push_back(upper->transform());
  // The half turn about z carries the jaw's offset of 0.06 to -0.06, so it sits 0.18 below the
  // head's centre, mirroring the upper jaw's 0.18 above.
  GameObject* lower = Pivot(*head, "ClawLower", Vec3{0, -0.12f, -0.3f}, Vec3{0, 0, 180});
  Part(*lower, "Jaw", Vec3{0, 0.06f, -0.3f}, Vec3{0.6f, 0.12f, 0.6f}, platform::BuiltinMesh::Box, jawLook);
  claws.push_back(lower->transform());

  std::vector<platform::Transform*> eyes;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = Part(*body, side < 0 ? "EyeLeft" : "EyeRight", Vec3{0.22f * side, 0.3f, 0.05f},
                           Vec3::One() * 0.14f, platform::BuiltinMesh::Sphere, eyeLook);
    // The eyes belong to Body and start switched off; they are shown and hidden separately from
    // the head mesh.
    eye->SetActive(false);
    eyes.push_back(eye->transform());
  }

  GameObject* mouth = Pivot(*body, "Mouth", Vec3{0, 0, -0.05f});
  // Shrinks the unit of the orb's scale: an orb scale of 3 measures 0.36 within Body.
  mouth->transform()->SetLocalScale(Vec3::One() * 0.12f);
  // Zero scale keeps the orb invisible although its object is active.
  GameObject* orb = Part(*mouth, "GlowingOrb", Vec3{}, Vec3::Zero(), platform::BuiltinMesh::Sphere, orbLook);
  auto* light = orb->AddComponent<platform::Light>();
  light->type = platform::Light::Type::Point;
  light->color = kOrbColor;
  light->range = 1.5f;
  light->intensity = 0;
  light->SetEnabled(false);

  // The broken head: pieces around the head's middle, at rest until the head bursts.
  GameObject* broken = Pivot(*body, "Shards", Vec3{0, 0, 0.35f});
  std::vector<platform::Rigidbody*> shards;
  for (int i = 0; i < kShardCount; ++i) {
    // Spreads the pieces evenly on a circle of radius 0.35: with six of them, piece 1 stands at 60
    // degrees, about (0.175, 0.303).
    const float a = 6.2831853f * static_cast<float>(i) / kShardCount;
    GameObject* shard = Part(*broken, "Shard" + std::to_string(i), Vec3{0.35f * std::cos(a), 0.35f * std::sin(a), 0},
                             Vec3{0.28f, 0.24f, 0.5f}, platform::BuiltinMesh::Box, headLook);
    shard->AddComponent<platform::BoxCollider>();
    // Within this loop `body` is the shard's rigidbody and hides the outer Body object.
    auto* body = shard->AddComponent<platform::Rigidbody>();
    // Kinematic bodies ignore forces and gravity, so this must be turned off before a shard can
    // fly.
    body->SetIsKinematic(true);
    shard->SetActive(false);
    shards.push_back(body);
  }

  GameObject* particles = Part(*body, "EndParticles", Vec3{0, 0, 0.35f}, Vec3::One() * 1.4f,
                               platform::BuiltinMesh::Sphere, SharedLook("DragonBurst", Color{1, 0.7f, 0.3f, 0.35f},
                                                                          Color{1, 0.6f, 0.2f, 1}));
  // Part added the renderer because a mesh was given, so the lookup finds one. Without transparent
  // blending the colour's 0.35 alpha would not show.
  particles->GetComponent<platform::MeshRenderer>()->sharedMaterial()->blendMode =
      platform::Material::BlendMode::Transparent;
  particles->SetActive(false);

  GameObject* danger = GameObject::Create(DANGER_TUBE);
  // Parented to the root, not to Body, so the head's 1.8 scale does not widen the tube beyond the
  // groove.
  danger->transform()->SetParent(root.transform(), false);
  BuildDangerTube(*danger);

  // `head_` is the controller, while `head` is the mesh object. The pointers handed over refer to
  // objects below this root.
  auto* head_ = root.AddComponent<SplineEndController>();
  head_->claws = claws;
  head_->eyes = eyes;
  head_->glowingOrbTransf = orb->transform();
  head_->light = light;
  head_->dragonHeadMesh = head;
  head_->shards = shards;
  head_->endParticles = particles;
}

}  // namespace quorb
