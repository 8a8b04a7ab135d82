/*
 * Loads a sound in three steps: a size check, a read of the whole file into memory, and a decode
 * chosen by its leading signature. The byte-level routine also works alone; the file version calls
 * it and puts the path before its message.
 */
#include "platform/audio/AudioDecoder.h"

#include <filesystem>
#include <system_error>

#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"
#include "platform/storage/AtomicFile.h"

namespace quorb::platform {

bool AudioDecoder::DecodeBytes(std::string_view bytes, DecodedAudio& out, std::string* error) {
  // substr shortens its result for input under four bytes, so an empty or tiny buffer matches
  // neither signature and ends in the error below.
  if (bytes.substr(0, 4) == "RIFF") return WavDecoder::Decode(bytes, out, error);
  if (bytes.substr(0, 4) == "OggS") return VorbisDecoder::Decode(bytes, out, error);
  if (error) *error = "neither a RIFF/WAVE nor an Ogg file";
  return false;
}

bool AudioDecoder::DecodeFile(const std::string& path, DecodedAudio& out, std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    if (error) *error = path + ": " + ec.message();
    return false;
  }
  if (size > MAX_FILE_BYTES) {
    if (error) *error = path + ": " + std::to_string(size) + " bytes is larger than a sound may be";
    return false;
  }
  std::string readError;
  const auto bytes = AtomicFile::Read(path, &readError);
  if (!bytes) {
    if (error) *error = readError.empty() ? path + ": cannot be read" : readError;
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
