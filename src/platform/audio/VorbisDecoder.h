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
};

}  // namespace quorb::platform
