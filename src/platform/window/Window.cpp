/*
 * Opens an SDL window with an OpenGL context, presents its frames and holds their rate. Open works
 * in a strict order: load both libraries, choose drivers, start SDL video, create the window, then
 * the context. From the moment the Window object exists, its destructor undoes whatever was
 * reached, so a later failure just returns. Frame pacing goes either to the display's sync or to
 * the pacer that Swap waits on.
 */
#include "platform/window/Window.h"

#include <cstdlib>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/render/GlLibrary.h"
#include "platform/ui/Screen.h"
#include "platform/window/SdlLibrary.h"

namespace quorb::platform {

namespace {

// Without WAYLAND_DISPLAY SDL still tries its Wayland driver, whose library then writes its own
// complaint to stderr (about XDG_RUNTIME_DIR) before SDL moves on; a run with no display should
// say so in one line of its own. Unless the user chose drivers, Wayland is left out then.
void SkipWaylandWithoutItsDisplay(const SdlLibrary& sdl) {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty WAYLAND_DISPLAY counts as unset, but SDL_VIDEODRIVER counts as the user's choice even
  // when empty.
  if ((wayland && *wayland) || std::getenv("SDL_VIDEODRIVER")) return;
  std::string drivers;
  // Keeps SDL's own order of preference: x11, wayland, dummy becomes "x11,dummy".
  for (int i = 0; i < sdl.GetNumVideoDrivers(); ++i) {
    const char* name = sdl.GetVideoDriver(i);
    if (!name || std::strcmp(name, "wayland") == 0) continue;
    if (!drivers.empty()) drivers += ",";
    drivers += name;
  }
  if (!drivers.empty()) sdl.SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<Window> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::string why;
  const SdlLibrary* sdl = SdlLibrary::Get(&why);
  if (!sdl) return fail("cannot open a window: " + why);
  if (!GlLibrary::Load(&why)) return fail("cannot draw in a window: " + why);
  // Must precede InitSubSystem, which reads the driver hint.
  SkipWaylandWithoutItsDisplay(*sdl);
  if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + sdl->GetError());
  // Created only after InitSubSystem succeeded, as the destructor calls QuitSubSystem
  // unconditionally. `sdl` is set at once because the destructor uses it without a null check.
  std::unique_ptr<Window> w(new Window());
  w->sdl = sdl;
  const char* driver = sdl->GetCurrentVideoDriver();
  w->driver = driver ? driver : "";
  // SDL lands on these drivers when it finds no display: a window there is never seen.
  if ((w->driver == "offscreen" || w->driver == "dummy") && !options.allowOffscreenDriver)
    return fail("no display: SDL found no screen to open a window on (video driver \"" + w->driver +
                "\"); use --screenshot or --headless");

  // SDL applies these attributes when the window and context are created, so they come first.
  sdl->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  sdl->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  sdl->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  sdl->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window = sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
  // The message copies SDL's error text before `w` is destroyed, so the clean-up calls cannot
  // change it.
  if (!w->window) return fail(std::string("cannot open a window: ") + sdl->GetError());
  w->context = sdl->GL_CreateContext(w->window);
  if (!w->context) return fail(std::string("no OpenGL 3.3 core context: ") + sdl->GetError());
  sdl->GL_MakeCurrent(w->window, w->context);
  // epoxy gives ten times the major version plus the minor, so 3.3 is 33. It asks the current
  // context, hence after GL_MakeCurrent.
  if (epoxy_gl_version() < 33) return fail("no OpenGL 3.3 core context: the driver offers only an older version");
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->renderer = r ? r : "";
  Log::Info("[Window] video driver " + w->driver + ", GL " + w->renderer);
  w->SetFramePacing(-1, 1);
  w->UpdateScreenSize();
  return w;
}

// Reverse order of creation: the context goes before its window, and both before video shuts down.
Window::~Window() {
  if (context) sdl->GL_DeleteContext(context);
  if (window) sdl->DestroyWindow(window);
  sdl->QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFramePacing(int targetFrameRate, int vSyncCount) {
  const int vsync = vSyncCount > 0 ? 1 : 0;
  // appliedVSync starts at -1, so the first call reaches SDL; later ones do so only on a change.
  if (vsync != appliedVSync) {
    appliedVSync = vsync;
    // The outcome is remembered for later calls. With (60, 1) the pacer gets 0 if sync works and
    // 60 if SDL refused it.
    swapIntervalWorks = sdl->GL_SetSwapInterval(vsync) == 0 || vsync == 0;
  }
  // Without a working vertical sync the cap is the only thing holding the rate.
  pacer.SetTarget(vsync && swapIntervalWorks ? 0 : targetFrameRate);
}

void Window::Swap() {
  sdl->GL_SwapWindow(window);
  pacer.Wait();
}

int Window::width() const {
  int w = 0, h = 0;
  sdl->GetWindowSize(window, &w, &h);
  return w;
}
int Window::height() const {
  int w = 0, h = 0;
  sdl->GetWindowSize(window, &w, &h);
  return h;
}
int Window::pixelWidth() const {
  int w = 0, h = 0;
  sdl->GL_GetDrawableSize(window, &w, &h);
  return w;
}
int Window::pixelHeight() const {
  int w = 0, h = 0;
  sdl->GL_GetDrawableSize(window, &w, &h);
  return h;
}

void Window::UpdateScreenSize() { Screen::SetSize(width(), height()); }

void Window::BindForDrawing() {
  // The framebuffer binding belongs to the current context, so this window's context must be
  // current first; framebuffer 0 is the window itself.
  sdl->GL_MakeCurrent(window, context);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace quorb::platform
