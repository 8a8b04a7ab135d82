#include "platform/audio/OpenAlLibrary.h"

#include <dlfcn.h>

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libopenal.so.1";

struct Loaded {
  OpenAlLibrary* library = nullptr;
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

const OpenAlLibrary* OpenAlLibrary::Get(std::string* error) {
  Loaded& s = State();
  if (!s.tried) {
    s.tried = true;
    // Loaded once for the life of the process, as a linked library would be.
    static OpenAlLibrary library;
    if (library.Load(&s.error)) s.library = &library;
  }
  if (!s.library && error) *error = s.error;
  return s.library;
}

const OpenAlLibrary* OpenAlLibrary::IfLoaded() { return State().library; }

bool OpenAlLibrary::Load(std::string* error) {
  void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    *error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
    return false;
  }
  const bool bound = Bind(handle, alGetError, "alGetError", error) &&
                     Bind(handle, alGenSources, "alGenSources", error) &&
                     Bind(handle, alDeleteSources, "alDeleteSources", error) &&
                     Bind(handle, alSourcei, "alSourcei", error) &&
                     Bind(handle, alSource3f, "alSource3f", error) &&
                     Bind(handle, alSourcef, "alSourcef", error) &&
                     Bind(handle, alSourceStop, "alSourceStop", error) &&
                     Bind(handle, alSourcePlay, "alSourcePlay", error) &&
                     Bind(handle, alGetSourcei, "alGetSourcei", error) &&
                     Bind(handle, alGetSourcef, "alGetSourcef", error) &&
                     Bind(handle, alGenBuffers, "alGenBuffers", error) &&
                     Bind(handle, alDeleteBuffers, "alDeleteBuffers", error) &&
                     Bind(handle, alBufferData, "alBufferData", error) &&
                     Bind(handle, alcGetError, "alcGetError", error) &&
                     Bind(handle, alcIsExtensionPresent, "alcIsExtensionPresent", error) &&
                     Bind(handle, alcGetProcAddress, "alcGetProcAddress", error) &&
                     Bind(handle, alcOpenDevice, "alcOpenDevice", error) &&
                     Bind(handle, alcCloseDevice, "alcCloseDevice", error) &&
                     Bind(handle, alcCreateContext, "alcCreateContext", error) &&
                     Bind(handle, alcDestroyContext, "alcDestroyContext", error) &&
                     Bind(handle, alcMakeContextCurrent, "alcMakeContextCurrent", error) &&
                     Bind(handle, alcGetCurrentContext, "alcGetCurrentContext", error) &&
                     Bind(handle, alcGetIntegerv, "alcGetIntegerv", error) &&
                     Bind(handle, alcGetString, "alcGetString", error);
  if (!bound) ::dlclose(handle);
  return bound;
}

}  // namespace quorb::platform
