/*
 * Sets up an OpenGL context through EGL with no window behind it, draws into its own framebuffer
 * and hands the result back as bytes or a PNG. Creation runs as a chain of checks, each ending in
 * a one-line error, and the destructor undoes however much had been built. Drawing, finishing and
 * reading first make this context current if another one is. Pixels travel from the framebuffer to
 * a bottom-up scratch buffer, then to the top-down copy that single-pixel lookups and the PNG
 * encoder use.
 */
#include "platform/window/OffscreenTarget.h"

#include <dlfcn.h>
#include <stb_image_write.h>

#include <cstring>
#include <string_view>

#include "platform/render/GlLibrary.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Screen.h"

namespace quorb::platform {
namespace {

// Matches whole space-separated words, since one extension name can be the start of another.
// Looking for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image", the hit at 0 ends before '_'
// and is refused; the search resumes at 1 and accepts the hit at 19, which ends the list. A null
// list, which EGL returns when it can't answer the query, counts as not found.
bool HasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  std::string_view all(list);
  for (size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
  }
  return false;
}

// stb calls this with one piece of the encoded file at a time; `context` is the string that
// collects them.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<OffscreenTarget> {
    if (error) *error = "offscreen rendering unavailable: " + why;
    return nullptr;
  };
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    return fail("size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
  std::string loadError;
  if (!GlLibrary::Load(&loadError)) return fail(loadError);
  // epoxy aborts the process when it cannot load libEGL, so look for it first.
  if (void* lib = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_GLOBAL); !lib)
    return fail("libEGL.so.1 not found (install libegl1 and libegl-mesa0)");
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
    return fail("EGL lacks EGL_MESA_platform_surfaceless (install Mesa's libegl-mesa0)");

  std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
  t->w = width;
  t->h = height;
  EGLDisplay dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (dpy == EGL_NO_DISPLAY) return fail("no surfaceless EGL display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor)) return fail("eglInitialize failed (error " + std::to_string(eglGetError()) + ")");
  // Stored only once initialized, so the destructor terminates the display on every later failure
  // and does nothing on earlier ones.
  t->display = dpy;
  // EGL's default API is OpenGL ES; eglCreateContext below makes a context for whichever API is
  // bound.
  if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL cannot bind desktop OpenGL");
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                  EGL_DEPTH_SIZE, 24, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglChooseConfig(dpy, configAttribs, &config, 1, &configs) || configs < 1)
    return fail("no EGL config for RGBA8 with a depth buffer");
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttribs);
  if (ctx == EGL_NO_CONTEXT) return fail("no OpenGL 3.3 core context (EGL error " + std::to_string(eglGetError()) + ")");
  t->context = ctx;
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) return fail("cannot make the EGL context current");

  // With no EGL surface there is no default framebuffer to draw to, so color and depth-stencil go
  // to renderbuffers.
  glGenFramebuffers(1, &t->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
  glGenRenderbuffers(1, &t->colorBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, t->colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->colorBuffer);
  glGenRenderbuffers(1, &t->depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, t->depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depthBuffer);
  // Also catches a refused size: the renderbuffer then has no storage, which makes the framebuffer
  // incomplete.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return fail("framebuffer incomplete");
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  t->renderer = r ? r : "";
  // A context first made current without a surface starts with an empty viewport.
  glViewport(0, 0, width, height);
  // The picture is the screen the cameras and the UI lay themselves out on.
  Screen::SetSize(width, height);
  return t;
}

OffscreenTarget::~OffscreenTarget() {
  if (!display) return;
  if (context) {
    // GL names belong to a context, so deleting them while another is current would hit that one's
    // objects.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    // A context that is still current is only marked for deletion, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }
  eglTerminate(display);
  eglReleaseThread();
}

void OffscreenTarget::MakeCurrent() { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

void OffscreenTarget::BindForDrawing() {
  if (eglGetCurrentContext() != context) MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void OffscreenTarget::FinishFrame() {
  if (eglGetCurrentContext() != context) MakeCurrent();
  glFinish();
}

// The returned reference is to a member that the next call overwrites. For 540x960, a row is 2160
// bytes and the picture 2,073,600.
const std::vector<std::uint8_t>& OffscreenTarget::ReadPixels() {
  BindForDrawing();
  const size_t row = static_cast<size_t>(w) * 4;
  scratch.resize(row * static_cast<size_t>(h));
  pixels.resize(scratch.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
  // GL's rows run from the bottom.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * row], &scratch[static_cast<size_t>(h - 1 - y) * row], row);
  return pixels;
}

// Looks only at the stored copy, never the GPU; outside the picture, or before the first
// ReadPixels, it gives the clear color.
Color OffscreenTarget::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h || pixels.empty()) return Color::Clear();
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool OffscreenTarget::WritePng(const std::string& path, std::string* error) {
  ReadPixels();
  std::string png;
  stbi_flip_vertically_on_write(0);  // ReadPixels already put the top row first
  // Encoding goes to memory first, so a failure here leaves any existing file at `path` untouched.
  if (!stbi_write_png_to_func(AppendBytes, &png, w, h, 4, pixels.data(), w * 4)) {
    if (error) *error = "cannot encode PNG for " + path;
    return false;
  }
  // A picture costs nothing to make again: it does not wait for the disk.
  return AtomicFile::Write(path, png, error, AtomicFile::Durability::Unsynced);
}

}  // namespace quorb::platform
