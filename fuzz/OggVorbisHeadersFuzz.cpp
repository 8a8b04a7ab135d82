// The Ogg Vorbis measure on arbitrary bytes: it must never crash, hang or read past the buffer,
// and whatever it accepts must have a length and read the same again. Seed it with the game's
// own songs: fuzz_OggVorbisHeadersFuzz corpus/ assets/music assets/sounds
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/OggVorbisHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quorb::platform::OggVorbisHeaders::Facts facts, again;
  std::string error;
  if (!quorb::platform::OggVorbisHeaders::Read(bytes, facts, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (facts.frames == 0 || !quorb::platform::OggVorbisHeaders::Read(bytes, again)) std::abort();
  if (again.frames != facts.frames || again.channels != facts.channels || again.sampleRate != facts.sampleRate)
    std::abort();
  return 0;
}
