#pragma once
// Ogg Vorbis through libvorbis and libogg, the reference decoder (fuzzed without end upstream;
// the stb_vorbis used before crashed on a malformed comment header within seconds of fuzzing).
// Sound files are content, so decoding stops at a bound on the samples it produces: a small file
// can hold hours of silence.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"
#include "platform/audio/OggVorbisHeaders.h"

namespace quorb::platform {

class VorbisDecoder {
 public:
  // Ten minutes of stereo at 48 kHz: longer than any of the game's songs.
  static constexpr std::size_t MAX_SAMPLES = std::size_t{2} * 48000 * 600;

  // Decodes a whole Ogg Vorbis file image into 16-bit samples. On failure returns false, leaves
  // `out` untouched and sets `error` (if given).
  static bool Decode(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
  // Reads only the stream's identification header and its last page (OggVorbisHeaders):
  // channels, rate and length, no samples, for a silent mixer, which needs to know how long a
  // sound lasts. Far cheaper than Decode; damage inside the audio packets goes unnoticed.
  static bool Measure(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
  // The same from a file's first and last bytes (OggVorbisHeaders::ReadEnds); false with
  // `incomplete` set when only the whole file can tell.
  static bool MeasureEnds(std::string_view head, std::string_view tail, std::uint64_t size, DecodedAudio& out,
                          std::string* error, bool* incomplete);

 private:
  static bool Measured(const OggVorbisHeaders::Facts& facts, DecodedAudio& out, std::string* error);
};

}  // namespace quorb::platform
