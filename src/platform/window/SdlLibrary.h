#pragma once
// SDL2 for the window and game controllers, loaded on first use. A headless or offscreen run
// never maps it, nor the four dozen libraries it brings along (sound servers, X11, Wayland,
// D-Bus, codecs): loading and linking those was a fifth of such a run. SDL's headers still give
// the types and constants; the functions the game calls come through here.
//
//   const SdlLibrary* sdl = SdlLibrary::Get(&error);   // nullptr + one line when it cannot load
//   if (sdl) sdl->InitSubSystem(SDL_INIT_VIDEO);
#include <SDL.h>

#include <string>

namespace quorb::platform {

template <typename Table>
class LoadedOnce;

class SdlLibrary {
 public:
  // The library, loaded by the first call (later calls give the same one or the same error).
  static const SdlLibrary* Get(std::string* error = nullptr);
  // The library if an earlier Get loaded it, else nullptr: nothing of SDL can be running then.
  static const SdlLibrary* IfLoaded();

  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_WasInit) WasInit = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
  decltype(&SDL_GetNumVideoDrivers) GetNumVideoDrivers = nullptr;
  decltype(&SDL_GetVideoDriver) GetVideoDriver = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_PollEvent) PollEvent = nullptr;
  decltype(&SDL_CreateWindow) CreateWindow = nullptr;
  decltype(&SDL_DestroyWindow) DestroyWindow = nullptr;
  decltype(&SDL_GetWindowSize) GetWindowSize = nullptr;
  decltype(&SDL_GL_SetAttribute) GL_SetAttribute = nullptr;
  decltype(&SDL_GL_CreateContext) GL_CreateContext = nullptr;
  decltype(&SDL_GL_DeleteContext) GL_DeleteContext = nullptr;
  decltype(&SDL_GL_MakeCurrent) GL_MakeCurrent = nullptr;
  decltype(&SDL_GL_SetSwapInterval) GL_SetSwapInterval = nullptr;
  decltype(&SDL_GL_SwapWindow) GL_SwapWindow = nullptr;
  decltype(&SDL_GL_GetDrawableSize) GL_GetDrawableSize = nullptr;
  decltype(&SDL_GetCurrentDisplayMode) GetCurrentDisplayMode = nullptr;
  decltype(&SDL_GetWindowDisplayIndex) GetWindowDisplayIndex = nullptr;
  decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
  decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
  decltype(&SDL_GameControllerFromInstanceID) GameControllerFromInstanceID = nullptr;

 private:
  friend class LoadedOnce<SdlLibrary>;
  SdlLibrary() = default;
  bool Load(std::string* error);
};

}  // namespace quorb::platform
