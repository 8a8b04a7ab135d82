#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderSurface.h"

namespace quorb::platform {

// An OpenGL 3.3 core context without any display (EGL on Mesa's surfaceless platform) that
// draws into a framebuffer of its own, for screenshots and tests. Creating it makes its
// context current on this thread and sets the Screen to its size.
//
//   std::string error;
//   auto target = OffscreenTarget::Create(540, 960, &error);  // nullptr + one line why
//   render.Init(&error); render.SetSurface(target.get());
//   for (int i = 0; i < frames; ++i) { engine.Frame(1.0f / 60); target->FinishFrame(); }
//   target->WritePng("out.png", &error);
class OffscreenTarget final : public RenderSurface {
 public:
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
  ~OffscreenTarget() override;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int pixelWidth() const override { return w; }
  int pixelHeight() const override { return h; }
  void BindForDrawing() override;
  void MakeCurrent();
  // Waits until the frame drawn so far is done. Nothing else ever waits for an offscreen frame
  // (no swap paces it), and Mesa's software renderer keeps queuing work without bound
  // meanwhile: a loop of frames calls this after each, so its memory does not grow with them.
  void FinishFrame();

  // Waits for drawing to finish and reads the picture: RGBA bytes, rows from the top.
  const std::vector<std::uint8_t>& ReadPixels();
  // One pixel of the last ReadPixels, x from the left and y from the top.
  Color PixelAt(int x, int y) const;
  // Reads the picture and writes it as a PNG (atomically: a failed write leaves no torn file).
  bool WritePng(const std::string& path, std::string* error);

  const std::string& glRenderer() const { return renderer; }

 private:
  OffscreenTarget() = default;

  void* display = nullptr;  // EGLDisplay
  void* context = nullptr;  // EGLContext
  unsigned framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels;  // rows from the top
  std::vector<std::uint8_t> scratch;
  std::string renderer;
};

}  // namespace quorb::platform
