/*
 * Loads the OpenAL shared library at run time and fills a table of pointers to its functions. Get
 * and IfLoaded both go through one LoadedOnce object, which as a friend can reach the private
 * constructor and Load. Load opens the library, then binds the functions one after another, and a
 * single missing one fails the whole load.
 */
#include "platform/audio/OpenAlLibrary.h"

#include "platform/app/LoadedOnce.h"
#include "platform/app/SharedLibrary.h"

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libopenal.so.1";

// The static is built once, on the first call, even when threads race for it. Get and IfLoaded
// must share it, or IfLoaded could not tell what Get did.
LoadedOnce<OpenAlLibrary>& Once() {
  static LoadedOnce<OpenAlLibrary> once;
  return once;
}

}  // namespace

const OpenAlLibrary* OpenAlLibrary::Get(std::string* error) { return Once().Get(error); }

const OpenAlLibrary* OpenAlLibrary::IfLoaded() { return Once().IfLoaded(); }

bool OpenAlLibrary::Load(std::string* error) {
  SharedLibrary lib;
  if (!lib.Open(kLibraryName, error)) return false;
  // The chain stops at the first name that fails, so no later Bind can touch error.
  const bool bound = lib.Bind(alGetError, "alGetError", error) &&
                     lib.Bind(alGenSources, "alGenSources", error) &&
                     lib.Bind(alDeleteSources, "alDeleteSources", error) &&
                     lib.Bind(alSourcei, "alSourcei", error) &&
                     lib.Bind(alSource3f, "alSource3f", error) &&
                     lib.Bind(alSourcef, "alSourcef", error) &&
                     lib.Bind(alSourceStop, "alSourceStop", error) &&
                     lib.Bind(alSourcePlay, "alSourcePlay", error) &&
                     lib.Bind(alGetSourcei, "alGetSourcei", error) &&
                     lib.Bind(alGetSourcef, "alGetSourcef", error) &&
                     lib.Bind(alGenBuffers, "alGenBuffers", error) &&
                     lib.Bind(alDeleteBuffers, "alDeleteBuffers", error) &&
                     lib.Bind(alBufferData, "alBufferData", error) &&
                     lib.Bind(alcGetError, "alcGetError", error) &&
                     lib.Bind(alcIsExtensionPresent, "alcIsExtensionPresent", error) &&
                     lib.Bind(alcGetProcAddress, "alcGetProcAddress", error) &&
                     lib.Bind(alcOpenDevice, "alcOpenDevice", error) &&
                     lib.Bind(alcCloseDevice, "alcCloseDevice", error) &&
                     lib.Bind(alcCreateContext, "alcCreateContext", error) &&
                     lib.Bind(alcDestroyContext, "alcDestroyContext", error) &&
                     lib.Bind(alcMakeContextCurrent, "alcMakeContextCurrent", error) &&
                     lib.Bind(alcGetCurrentContext, "alcGetCurrentContext", error) &&
                     lib.Bind(alcGetIntegerv, "alcGetIntegerv", error) &&
                     lib.Bind(alcGetString, "alcGetString", error);
  // Members bound before the failure may still hold addresses from the closed library, so after
  // false the table must not be called.
  if (!bound) lib.Close();
  return bound;
}

}  // namespace quorb::platform
