#include "platform/audio/AudioDecoder.h"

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

bool AudioDecoder::DecodeFile(const std::string& path, DecodedAudio& out, std::string* error) {
  std::string readError;
  const auto bytes = RegularFile::Read(path, MAX_FILE_BYTES, &readError);
  if (!bytes) {
    if (error) *error = path + ": " + readError;
    return false;
  }
  std::string decodeError;
  if (!DecodeBytes(*bytes, out, &decodeError)) {
    if (error) *error = path + ": " + decodeError;
    return false;
  }
  return true;
}

}  // namespace quorb::platform
