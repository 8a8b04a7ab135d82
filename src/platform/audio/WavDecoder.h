#pragma once
// RIFF/WAVE reader for the sample formats the game ships: 8-bit unsigned and 16-bit signed PCM,
// 32-bit IEEE float (plain or WAVE_FORMAT_EXTENSIBLE), mono or stereo. Sound files are content,
// but the reader treats them as untrusted bytes: every size and offset is checked against the
// buffer before it is used, and a header whose fields disagree with each other is refused.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace quorb::platform {

class WavDecoder {
 public:
  // Sample rates outside this range are refused as nonsense headers.
  static constexpr int MIN_SAMPLE_RATE = 1000;
  static constexpr int MAX_SAMPLE_RATE = 192000;
  // Ten minutes of stereo at the highest rate: far beyond any game sound, small enough to decode.
  static constexpr std::size_t MAX_FRAMES = std::size_t{MAX_SAMPLE_RATE} * 600;

  // Decodes a whole file image into 16-bit samples. On any fault returns false, leaves `out`
  // untouched and sets `error` (if given) to one line saying what is wrong.
  static bool Decode(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
};

}  // namespace quorb::platform
