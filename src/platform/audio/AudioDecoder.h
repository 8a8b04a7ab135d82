#pragma once
// Picks the decoder for a sound file by its first bytes (RIFF/WAVE or Ogg), not by its name.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace quorb::platform {

class AudioDecoder {
 public:
  // Larger files are refused before they are read: game sounds and songs are far smaller.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;
  // What MeasureFile reads of a longer Ogg file: its first page is a few dozen bytes, its last
  // a few kilobytes. A file whose pages reach beyond these is read whole.
  static constexpr std::size_t MEASURE_HEAD_BYTES = std::size_t{4} << 10;
  static constexpr std::size_t MEASURE_TAIL_BYTES = std::size_t{16} << 10;

  // On failure returns false, leaves `out` untouched and sets `error` (if given).
  static bool DecodeBytes(std::string_view bytes, DecodedAudio& out, std::string* error = nullptr);
  // The same for a file; `error` then names the file.
  static bool DecodeFile(const std::string& path, DecodedAudio& out, std::string* error = nullptr);
  // As DecodeFile, but an Ogg file is only measured (VorbisDecoder::Measure): what a mixer with
  // no output needs, at a small share of the cost. WAV files decode as cheaply as they measure.
  static bool MeasureFile(const std::string& path, DecodedAudio& out, std::string* error = nullptr);
};

}  // namespace quorb::platform
