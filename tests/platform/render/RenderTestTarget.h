#pragma once
// One offscreen GL target and renderer for every offscreen test of a run: making an EGL
// context costs more than most tests. Tests skip, naming the reason, where there is no EGL.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/app/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/window/OffscreenTarget.h"

namespace quorb::platform::testing {

// Mesa unloads its DRI driver (swrast_dri.so) when the last display or window goes; the
// driver's own long-lived allocations then lose the only pointers LeakSanitizer could see
// and are reported as leaks from an unknown module. Marking the loaded driver NODELETE keeps
// it mapped until exit, so the leak check sees what the driver still holds.
inline void PinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        const size_t n = name ? std::strlen(name) : 0;
        if (n > 7 && std::strcmp(name + n - 7, "_dri.so") == 0) dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

class RenderTestTarget {
 public:
  static constexpr int kWidth = 270, kHeight = 480;

  static RenderTestTarget& Get() {
    static RenderTestTarget t;
    return t;
  }
  bool ok() const { return render != nullptr; }
  const std::string& error() const { return why; }
  OffscreenTarget& target() { return *offscreen; }
  RenderSystem& renderer() { return *render; }
  ~RenderTestTarget() {
    // The renderer frees GL objects: its context must be current (other tests may have made
    // another one current since).
    if (offscreen) offscreen->MakeCurrent();
    render.reset();
  }

 private:
  RenderTestTarget() {
    offscreen = OffscreenTarget::Create(kWidth, kHeight, &why);
    if (!offscreen) return;
    PinGlDriver();
    auto r = std::make_unique<RenderSystem>();
    if (r->Init(&why)) render = std::move(r);
  }
  std::unique_ptr<OffscreenTarget> offscreen;
  std::unique_ptr<RenderSystem> render;
  std::string why;
};

// A fresh engine drawing into the shared target.
class OffscreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderTestTarget& t = RenderTestTarget::Get();
    if (!t.ok()) GTEST_SKIP() << "no offscreen OpenGL here: " << t.error();
    std::string error;  // texts are drawn with the font of the assets folder
    ASSERT_TRUE(Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    Screen::SetSize(RenderTestTarget::kWidth, RenderTestTarget::kHeight);
    render = &t.renderer();
    target = &t.target();
    render->SetSurface(target);
    render->SetUiDrawList(nullptr);
    engine.AddSystem(render);
  }
  void TearDown() override {
    if (render) engine.RemoveSystem(render);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    target->ReadPixels();
  }
  // The pixel where the main camera sees a world point.
  Color At(Vec3 world) const {
    const Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return target->PixelAt(static_cast<int>(s.x), RenderTestTarget::kHeight - 1 - static_cast<int>(s.y));
  }
  Color AtPixel(int x, int yFromTop) const { return target->PixelAt(x, yFromTop); }

  Engine engine;
  RenderSystem* render = nullptr;
  OffscreenTarget* target = nullptr;
};

// Colour checks with a tolerance of a few steps of 1/255 and of lighting.
inline bool NearTol(Color a, Color b, float tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
inline bool Near(Color a, Color b) { return NearTol(a, b, 0.08f); }
inline bool Dominant(Color c, int channel) {
  const float v[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i)
    if (i != channel && v[i] > v[channel] * 0.5f) return false;
  return v[channel] > 0.3f;
}

}  // namespace quorb::platform::testing

namespace quorb::platform {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace quorb::platform
