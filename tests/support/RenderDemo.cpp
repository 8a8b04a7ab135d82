/*
 * Puts a fixed demo scene into the active scene and, separately, writes a UI bar with its label
 * into a draw list. The scene part makes a camera, a light, two built-in shapes, a generated mesh,
 * particles and text, and leaves them to the scene without keeping a pointer. The UI part touches
 * just the list it is given, so the two can run in either order, and neither draws anything
 * itself.
 */
#include "support/RenderDemo.h"

#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"

namespace quorb::testing {

using namespace platform;

void RenderDemo::BuildScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -20});
  Camera* c = cam->AddComponent<Camera>();
  c->backgroundColor = {0.1f, 0.1f, 0.15f, 1};

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Quat::Euler(30, -20, 0));
  Light* l = sun->AddComponent<Light>();
  l->type = Light::Type::Directional;
  l->intensity = 0.9f;

  GameObject* ball = GameObject::Create("Red ball");
  ball->transform()->SetLocalScale({3, 3, 3});
  auto* br = ball->AddComponent<MeshRenderer>();
  br->SetMesh(BuiltinMesh::Sphere);
  br->material()->SetColor(Color::Red());

  GameObject* box = GameObject::Create("Blue box");
  box->transform()->SetPosition({-4, 0, 0});
  box->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
  box->transform()->SetRotation(Quat::Euler(0, 30, 0));
  auto* xr = box->AddComponent<MeshRenderer>();
  xr->SetMesh(BuiltinMesh::Box);
  xr->material()->SetColor(Color::Blue());

  GameObject* tube = GameObject::Create("Tube");
  auto* mf = tube->AddComponent<MeshFilter>();
  // 41 points, 0.3 apart, from x = -6 to x = 6, with y swinging between about -6.2 and -3.8; i =
  // 20 gives (0, -5). The `<=` brings in the end point at x = 6.
  std::vector<Vec3> path;
  for (int i = 0; i <= 40; ++i) {
    const float x = -6 + 12.0f * static_cast<float>(i) / 40;
    path.push_back({x, -5 + std::sin(x * 0.8f) * 1.2f, 0});
  }
  MeshBuilder::Tube(mf->mesh, path, 0.35f, 10);
  auto* tr = tube->AddComponent<MeshRenderer>();
  tr->material()->SetColor({0.2f, 0.8f, 0.3f, 1});

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({4, 3, 0});
  sparks->transform()->SetRotation(Quat::Euler(-90, 0, 0));
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->main.startSpeed = {1, 3};
  ps->main.startLifetime = {0.5f, 1.5f};
  ps->main.startSize = {0.3f, 0.6f};
  ps->main.startColor = {Color{1, 0.6f, 0.1f, 1}, Color{1, 0.9f, 0.3f, 1}};
  ps->emission.rateOverTime = 40;

  GameObject* title = GameObject::Create("Title");
  title->transform()->SetPosition({0, 7, 0});
  auto* text = title->AddComponent<TextMesh>();
  text->text = "Quorb";
  text->characterSize = 2;
  text->color = Color::Yellow();
}

// Clearing first lets one list be refilled without piling up commands. A height of 1000 gives a
// bar 120 high at y = 880, counted down from the top, and a font size of 42.
void RenderDemo::FillUi(UiDrawList& list, int width, int height) {
  list.Clear();
  const float barH = static_cast<float>(height) * 0.12f;
  UiDrawCommand bar;
  bar.kind = UiDrawCommand::Kind::Rect;
  bar.rect = {0, static_cast<float>(height) - barH, static_cast<float>(width), barH};
  bar.color = {0.1f, 0.45f, 0.2f, 1};
  list.commands.push_back(bar);
  UiDrawCommand label;
  label.kind = UiDrawCommand::Kind::Text;
  label.rect = bar.rect;
  // Cyrillic, accented Greek and Latin share the line, so drawing it takes glyphs beyond ASCII.
  label.lines = {"Привет · Γειά · Hello"};
  label.fontSize = barH * 0.35f;
  label.color = Color::White();
  label.align = TextAlign::MiddleCenter;
  list.commands.push_back(label);
}

}  // namespace quorb::testing
