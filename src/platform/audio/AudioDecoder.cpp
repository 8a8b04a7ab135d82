#include "platform/audio/AudioDecoder.h"

#include <optional>
#include <string_view>

#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {

bool AudioDecoder::DecodeBytes(std::string_view bytes, DecodedAudio& out, std::string* error) {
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
  const auto bytes = ReadSoundFile(path, error);
  if (!bytes) return false;
  std::string decodeError;
  const std::string_view view(*bytes);
  const bool ok = view.substr(0, 4) == "OggS" ? VorbisDecoder::Measure(view, out, &decodeError)
                                                : DecodeBytes(view, out, &decodeError);
  if (!ok && error) *error = path + ": " + decodeError;
  return ok;
}

}  // namespace quorb::platform
