#include "platform/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <climits>
#include <cstdlib>
#include <memory>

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
  if (bytes.empty()) return Fail(error, "empty file");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail(error, "file too large");
  int openError = 0;
  stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &openError, nullptr);
  if (!v) return Fail(error, "not a valid Ogg Vorbis stream");
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  const unsigned int frames = stb_vorbis_stream_length_in_samples(v);
  stb_vorbis_close(v);
  const int channels = info.channels;
  const int rate = static_cast<int>(info.sample_rate);
  if (frames == 0) return Fail(error, "no samples");
  if (channels < 1 || channels > 2) return Fail(error, Format("{0} channels (only mono and stereo)", channels));
  if (rate < WavDecoder::MIN_SAMPLE_RATE || rate > WavDecoder::MAX_SAMPLE_RATE)
    return Fail(error, Format("sample rate {0} out of range", rate));
  out.channels = channels;
  out.sampleRate = rate;
  out.samples.clear();
  out.measuredFrames = frames;
  return true;
}

}  // namespace quorb::platform
