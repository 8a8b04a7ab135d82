#include "presentation/GunModel.h"

#include "core/GameManager.h"
#include "core/ports/LevelInPlay.h"
#include "levels/GameMode.h"
#include "platform/events/Port.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorb {

using platform::BuiltinMesh;
using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Vec3;

namespace {

const Color kMetal{0.55f, 0.6f, 0.7f, 1};
const Color kDarkMetal{0.16f, 0.18f, 0.25f, 1};
const Color kTrim{0.95f, 0.75f, 0.3f, 1};
const Color kGlow{0.35f, 0.8f, 1.0f, 1};

Material* Look(const char* name, Color color, float gloss, Color emission = Color{0, 0, 0, 1}) {
  Material* m = Material::Shared(name);
  m->SetColor(color);
  m->SetFloat(Material::kGlossiness, gloss);
  m->SetColor(Material::kEmissionColor, emission);
  return m;
}

// The gun's body is scaled (0.5, 1.1, 0.5) for the plain box it drew: parts are placed in the
// gun's own units and divided by that scale here.
constexpr Vec3 kBodyScale{0.5f, 1.1f, 0.5f};
constexpr Vec3 kBodyOffset{0, 0.2f, 0};

GameObject* Part(GameObject& parent, const char* name, BuiltinMesh mesh, Material* look, Vec3 gunPosition, Vec3 gunScale,
                 Vec3 euler = {}) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent.transform(), false);
  o->transform()->SetLocalPosition({gunPosition.x, gunPosition.y, gunPosition.z});
  o->transform()->SetLocalScale(gunScale);
  o->transform()->SetLocalEulerAngles(euler);
  if (mesh != BuiltinMesh::None) {
    auto* r = o->AddComponent<platform::MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(look);
  }
  return o;
}

// A holder under the body that undoes the body's scale and offset, so parts use gun units.
GameObject* Holder(GameObject& body, const char* name) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(body.transform(), false);
  o->transform()->SetLocalPosition({-kBodyOffset.x / kBodyScale.x, -kBodyOffset.y / kBodyScale.y, 0});
  o->transform()->SetLocalScale({1 / kBodyScale.x, 1 / kBodyScale.y, 1 / kBodyScale.z});
  return o;
}

// Classic: a round base facing the viewer, a dome on it, a barrel up to the muzzle with a cup
// the current ball sits in, two fins, and a lit socket on the dome where the next ball rides.
void BuildTurret(GameObject& t) {
  Material* metal = Look("GunMetal", kMetal, 0.9f);
  Material* dark = Look("GunDark", kDarkMetal, 0.6f);
  Material* trim = Look("GunTrim", kTrim, 1.0f, Color{0.25f, 0.17f, 0.02f, 1});
  Material* glow = Look("GunGlow", kGlow, 0.2f, Color{0.2f, 0.45f, 0.6f, 1});
  Part(t, "Base", BuiltinMesh::Cylinder, dark, {0, 0, 0.3f}, {1.7f, 0.12f, 1.7f}, {90, 0, 0});
  Part(t, "BaseTrim", BuiltinMesh::Cylinder, trim, {0, 0, 0.34f}, {1.85f, 0.06f, 1.85f}, {90, 0, 0});
  Part(t, "Dome", BuiltinMesh::Sphere, metal, {0, 0, 0}, {1.15f, 1.15f, 0.8f});
  Part(t, "Barrel", BuiltinMesh::Cylinder, metal, {0, 0.55f, -0.1f}, {0.42f, 0.32f, 0.42f});
  Part(t, "BarrelBand", BuiltinMesh::Cylinder, trim, {0, 0.72f, -0.1f}, {0.5f, 0.05f, 0.5f});
  Part(t, "Cup", BuiltinMesh::Cylinder, dark, {0, 0.8f, -0.1f}, {0.72f, 0.06f, 0.72f});
  for (float side : {-1.0f, 1.0f}) {
    Part(t, side < 0 ? "FinLeft" : "FinRight", BuiltinMesh::Box, dark, {0.62f * side, -0.25f, 0},
         {0.28f, 0.7f, 0.3f}, {0, 0, -25 * side});
    Part(t, side < 0 ? "LampLeft" : "LampRight", BuiltinMesh::Sphere, glow, {0.45f * side, -0.5f, -0.35f},
         Vec3::One() * 0.16f);
  }
  Part(t, "Socket", BuiltinMesh::Cylinder, glow, {0, -0.05f, -0.5f}, {0.62f, 0.04f, 0.62f}, {90, 0, 0});
}

// NewOrder: a low sled on two runners with a rail under it, an upright launcher holding the
// current ball, and a cradle at its front for the next ball.
void BuildSled(GameObject& s) {
  Material* metal = Look("GunMetal", kMetal, 0.9f);
  Material* dark = Look("GunDark", kDarkMetal, 0.6f);
  Material* trim = Look("GunTrim", kTrim, 1.0f, Color{0.25f, 0.17f, 0.02f, 1});
  Material* glow = Look("GunGlow", kGlow, 0.2f, Color{0.2f, 0.45f, 0.6f, 1});
  Part(s, "Deck", BuiltinMesh::Box, dark, {0, -0.35f, 0}, {1.9f, 0.38f, 0.8f});
  Part(s, "DeckTrim", BuiltinMesh::Box, trim, {0, -0.2f, -0.42f}, {1.95f, 0.08f, 0.06f});
  for (float side : {-1.0f, 1.0f}) {
    Part(s, side < 0 ? "RunnerLeft" : "RunnerRight", BuiltinMesh::Sphere, metal, {0.8f * side, -0.58f, 0},
         {0.55f, 0.3f, 0.5f});
    Part(s, side < 0 ? "LampLeft" : "LampRight", BuiltinMesh::Sphere, glow, {0.8f * side, -0.35f, -0.42f},
         Vec3::One() * 0.15f);
  }
  Part(s, "Launcher", BuiltinMesh::Cylinder, metal, {0, 0.3f, 0}, {0.5f, 0.45f, 0.5f});
  Part(s, "LauncherBand", BuiltinMesh::Cylinder, trim, {0, 0.62f, 0}, {0.56f, 0.05f, 0.56f});
  Part(s, "Cup", BuiltinMesh::Cylinder, dark, {0, 0.76f, 0}, {0.74f, 0.06f, 0.74f});
  Part(s, "Cradle", BuiltinMesh::Cylinder, glow, {0, -0.2f, -0.42f}, {0.6f, 0.04f, 0.6f}, {90, 0, 0});
}

}  // namespace

GunModel* GunModel::Build(GameObject& body, platform::Transform* nextBall) {
  // The plain box gives way to the models.
  if (auto* box = body.GetComponent<platform::MeshRenderer>()) box->SetEnabled(false);
  const bool active = body.activeSelf();
  body.SetActive(false);
  GameObject* turret = Holder(body, "Turret");
  BuildTurret(*turret);
  GameObject* sled = Holder(body, "Sled");
  BuildSled(*sled);
  sled->SetActive(false);
  auto* model = body.AddComponent<GunModel>();
  model->turret = turret;
  model->sled = sled;
  model->nextBall = nextBall;
  body.SetActive(active);
  return model;
}

void GunModel::OnEnable() {
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &GunModel::OnGameStateChanged);
  ShowForLevel();
}

void GunModel::OnDisable() { stateSubscription.Unsubscribe(); }

void GunModel::OnGameStateChanged(GameState, GameState next) {
  if (next == GameState::LevelStarting || next == GameState::Loading) ShowForLevel();
}

void GunModel::ShowForLevel() {
  const bool classic = platform::Port<LevelInPlay>::Get().CurrentGameMode() == GameMode::Classic;
  if (turret) turret->SetActive(classic);
  if (sled) sled->SetActive(!classic);
  if (nextBall) nextBall->SetLocalPosition(classic ? TURRET_NEXT_BALL : SLED_NEXT_BALL);
}

}  // namespace quorb
