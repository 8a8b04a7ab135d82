#pragma once

namespace quorb::platform {

// Where the renderer draws: a window's back buffer or an offscreen framebuffer. Its GL
// context must be current while the renderer runs.
class RenderSurface {
 public:
  virtual ~RenderSurface() = default;
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // Makes this surface's framebuffer the draw target.
  virtual void BindForDrawing() = 0;
};

}  // namespace quorb::platform
