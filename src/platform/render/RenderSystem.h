#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/EngineSystem.h"

namespace quorb::platform {

class GlyphAtlas;
class RenderSurface;
class TextMeasurer;
struct UiDrawList;

// Draws the live scene components (cameras in depth order; background image, meshes and
// instanced spheres, sprites, lines, particles, text meshes) and then the UI draw list into
// the current surface, in OnRender. It needs a current OpenGL 3.3 core context from Init on;
// headless runs simply never add it (the components only hold data and upload lazily).
//
//   RenderSystem render;
//   if (!render.Init(&error)) ...;      // GL context current
//   render.SetSurface(&window);         // or an OffscreenTarget
//   render.SetUiDrawList(&uiList);      // filled by the UI each frame
//   engine.AddSystem(&render);          // engine.Frame() now draws
//
// Destroy it while its GL context is still current.
class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Compiles the shaders and makes the built-in meshes and textures. On failure returns false
  // with one line in `error`, and OnRender stays a no-op.
  bool Init(std::string* error);
  bool ready() const;

  void SetSurface(RenderSurface* surface);
  RenderSurface* surface() const;
  // The UI drawn over the scene each frame (not owned; nullptr = none).
  void SetUiDrawList(const UiDrawList* list);
  // The font for text meshes and the UI (not owned); GlyphAtlas::Default() unless set.
  void SetGlyphAtlas(const GlyphAtlas* atlas);
  const GlyphAtlas& glyphAtlas() const;
  const TextMeasurer& textMeasurer() const;

  // Light that reaches every lit surface from all sides.
  Color ambientLight{0.38f, 0.38f, 0.42f, 1};

  const RenderStats& stats() const;

  void OnRender() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace quorb::platform
