#include "platform/window/SdlLibrary.h"

#include <dlfcn.h>

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

struct Loaded {
  SdlLibrary* library = nullptr;
  std::string error;
  bool tried = false;
};

Loaded& State() {
  static Loaded state;
  return state;
}

template <typename F>
bool Bind(void* handle, F& slot, const char* name, std::string* error) {
  slot = reinterpret_cast<F>(::dlsym(handle, name));
  if (!slot && error) *error = std::string(kLibraryName) + " lacks " + name;
  return slot != nullptr;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get(std::string* error) {
  Loaded& s = State();
  if (!s.tried) {
    s.tried = true;
    // Loaded once for the life of the process, as a linked library would be.
    static SdlLibrary library;
    if (library.Load(&s.error)) s.library = &library;
  }
  if (!s.library && error) *error = s.error;
  return s.library;
}

const SdlLibrary* SdlLibrary::IfLoaded() { return State().library; }

bool SdlLibrary::Load(std::string* error) {
  void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    *error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
    return false;
  }
  const bool bound = Bind(handle, InitSubSystem, "SDL_InitSubSystem", error) &&
                     Bind(handle, QuitSubSystem, "SDL_QuitSubSystem", error) &&
                     Bind(handle, WasInit, "SDL_WasInit", error) && Bind(handle, GetError, "SDL_GetError", error) &&
                     Bind(handle, GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver", error) &&
                     Bind(handle, GetNumVideoDrivers, "SDL_GetNumVideoDrivers", error) &&
                     Bind(handle, GetVideoDriver, "SDL_GetVideoDriver", error) &&
                     Bind(handle, SetHint, "SDL_SetHint", error) &&
                     Bind(handle, PollEvent, "SDL_PollEvent", error) &&
                     Bind(handle, CreateWindow, "SDL_CreateWindow", error) &&
                     Bind(handle, DestroyWindow, "SDL_DestroyWindow", error) &&
                     Bind(handle, GetWindowSize, "SDL_GetWindowSize", error) &&
                     Bind(handle, GL_SetAttribute, "SDL_GL_SetAttribute", error) &&
                     Bind(handle, GL_CreateContext, "SDL_GL_CreateContext", error) &&
                     Bind(handle, GL_DeleteContext, "SDL_GL_DeleteContext", error) &&
                     Bind(handle, GL_MakeCurrent, "SDL_GL_MakeCurrent", error) &&
                     Bind(handle, GL_SetSwapInterval, "SDL_GL_SetSwapInterval", error) &&
                     Bind(handle, GL_SwapWindow, "SDL_GL_SwapWindow", error) &&
                     Bind(handle, GL_GetDrawableSize, "SDL_GL_GetDrawableSize", error) &&
                     Bind(handle, GetCurrentDisplayMode, "SDL_GetCurrentDisplayMode", error) &&
                     Bind(handle, GetWindowDisplayIndex, "SDL_GetWindowDisplayIndex", error) &&
                     Bind(handle, GameControllerOpen, "SDL_GameControllerOpen", error) &&
                     Bind(handle, GameControllerClose, "SDL_GameControllerClose", error) &&
                     Bind(handle, GameControllerFromInstanceID, "SDL_GameControllerFromInstanceID", error);
  if (!bound) ::dlclose(handle);
  return bound;
}

}  // namespace quorb::platform
