#pragma once
// OpenAL, loaded when an audio device is first opened. A run without sound output (headless and
// offscreen runs, tests) never maps it nor the sound-server libraries it brings along, whose
// start-up was a twentieth of such a run. OpenAL's headers still give the types and constants;
// the functions come through here.
//
//   const OpenAlLibrary* al = OpenAlLibrary::Get(&error);   // nullptr + one line when it cannot load
//   if (al) ALCdevice* device = al->alcOpenDevice(nullptr);
#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace quorb::platform {

template <typename Table>
class LoadedOnce;

class OpenAlLibrary {
 public:
  // The library, loaded by the first call (later calls give the same one or the same error).
  static const OpenAlLibrary* Get(std::string* error = nullptr);
  // The library if an earlier Get loaded it, else nullptr: no device can be open then.
  static const OpenAlLibrary* IfLoaded();

  // The members keep the library's own names, so a call reads as it does in OpenAL's manual.
  decltype(&::alGetError) alGetError = nullptr;
  decltype(&::alGenSources) alGenSources = nullptr;
  decltype(&::alDeleteSources) alDeleteSources = nullptr;
  decltype(&::alSourcei) alSourcei = nullptr;
  decltype(&::alSource3f) alSource3f = nullptr;
  decltype(&::alSourcef) alSourcef = nullptr;
  decltype(&::alSourceStop) alSourceStop = nullptr;
  decltype(&::alSourcePlay) alSourcePlay = nullptr;
  decltype(&::alGetSourcei) alGetSourcei = nullptr;
  decltype(&::alGetSourcef) alGetSourcef = nullptr;
  decltype(&::alGenBuffers) alGenBuffers = nullptr;
  decltype(&::alDeleteBuffers) alDeleteBuffers = nullptr;
  decltype(&::alBufferData) alBufferData = nullptr;
  decltype(&::alcGetError) alcGetError = nullptr;
  decltype(&::alcIsExtensionPresent) alcIsExtensionPresent = nullptr;
  decltype(&::alcGetProcAddress) alcGetProcAddress = nullptr;
  decltype(&::alcOpenDevice) alcOpenDevice = nullptr;
  decltype(&::alcCloseDevice) alcCloseDevice = nullptr;
  decltype(&::alcCreateContext) alcCreateContext = nullptr;
  decltype(&::alcDestroyContext) alcDestroyContext = nullptr;
  decltype(&::alcMakeContextCurrent) alcMakeContextCurrent = nullptr;
  decltype(&::alcGetCurrentContext) alcGetCurrentContext = nullptr;
  decltype(&::alcGetIntegerv) alcGetIntegerv = nullptr;
  decltype(&::alcGetString) alcGetString = nullptr;

 private:
  friend class LoadedOnce<OpenAlLibrary>;
  OpenAlLibrary() = default;
  bool Load(std::string* error);
};

}  // namespace quorb::platform
