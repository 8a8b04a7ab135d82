#include "platform/audio/AudioDecoder.h"

#include <optional>
#include <string_view>

#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {

bool AudioDecoder::DecodeBytes(std::string_view bytes, DecodedAudio& out, std::string* error) {
  // substr shortens its result for input under four bytes, so an empty or tiny buffer matches
  // neither signature and ends in the error below.
  if (bytes.substr(0, 4) == "RIFF") return WavDecoder::Decode(bytes, out, error);
  if (bytes.substr(0, 4) == "OggS") return VorbisDecoder::Decode(bytes, out, error);
  if (error) *error = "neither a RIFF/WAVE nor an Ogg file";
  return false;
}

namespace {

// Reads a sound file within the size limit; the error names the file.
std::optional<std::string> ReadSoundFile(const std::string& path, std::string* error) {
  std::string readError;
  auto bytes = RegularFile::Read(path, AudioDecoder::MAX_FILE_BYTES, &readError);
  if (!bytes && error) *error = path + ": " + readError;
  return bytes;
}

// An Ogg image is measured, anything else decoded.
bool MeasureBytes(std::string_view bytes, DecodedAudio& out, std::string* error) {
  return bytes.substr(0, 4) == "OggS" ? VorbisDecoder::Measure(bytes, out, error)
                                      : AudioDecoder::DecodeBytes(bytes, out, error);
}

}  // namespace

bool AudioDecoder::DecodeFile(const std::string& path, DecodedAudio& out, std::string* error) {
  const auto bytes = ReadSoundFile(path, error);
  if (!bytes) return false;
  std::string decodeError;
  if (!DecodeBytes(*bytes, out, &decodeError)) {
    if (error) *error = path + ": " + decodeError;
    return false;
  }
  return true;
}

bool AudioDecoder::MeasureFile(const std::string& path, DecodedAudio& out, std::string* error) {
  // An Ogg file's length is in its first and last pages: most of a song is never read.
  std::string reason;
  const auto ends = RegularFile::ReadEnds(path, MEASURE_HEAD_BYTES, MEASURE_TAIL_BYTES, MAX_FILE_BYTES, &reason);
  if (!ends) {
    if (error) *error = path + ": " + reason;
    return false;
  }
  std::string decodeError;
  bool ok = false;
  if (ends->whole) {
    ok = MeasureBytes(ends->head, out, &decodeError);
  } else {
    bool incomplete = std::string_view(ends->head).substr(0, 4) != "OggS";  // a WAV file decodes whole
    if (!incomplete) ok = VorbisDecoder::MeasureEnds(ends->head, ends->tail, ends->size, out, &decodeError, &incomplete);
    if (incomplete) {
      const auto bytes = ReadSoundFile(path, error);
      if (!bytes) return false;
      decodeError.clear();
      ok = MeasureBytes(*bytes, out, &decodeError);
    }
  }
  if (!ok && error) *error = path + ": " + decodeError;
  return ok;
}

}  // namespace quorb::platform
