/*
 * Opens the SDL2 shared library at run time and fills a table of function pointers from it. Get
 * and IfLoaded share one LoadedOnce holder, which the class befriends so that it can reach the
 * private constructor and Load. The table counts only as a whole: Load reports success when every
 * symbol it lists was bound.
 */
#include "platform/window/SdlLibrary.h"

#include "platform/app/LoadedOnce.h"
#include "platform/app/SharedLibrary.h"

namespace quorb::platform {
namespace {

// The runtime soname; the plain libSDL2.so name usually comes only with development packages.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// Built on the first call, so the initialisation order of statics in other files does not matter.
LoadedOnce<SdlLibrary>& Once() {
  static LoadedOnce<SdlLibrary> once;
  return once;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get(std::string* error) { return Once().Get(error); }

const SdlLibrary* SdlLibrary::IfLoaded() { return Once().IfLoaded(); }

bool SdlLibrary::Load(std::string* error) {
  SharedLibrary lib;
  if (!lib.Open(kLibraryName, error)) return false;
  // The chain stops at the first symbol that cannot be bound, so no later Bind touches `error`. A
  // pointer added to the class needs its line here too, or it stays null.
  const bool bound = lib.Bind(InitSubSystem, "SDL_InitSubSystem", error) &&
                     lib.Bind(QuitSubSystem, "SDL_QuitSubSystem", error) &&
                     lib.Bind(WasInit, "SDL_WasInit", error) && lib.Bind(GetError, "SDL_GetError", error) &&
                     lib.Bind(GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver", error) &&
                     lib.Bind(GetNumVideoDrivers, "SDL_GetNumVideoDrivers", error) &&
                     lib.Bind(GetVideoDriver, "SDL_GetVideoDriver", error) &&
                     lib.Bind(SetHint, "SDL_SetHint", error) &&
                     lib.Bind(PollEvent, "SDL_PollEvent", error) &&
                     lib.Bind(CreateWindow, "SDL_CreateWindow", error) &&
                     lib.Bind(DestroyWindow, "SDL_DestroyWindow", error) &&
                     lib.Bind(GetWindowSize, "SDL_GetWindowSize", error) &&
                     lib.Bind(GL_SetAttribute, "SDL_GL_SetAttribute", error) &&
                     lib.Bind(GL_CreateContext, "SDL_GL_CreateContext", error) &&
                     lib.Bind(GL_DeleteContext, "SDL_GL_DeleteContext", error) &&
                     lib.Bind(GL_MakeCurrent, "SDL_GL_MakeCurrent", error) &&
                     lib.Bind(GL_SetSwapInterval, "SDL_GL_SetSwapInterval", error) &&
                     lib.Bind(GL_SwapWindow, "SDL_GL_SwapWindow", error) &&
                     lib.Bind(GL_GetDrawableSize, "SDL_GL_GetDrawableSize", error) &&
                     lib.Bind(GetCurrentDisplayMode, "SDL_GetCurrentDisplayMode", error) &&
                     lib.Bind(GetWindowDisplayIndex, "SDL_GetWindowDisplayIndex", error) &&
                     lib.Bind(GameControllerOpen, "SDL_GameControllerOpen", error) &&
                     lib.Bind(GameControllerClose, "SDL_GameControllerClose", error) &&
                     lib.Bind(GameControllerFromInstanceID, "SDL_GameControllerFromInstanceID", error);
  // Closed only on failure: the bound pointers lead into the library's code and need it to stay
  // mapped.
  if (!bound) lib.Close();
  return bound;
}

}  // namespace quorb::platform
