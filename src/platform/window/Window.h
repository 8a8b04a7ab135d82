#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/RenderSurface.h"
#include "platform/window/FramePacer.h"
#include "platform/window/SdlLibrary.h"
#include "platform/window/WindowOptions.h"

namespace quorb::platform {

// The game's window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy),
// vertical sync and a frame-rate cap. One per process.
//
//   std::string error;
//   auto window = Window::Open(options, &error);   // nullptr + one line, e.g. "no display: ..."
//   while (running) {
//     window->PollEvents([&](const SDL_Event& e) { if (e.type == SDL_QUIT) running = false; ... });
//     window->SetFramePacing(Time::targetFrameRate(), Time::vSyncCount());
//     engine.Frame(dt);                             // the RenderSystem draws into the window
//     window->Swap();                               // present, then wait out the frame cap
//   }
class Window final : public RenderSurface {
 public:
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands every pending SDL event to `onEvent` (any callable taking const SDL_Event&). Size
  // changes also update the Screen before the call-back sees them.
  template <typename F>
  void PollEvents(F&& onEvent) {
    SDL_Event e;
    while (sdl->PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
      onEvent(static_cast<const SDL_Event&>(e));
    }
  }

  // vSyncCount > 0 syncs to the display (the cap is then ignored, as the display sets the
  // pace); 0 turns sync off and targetFrameRate > 0 caps the rate by sleeping. Cheap to call
  // every frame.
  void SetFramePacing(int targetFrameRate, int vSyncCount);
  // Presents the frame, then sleeps if a cap is in force.
  void Swap();

  int width() const;   // window points
  int height() const;
  int pixelWidth() const override;   // drawable pixels (differs from points on HiDPI screens)
  int pixelHeight() const override;
  void BindForDrawing() override;

  // Copies the window's size in points to the Screen (Open and PollEvents do this).
  void UpdateScreenSize();

  const std::string& videoDriver() const { return driver; }
  const std::string& glRenderer() const { return renderer; }
  SDL_Window* sdlWindow() const { return window; }

 private:
  Window() = default;

  const SdlLibrary* sdl = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string driver, renderer;
  FramePacer pacer;
  int appliedVSync = -1;
  bool swapIntervalWorks = true;
};

}  // namespace quorb::platform
