// The Vorbis decoder on any bytes: refused with a reason, or decoded into mono or stereo samples
// of a sane rate and bounded length. Ogg pages carry checksums, and a mutated page would only
// ever be dropped for a wrong one; the harness sets every page's checksum first, so that the
// mutations reach the decoder.
#include <ogg/ogg.h>

#include <string>

#include "FuzzSupport.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"

using namespace quorb;

namespace {

constexpr std::size_t kPageHeaderBytes = 27;

void SetChecksums(std::string& bytes) {
  auto* b = reinterpret_cast<unsigned char*>(bytes.data());
  std::size_t at = 0;
  while ((at = bytes.find("OggS", at)) != std::string::npos) {
    if (bytes.size() - at < kPageHeaderBytes) return;
    const std::size_t segments = b[at + 26];
    const std::size_t headerBytes = kPageHeaderBytes + segments;
    if (bytes.size() - at < headerBytes) return;
    std::size_t bodyBytes = 0;
    for (std::size_t i = 0; i < segments; ++i) bodyBytes += b[at + kPageHeaderBytes + i];
    if (bytes.size() - at - headerBytes < bodyBytes) return;
    ogg_page page{b + at, static_cast<long>(headerBytes), b + at + headerBytes, static_cast<long>(bodyBytes)};
    ogg_page_checksum_set(&page);
    at += headerBytes + bodyBytes;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(fuzz::Text(data, size));
  SetChecksums(bytes);
  platform::DecodedAudio audio;
  std::string error;
  if (!platform::VorbisDecoder::Decode(bytes, audio, &error)) {
    QUORB_FUZZ_CHECK(!error.empty());
    return 0;
  }
  QUORB_FUZZ_CHECK(audio.channels == 1 || audio.channels == 2);
  QUORB_FUZZ_CHECK(audio.sampleRate >= platform::WavDecoder::MIN_SAMPLE_RATE &&
                   audio.sampleRate <= platform::WavDecoder::MAX_SAMPLE_RATE);
  QUORB_FUZZ_CHECK(!audio.samples.empty() && audio.samples.size() % static_cast<std::size_t>(audio.channels) == 0);
  QUORB_FUZZ_CHECK(audio.samples.size() <= platform::VorbisDecoder::MAX_SAMPLES);
  return 0;
}
