#include "platform/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/audio/OggVorbisHeaders.h"
#include "platform/audio/WavDecoder.h"
#include "platform/log/Format.h"

namespace quorb::platform {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

struct FreeDeleter {
  void operator()(short* p) const { std::free(p); }
};

}  // namespace

bool VorbisDecoder::Decode(std::string_view bytes, DecodedAudio& out, std::string* error) {
  if (bytes.empty()) return Fail(error, "empty file");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail(error, "file too large");
  int channels = 0;
  int rate = 0;
  short* raw = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &raw);
  const std::unique_ptr<short, FreeDeleter> pcm(raw);
  if (frames < 0 || !pcm) return Fail(error, "not a valid Ogg Vorbis stream");
  if (frames == 0) return Fail(error, "no samples");
  if (channels < 1 || channels > 2) return Fail(error, Format("{0} channels (only mono and stereo)", channels));
  if (rate < WavDecoder::MIN_SAMPLE_RATE || rate > WavDecoder::MAX_SAMPLE_RATE)
    return Fail(error, Format("sample rate {0} out of range", rate));
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  out.channels = channels;
  out.sampleRate = rate;
  out.samples.assign(pcm.get(), pcm.get() + count);
  return true;
}

bool VorbisDecoder::Measure(std::string_view bytes, DecodedAudio& out, std::string* error) {
  OggVorbisHeaders::Facts facts;
  if (!OggVorbisHeaders::Read(bytes, facts, error)) return false;
  if (facts.channels < 1 || facts.channels > 2)
    return Fail(error, Format("{0} channels (only mono and stereo)", facts.channels));
  if (facts.sampleRate < WavDecoder::MIN_SAMPLE_RATE || facts.sampleRate > WavDecoder::MAX_SAMPLE_RATE)
    return Fail(error, Format("sample rate {0} out of range", facts.sampleRate));
  if (facts.frames > WavDecoder::MAX_FRAMES) return Fail(error, "longer than a sound may be");
  out.channels = facts.channels;
  out.sampleRate = facts.sampleRate;
  out.samples.clear();
  out.measuredFrames = static_cast<std::size_t>(facts.frames);
  return true;
}

}  // namespace quorb::platform
