/*
 * Opens an OpenAL device, makes a context on it current and hands both back in order, for either
 * the default output or a loopback device that mixes into the caller's memory. Open starts by
 * closing what was open, and its failures leave through one lambda that closes again, so no
 * half-opened state survives. The library must be loaded before the first ALC call, which is why
 * Open fetches it first and Close makes no call when nothing is open.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/alext.h>

#include <cstdio>
#include <vector>

#include "platform/audio/OpenAlLibrary.h"

namespace quorb::platform {
namespace {

// Called only with the library loaded: Open loads it before any device exists.
const OpenAlLibrary& Al() { return *OpenAlLibrary::IfLoaded(); }

// Reading an ALC error also clears it, so call this once, straight after the failure. A null
// device is passed when opening failed and there is no device to ask.
std::string AlcError(ALCdevice* device, const char* what) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s failed (ALC error 0x%04x)", what, static_cast<unsigned>(Al().alcGetError(device)));
  return buf;
}

}  // namespace

bool AudioDevice::Open(AudioOutput output, std::string* error) {
  Close();
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    Close();
    return false;
  };
  if (output == AudioOutput::None) return fail("no output requested");
  std::string why;
  if (!OpenAlLibrary::Get(&why)) return fail(why);

  std::vector<ALCint> attributes;
  if (output == AudioOutput::Loopback) {
    // Asked of the null device because none is open yet.
    if (!Al().alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return fail("OpenAL has no loopback device (ALC_SOFT_loopback)");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(Al().alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(Al().alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    render = reinterpret_cast<RenderFn>(Al().alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return fail("OpenAL's loopback functions are missing");
    device = open(nullptr);
    if (!device) return fail(AlcError(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!supported(device, LOOPBACK_SAMPLE_RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
      return fail("the loopback device cannot render stereo float samples");
    // Attributes are key and value pairs; the 0 pushed below ends the list. The default output
    // sends only that 0 and keeps its own settings.
    attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                  ALC_FREQUENCY, LOOPBACK_SAMPLE_RATE};
  } else {
    device = Al().alcOpenDevice(nullptr);
    if (!device) return fail(AlcError(nullptr, "opening the default device"));
  }
  attributes.push_back(0);
  context = Al().alcCreateContext(device, attributes.data());
  if (!context) return fail(AlcError(device, "alcCreateContext"));
  if (!Al().alcMakeContextCurrent(context)) return fail(AlcError(device, "alcMakeContextCurrent"));

  kind = output;
  ALCint rate = 0;
  Al().alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  sampleRate = rate;
  const ALCchar* deviceName = Al().alcGetString(device, ALC_DEVICE_SPECIFIER);
  // A std::string must not be built from a null pointer.
  name = deviceName ? deviceName : "";
  return true;
}

// The context goes before its device, since OpenAL will not close a device that still has
// contexts, and it is released as current before it is destroyed.
void AudioDevice::Close() {
  if (context) {
    if (Al().alcGetCurrentContext() == context) Al().alcMakeContextCurrent(nullptr);
    Al().alcDestroyContext(context);
    context = nullptr;
  }
  if (device) {
    Al().alcCloseDevice(device);
    device = nullptr;
  }
  render = nullptr;
  kind = AudioOutput::None;
  sampleRate = 0;
  name.clear();
}

bool AudioDevice::MakeCurrent() const {
  if (!context) return false;
  return Al().alcGetCurrentContext() == context || Al().alcMakeContextCurrent(context);
}

bool AudioDevice::Render(float* interleaved, int frames) {
  if (!context || kind != AudioOutput::Loopback || !render || frames < 0) return false;
  if (!MakeCurrent()) return false;
  render(device, interleaved, frames);
  return true;
}

}  // namespace quorb::platform
