#pragma once
// The OpenAL device and context behind AudioHub: the default output or the loopback device.
#include <AL/alc.h>

#include <string>

#include "platform/audio/AudioOutput.h"


namespace quorb::platform {

class AudioDevice {
 public:
  // The loopback device mixes stereo float samples at this rate.
  static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens `output` (None opens nothing and fails). On failure returns false with one line in
  // `error` and leaves the device closed.
  bool Open(AudioOutput output, std::string* error);
  void Close();
  bool IsOpen() const { return context != nullptr; }
  AudioOutput output() const { return kind; }
  int SampleRate() const { return sampleRate; }
  // The device's name as OpenAL reports it.
  const std::string& Name() const { return name; }

  // Makes this device's context the current one (OpenAL has one per process), so a second hub
  // in the same process cannot redirect our calls. False when closed.
  bool MakeCurrent() const;

  // Loopback only: mixes `frames` stereo frames into `interleaved` (2 × frames floats).
  bool Render(float* interleaved, int frames);

 private:
  using RenderFn = void (*)(ALCdevice*, void*, int);
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  RenderFn render = nullptr;
  AudioOutput kind = AudioOutput::None;
  int sampleRate = 0;
  std::string name;
};

}  // namespace quorb::platform
