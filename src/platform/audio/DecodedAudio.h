#pragma once
// PCM samples of one sound file, as the decoders hand them to the mixer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorb::platform {

struct DecodedAudio {
  int channels = 0;    // 1 or 2
  int sampleRate = 0;  // frames per second
  std::vector<std::int16_t> samples;  // interleaved, channels × frames; empty when only measured
  std::size_t measuredFrames = 0;     // the length of a file measured without decoding it

  std::size_t frames() const {
    if (samples.empty()) return measuredFrames;
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace quorb::platform
