// The Wav decoder on any bytes: refused with a reason, or decoded into mono or stereo samples
// of a sane rate and bounded length.
#include "FuzzSupport.h"
#include "platform/audio/WavDecoder.h"
#include "platform/audio/WavDecoder.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::DecodedAudio audio;
  std::string error;
  if (!platform::WavDecoder::Decode(fuzz::Text(data, size), audio, &error)) {
    QUORB_FUZZ_CHECK(!error.empty());
    return 0;
  }
  QUORB_FUZZ_CHECK(audio.channels == 1 || audio.channels == 2);
  QUORB_FUZZ_CHECK(audio.sampleRate >= platform::WavDecoder::MIN_SAMPLE_RATE &&
                   audio.sampleRate <= platform::WavDecoder::MAX_SAMPLE_RATE);
  QUORB_FUZZ_CHECK(!audio.samples.empty() && audio.samples.size() % static_cast<std::size_t>(audio.channels) == 0);
  QUORB_FUZZ_CHECK(audio.samples.size() / static_cast<std::size_t>(audio.channels) <= platform::WavDecoder::MAX_FRAMES);
  return 0;
}
