// Defines the table before the names are mapped to it: the binding below names epoxy's own
// symbols.
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/app/LoadedOnce.h"
#include "platform/app/SharedLibrary.h"
#include "platform/render/GlLibrary.h"

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libepoxy.so.0";

// The entry points live in GlLibrary's own members, which the names map to: this only fills
// them, once.
struct EntryPoints {
  bool Load(std::string* error) {
    SharedLibrary lib;
    if (!lib.Open(kLibraryName, error)) return false;
    bool bound = lib.Bind(GlLibrary::gl_version, "epoxy_gl_version", error);
#define QUORB_GL_BIND(name) bound = bound && lib.Bind(GlLibrary::name##_at, "epoxy_" #name, error);
    QUORB_GL_FUNCTIONS(QUORB_GL_BIND)
    QUORB_EGL_FUNCTIONS(QUORB_GL_BIND)
#undef QUORB_GL_BIND
    if (!bound) lib.Close();
    return bound;
  }
};

}  // namespace

bool GlLibrary::Load(std::string* error) {
  static LoadedOnce<EntryPoints> once;
  return once.Get(error) != nullptr;
}

}  // namespace quorb::platform
