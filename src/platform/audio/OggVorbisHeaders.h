#pragma once
// What a silent mixer needs of an Ogg Vorbis file, read from its pages without decoding any
// audio: channels and rate from the identification header on the first page, and the length
// from the granule position of the last page. The bytes are untrusted: every size and offset is
// checked against the buffer, and the last page must carry a correct checksum and the first
// page's stream serial.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorb::platform {

class OggVorbisHeaders {
 public:
  // A page is at most a 27-byte header, 255 lacing values and 255 × 255 bytes of data.
  static constexpr std::size_t kMaxPageBytes = 27 + 255 + 255 * 255;

  struct Facts {
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t frames = 0;  // samples per channel in the whole stream
  };

  // On failure returns false and sets `error` (if given) to what is wrong.
  static bool Read(std::string_view bytes, Facts& out, std::string* error = nullptr);
  // The same from a file's ends alone: `head` is its first bytes, `tail` its last, of `size` in
  // all (the two may overlap). False with `incomplete` set when the pages that tell run beyond
  // them: then only the whole file can say.
  static bool ReadEnds(std::string_view head, std::string_view tail, std::uint64_t size, Facts& out, std::string* error,
                       bool* incomplete);
};

}  // namespace quorb::platform
