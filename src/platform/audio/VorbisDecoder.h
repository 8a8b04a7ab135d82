#pragma once
// Ogg Vorbis through stb_vorbis (the implementation lives in Debian's libstb).
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace quorb::platform {

class VorbisDecoder {
 public:
  // Decodes a whole Ogg Vorbis file image into 16-bit samples. On failure returns false, leaves
  // `out` untouched and sets `error` (if given).
  static bool Decode(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
  // Reads only the stream's identification header and its last page (OggVorbisHeaders):
  // channels, rate and length, no samples, for a silent mixer, which needs to know how long a
  // sound lasts. Far cheaper than Decode; damage inside the audio packets goes unnoticed.
  static bool Measure(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
};

}  // namespace quorb::platform
