/*
 * Draws small scenes with the real renderer into an offscreen target and checks single pixels or
 * pixel counts. A test builds its objects, calls Frames, which runs the engine and then reads the
 * picture back, and samples it with At for a world point or AtPixel for a pixel counted from the
 * top left. Samples come from the last read-back, so a change to the scene can be seen only after
 * another Frames call. At projects through the main camera, so a scene needs one before it is
 * sampled that way.
 */
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "RenderTestTarget.h"
#include "platform/log/Log.h"
#include "platform/render/BackgroundImage.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"
#include "support/RenderDemo.h"

namespace quorb::platform {
namespace {

using testing::Dominant;
using testing::Near;
using testing::NearTol;
using testing::OffscreenFixture;
using quorb::testing::RenderDemo;
using testing::RenderTestTarget;

constexpr int W = RenderTestTarget::kWidth, H = RenderTestTarget::kHeight;
const Color kBackground{0.1f, 0.1f, 0.15f, 1};

// The process id in the name keeps test processes that run side by side from overwriting or
// deleting each other's files.
std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

class RenderOffscreenTest : public OffscreenFixture {
 protected:
  // A camera like the game's: at z = -20 looking along +z, black background, no lights
  // (the renderer's fallback light) unless a test adds some.
  Camera* MakeCamera(Color background = Color::Black()) {
    GameObject* go = GameObject::Create("Main Camera");
    // At() looks up Camera::main(), and this tag marks the camera for it.
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -20});
    Camera* c = go->AddComponent<Camera>();
    c->backgroundColor = background;
    return c;
  }
  // Returns the renderer so that a test can still change its material, layer or transform before
  // the next Frames call. The scale is uniform: a sphere of size 6 has radius 3, and a box of size
  // 2 has its front face 1 in front of its centre.
  MeshRenderer* MakeMesh(BuiltinMesh mesh, Vec3 at, float size, Color color) {
    GameObject* go = GameObject::Create("mesh");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({size, size, size});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->material()->SetColor(color);
    return r;
  }
};

TEST_F(RenderOffscreenTest, KnownSceneHasItsColoursInPlace) {
  RenderDemo::BuildScene();
  UiDrawList ui;
  RenderDemo::FillUi(ui, W, H);
  // The list is a local of this test while the renderer is shared by the whole run; the fixture's
  // SetUp sets the pointer back to null before the next test draws.
  render->SetUiDrawList(&ui);
  Frames(3);

  EXPECT_PRED2(Dominant, At({0, 0, 0}), 0) << "red sphere in the middle: " << ::testing::PrintToString(At({0, 0, 0}));
  EXPECT_PRED2(Dominant, At({-4, 0, 0}), 2) << "blue box on the left";
  EXPECT_PRED2(Dominant, At({0, -5, 0}), 1) << "green tube";
  EXPECT_PRED2(Near, AtPixel(3, 3), kBackground) << "background in the corner";
  EXPECT_PRED2(Near, AtPixel(3, H - 3), (Color{0.1f, 0.45f, 0.2f, 1})) << "UI bar at the bottom";
  // The UI text is white on the bar, and the title text mesh is yellow above the sphere.
  int white = 0, yellow = 0;
  // Counts near-white pixels in the bottom 50 rows, 430 to 479. A count over the area, unlike a
  // single sample, does not depend on where exactly a glyph's strokes fall.
  for (int y = H - 50; y < H; ++y)
    for (int x = 0; x < W; ++x) white += NearTol(AtPixel(x, y), Color::White(), 0.15f);
  // Searches a band of 41 rows around the title's projected height, over the full width.
  // WorldToScreenPoint measures y from the bottom and AtPixel from the top, hence H - 1 - y: a
  // screen y of 400 is row 79.
  for (int x = 0; x < W; ++x)
    for (int dy = -20; dy <= 20; ++dy) {
      const Vec3 s = Camera::main()->WorldToScreenPoint({0, 7, 0});
      yellow += NearTol(AtPixel(x, H - 1 - static_cast<int>(s.y) + dy), Color::Yellow(), 0.15f);
    }
  EXPECT_GT(white, 30);
  EXPECT_GT(yellow, 30);

  const std::string png = TempPath("known-scene.png");
  std::string error;
  ASSERT_TRUE(target->WritePng(png, &error)) << error;
  int w = 0, h = 0, n = 0;
  // The flip flag is global to stb_image, so it is set here: a value left by an earlier load would
  // turn the rows over.
  stbi_set_flip_vertically_on_load(0);
  unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, W);
  EXPECT_EQ(h, H);
  // The index is (240 * 270 + 135) * 4 = 259740, the red byte of the centre pixel, as four
  // channels were asked for.
  EXPECT_GT(data[(static_cast<size_t>(H / 2) * W + W / 2) * 4], 128) << "top row first in the file: red in the middle";
  stbi_image_free(data);
  std::remove(png.c_str());
}

TEST_F(RenderOffscreenTest, OnlyLiveRenderersAndMaskedLayersDraw) {
  Camera* cam = MakeCamera();
  MeshRenderer* ball = MakeMesh(BuiltinMesh::Sphere, {0, 0, 0}, 4, Color::Red());
  Frames(1);
  EXPECT_PRED2(Dominant, At({0, 0, 0}), 0);
  ball->SetEnabled(false);
  Frames(1);
  EXPECT_PRED2(Near, At({0, 0, 0}), Color::Black());
  // The ball is switched on again first, so that the black pixel below can come only from the
  // layer mask.
  ball->SetEnabled(true);
  ball->gameObject()->layer = 5;
  // Clears bit 5 and leaves the other layers visible.
  cam->cullingMask = ~(1u << 5);
  Frames(1);
  EXPECT_PRED2(Near, At({0, 0, 0}), Color::Black());
}

// Shows that instances with different opaque materials are batched by mesh, and that the shared
// sphere has a round outline.
TEST_F(RenderOffscreenTest, SpheresAreRoundAndDrawnTogether) {
  MakeCamera();
  Material red("red"), blue("blue");
  red.SetColor(Color::Red());
  blue.SetColor(Color::Blue());
  for (int i = 0; i < 400; ++i) {
    GameObject* go = GameObject::Create("ball");
    // Twenty columns from x = -6 to 5.4 and twenty rows from y = -8 to 7.2, all at z = 10, well
    // behind the big sphere.
    go->transform()->SetPosition({-6 + static_cast<float>(i % 20) * 0.6f, -8 + static_cast<float>(i / 20) * 0.8f, 10});
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(BuiltinMesh::Sphere);
    // Neighbours alternate between the two materials, so a batch that broke at each change of
    // material would need hundreds of draws.
    r->SetSharedMaterial(i % 2 ? &red : &blue);
  }
  MeshRenderer* big = MakeMesh(BuiltinMesh::Sphere, {0, 0, -5}, 6, Color::Green());
  big->SetSharedMaterial(&red);
  Frames(1);
  // The 400 small balls plus the big one.
  EXPECT_EQ(render->stats().instances, 401u);
  EXPECT_LE(render->stats().drawCalls, 2u) << "all spheres of opaque materials share one draw";
  // The big sphere's outline is a circle of radius 3: inside at 0.9 r on the diagonal, outside
  // at the corner of its bounding square.
  EXPECT_PRED2(Dominant, At({3 * 0.9f * 0.7071f, 3 * 0.9f * 0.7071f, -5}), 0);
  // The point is 2.85 out on both axes, about 4.03 from the centre and so outside the radius of 3.
  // The same line of sight reaches z = 10 at 2.85 * 30 / 15 = 5.7, just past the last column's
  // edge at 5.4 + 0.25, so no red ball behind can show there.
  EXPECT_FALSE(Dominant(At({3 * 0.95f, 3 * 0.95f, -5}), 0));
}

TEST_F(RenderOffscreenTest, EmissionTransparencyAndLights) {
  MakeCamera();
  MeshRenderer* glow = MakeMesh(BuiltinMesh::Box, {-3, 0, 0}, 2, Color::Black());
  // The base colour is black, so the green that is checked can come only from the emission.
  glow->material()->SetColor("_EmissionColor", Color::Green());
  MeshRenderer* back = MakeMesh(BuiltinMesh::Box, {3, 0, 2}, 3, Color::Red());
  back->material()->shader = Material::Shader::Unlit;
  // The quad at z = 0 stands in front of the red box, whose near face is at 2 - 1.5 = 0.5. With
  // alpha 0.5 the blend is half white plus half red: (1, 0.5, 0.5).
  MeshRenderer* glass = MakeMesh(BuiltinMesh::Quad, {3, 0, 0}, 3, Color{1, 1, 1, 0.5f});
  glass->material()->shader = Material::Shader::Unlit;
  glass->material()->blendMode = Material::BlendMode::Transparent;
  Frames(1);
  EXPECT_PRED2(Near, At({-3, 0, 0}), Color::Green());
  EXPECT_PRED2(Near, At({3, 0, 0}), (Color{1, 0.5f, 0.5f, 1})) << "half-white glass over red";

  // A lit white box: brighter under a point light next to it than with the light off.
  MeshRenderer* lit = MakeMesh(BuiltinMesh::Box, {0, 5, 0}, 2, Color::White());
  // Added only after the first checks, so those still ran without a light in the scene. The bulb
  // is 2 units in front of the lit face at z = -1, well inside its range of 10.
  GameObject* bulb = GameObject::Create("bulb");
  bulb->transform()->SetPosition({0, 5, -3});
  Light* l = bulb->AddComponent<Light>();
  l->range = 10;
  l->intensity = 2;
  Frames(1);
  const float on = At({0, 5, -1}).r;
  // The light is dimmed rather than removed, because a scene without lights gets the renderer's
  // fallback light.
  l->intensity = 0;
  Frames(1);
  EXPECT_GT(on, At({0, 5, -1}).r + 0.2f);
  (void)lit;
}

TEST_F(RenderOffscreenTest, BackFacesAreCulledAndMirroringKeepsFrontFaces) {
  MakeCamera();
  MeshRenderer* away = MakeMesh(BuiltinMesh::Quad, {-3, 0, 0}, 2, Color::Red());
  away->transform()->SetRotation(Quat::Euler(0, 180, 0));  // its front now faces away
  away->material()->shader = Material::Shader::Unlit;
  MeshRenderer* mirrored = MakeMesh(BuiltinMesh::Quad, {3, 0, 0}, 2, Color::Green());
  // One negative axis makes the scale's determinant negative (-2 * 2 * 2 = -8), which reverses the
  // winding of the triangles. The renderer has to allow for this or it would cull the visible
  // side.
  mirrored->transform()->SetLocalScale({-2, 2, 2});
  mirrored->material()->shader = Material::Shader::Unlit;
  // Closed built-in meshes are wound so that culling keeps their outside.
  MeshRenderer* box = MakeMesh(BuiltinMesh::Box, {0, 4, 0}, 2, Color::Blue());
  box->material()->shader = Material::Shader::Unlit;
  Frames(1);
  EXPECT_PRED2(Near, At({-3, 0, 0}), Color::Black()) << "back face culled";
  EXPECT_PRED2(Near, At({3, 0, 0}), Color::Green()) << "a mirrored front face is still a front face";
  EXPECT_PRED2(Near, At({0, 4, 0}), Color::Blue());
  // The same turned quad now shows its back, which proves that culling alone hid it before.
  away->material()->cullMode = Material::CullMode::Off;
  Frames(1);
  EXPECT_PRED2(Near, At({-3, 0, 0}), Color::Red());
}

TEST_F(RenderOffscreenTest, ChangedMeshDataIsUploadedAgain) {
  MakeCamera();
  GameObject* go = GameObject::Create("track");
  auto* filter = go->AddComponent<MeshFilter>();
  auto* r = go->AddComponent<MeshRenderer>();
  r->material()->SetColor(Color::Yellow());
  r->material()->shader = Material::Shader::Unlit;
  // Rebuilds the mesh in place as a 2 by 2 square around cx, made of two triangles that share the
  // diagonal from vertex 0 to vertex 2.
  auto square = [&](float cx) {
    MeshData& m = filter->mesh;
    m.Clear();
    m.positions = {{cx - 1, -1, 0}, {cx + 1, -1, 0}, {cx + 1, 1, 0}, {cx - 1, 1, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
  };
  r->material()->cullMode = Material::CullMode::Off;  // content of unknown winding
  square(-3);
  Frames(1);
  EXPECT_PRED2(Near, At({-3, 0, 0}), Color::Yellow());
  // The first square covered x from -4 to -2 and this one covers 2 to 4. The old place must turn
  // black as well, so the new data has to replace the old.
  square(3);
  Frames(1);
  EXPECT_PRED2(Near, At({3, 0, 0}), Color::Yellow());
  EXPECT_PRED2(Near, At({-3, 0, 0}), Color::Black());
  // Indices past the vertices are refused rather than read out of bounds.
  filter->mesh.indices = {0, 1, 7};
  // Assigning the indices does not touch the version, so it is raised by hand to mark the mesh as
  // changed. With four vertices the highest valid index is 3, and the bad 7 makes the whole mesh
  // vanish.
  ++filter->mesh.version;
  Frames(1);
  EXPECT_PRED2(Near, At({3, 0, 0}), Color::Black());
}

TEST_F(RenderOffscreenTest, TexturesLoadAndMissingOnesDrawWhiteWithOneWarning) {
  MakeCamera();
  // A square picture, red on the left and blue on the right, as the background: it covers the
  // portrait target by cropping its sides.
  const std::string png = TempPath("two-colours.png");
  unsigned char pixels[16 * 16 * 4] = {};
  for (int i = 0; i < 16 * 16; ++i) {
    // Columns 0 to 7 of each row get channel 0, red, and columns 8 to 15 get channel 2, blue.
    pixels[i * 4 + (i % 16 < 8 ? 0 : 2)] = 255;
    pixels[i * 4 + 3] = 255;
  }
  ASSERT_TRUE(stbi_write_png(png.c_str(), 16, 16, 4, pixels, 16 * 4));
  // Scaled to the target's height the square is 480 wide, so 105 pixels are cropped from each side
  // and the colour border stays at x = 135. The samples at x = 95 and 175 lie on either side of
  // it.
  GameObject::Create("bg")->AddComponent<BackgroundImage>()->sprite = png;
  GameObject* s = GameObject::Create("sprite");
  s->transform()->SetPosition({0, -5, 0});
  auto* sprite = s->AddComponent<SpriteRenderer>();
  sprite->sprite = "/nonexistent/sprite.png";
  sprite->size = {4, 4};
  int warnings = 0;
  // Counts only warnings that name the missing sprite, so other log lines cannot disturb the
  // count. Three frames are drawn to show that the warning is not repeated for each.
  Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("/nonexistent/sprite.png") != std::string_view::npos) ++warnings;
  });
  Frames(3);
  // The listener holds a reference to the local counter, so it must be removed before the test
  // returns.
  Log::SetListener(nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_PRED2(Near, At({0, -5, 0}), Color::White());
  EXPECT_PRED2(Dominant, AtPixel(W / 2 - 40, 20), 0) << "left half of the picture";
  EXPECT_PRED2(Dominant, AtPixel(W / 2 + 40, 20), 2) << "right half of the picture";
  std::remove(png.c_str());
}

TEST_F(RenderOffscreenTest, LinesParticlesAndTextMeshes) {
  MakeCamera();
  GameObject* lineObj = GameObject::Create("line");
  auto* line = lineObj->AddComponent<LineRenderer>();
  line->SetPositions({{-5, -8, 0}, {5, -8, 0}});
  line->SetWidth(1, 1);
  line->SetColors(Color::Magenta(), Color::Magenta());

  GameObject* fx = GameObject::Create("fx");
  // Kept inactive while it is set up, so that the system starts playing with these settings rather
  // than its defaults.
  fx->SetActive(false);
  fx->transform()->SetPosition({0, 6, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->main.startSpeed = 0;
  ps->main.startSize = 2;
  ps->main.startLifetime = 10;
  ps->emission.rateOverTime = 0;
  // Twenty particles at time 0. With no start speed they stay near one another, and their life of
  // 10 seconds far outlasts the two frames.
  ps->emission.bursts = {{0, 20}};
  fx->SetActive(true);

  GameObject* label = GameObject::Create("label");
  auto* text = label->AddComponent<TextMesh>();
  text->text = "HHHH";
  text->characterSize = 3;
  text->color = Color::Green();
  Frames(2);
  EXPECT_PRED2(Near, At({0, -8, 0}), Color::Magenta());
  EXPECT_GT(At({0, 6, 0}).r, 0.9f) << "stacked additive particles saturate";
  int green = 0;
  // The label sits at the origin, level with the camera, so row 240 cuts through the letters.
  // Counting over the row avoids relying on the position of one stroke.
  for (int x = 0; x < W; ++x) green += Dominant(AtPixel(x, H / 2), 1);
  EXPECT_GT(green, 10) << "the H strokes cross the middle row";
}

TEST_F(RenderOffscreenTest, UiFillRotationAndClip) {
  MakeCamera();
  UiDrawList ui;
  UiDrawCommand half;
  // UI rectangles are x, y, width and height from the top left. Half of 200 leaves x from 0 to 100
  // filled, so 50 is red and 150 is not.
  half.rect = {0, 0, 200, 100};
  half.color = Color::Red();
  half.fillAmount = 0.5f;
  ui.commands.push_back(half);
  UiDrawCommand clipped;
  clipped.rect = {0, 200, 270, 100};
  clipped.color = Color::Blue();
  // Only x from 50 to 100 of the 270 wide bar survives: 75 is inside and 20 is cut away.
  clipped.clip = {50, 200, 50, 100};
  ui.commands.push_back(clipped);
  UiDrawCommand turned;
  turned.rect = {100, 380, 60, 20};  // a flat bar turned upright
  turned.color = Color::Green();
  // The turn is about the centre (130, 390), so the bar then covers x 120 to 140 and y 360 to 420.
  // The sample at (130, 370) lies above the flat bar, and (105, 390) lies only within the flat
  // one.
  turned.rotationDegrees = 90;
  ui.commands.push_back(turned);
  render->SetUiDrawList(&ui);
  Frames(1);
  EXPECT_PRED2(Near, AtPixel(50, 50), Color::Red());
  EXPECT_PRED2(Near, AtPixel(150, 50), Color::Black()) << "fill amount keeps the left half";
  EXPECT_PRED2(Near, AtPixel(75, 250), Color::Blue());
  EXPECT_PRED2(Near, AtPixel(20, 250), Color::Black()) << "outside the clip";
  EXPECT_PRED2(Near, AtPixel(130, 370), Color::Green()) << "upright after the turn";
  EXPECT_PRED2(Near, AtPixel(105, 390), Color::Black());
}

TEST_F(RenderOffscreenTest, UiVerticalAndRadialFills) {
  MakeCamera();
  struct Case {
    UiRect rect;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float fill;
    std::vector<std::pair<int, int>> inside, outside;  // pixels from the top left
  };
  // The rectangles stand 10 pixels apart, so one frame draws them together and a sample sees only
  // its own case. In the 0.875 case the sweep ends at 315 degrees; (30, 93) is 10 left of and 37
  // above the centre, at about 345 degrees, and stays empty. A vertical fill of 0.3 from the
  // bottom covers 24 of 80 rows, 146 to 170, and the horizontal one from the right covers x 236 to
  // 260.
  const Case cases[] = {
      // A cooldown clock from twelve o'clock: a quarter is the top-right quadrant.
      {{0, 0, 80, 80}, FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {{60, 15}, {48, 36}}, {{20, 15}, {60, 60}, {20, 60}}},
      {{90, 0, 80, 80}, FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {{110, 15}}, {{150, 15}, {110, 60}}},
      // Half a sweep from the bottom, clockwise on screen, passes the left edge.
      {{180, 0, 80, 80}, FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {{195, 40}, {190, 8}}, {{245, 40}}},
      // Past three corners: only the wedge between the end and the start stays empty.
      {{0, 90, 80, 80}, FillMethod::Radial360, FillOrigin::Top, true, 0.875f, {{60, 110}, {60, 160}, {20, 160}, {5, 140}}, {{30, 93}}},
      {{90, 90, 80, 80}, FillMethod::Vertical, FillOrigin::Bottom, true, 0.3f, {{130, 165}}, {{130, 120}}},
      {{180, 90, 80, 80}, FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {{250, 130}}, {{200, 130}}},
  };
  UiDrawList ui;
  for (const Case& c : cases) {
    UiDrawCommand cmd;
    cmd.rect = c.rect;
    cmd.color = Color::Red();
    cmd.fillMethod = c.method;
    cmd.fillOrigin = c.origin;
    cmd.fillClockwise = c.clockwise;
    cmd.fillAmount = c.fill;
    ui.commands.push_back(cmd);
  }
  render->SetUiDrawList(&ui);
  Frames(1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (auto [x, y] : cases[i].inside) EXPECT_PRED2(Near, AtPixel(x, y), Color::Red()) << "case " << i << " at " << x << "," << y;
    for (auto [x, y] : cases[i].outside) EXPECT_PRED2(Near, AtPixel(x, y), Color::Black()) << "case " << i << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace quorb::platform
