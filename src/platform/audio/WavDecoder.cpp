/*
 * Reads a RIFF/WAVE image held in memory and converts its samples to 16-bit PCM. Decode walks the
 * chunks once, hands the fmt chunk to ParseFormat, remembers where the data chunk lies and skips
 * other chunks. Samples are converted only after the walk, using the format ParseFormat accepted,
 * so the fmt chunk must come before the data. Failures return through Fail with a one-line
 * message, and the output is filled only at the very end.
 */
#include "platform/audio/WavDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/log/Format.h"

namespace quorb::platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every KSDATAFORMAT_SUBTYPE GUID; the first two bytes carry the format tag.
constexpr unsigned char kSubtypeTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Assembled byte by byte, so neither host byte order nor alignment matters: 0x44 0xAC reads as
// 0xAC44, 44100.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
  // Widened before shifting: a top byte of 0x80 or more, shifted by 24 as an int, would reach the
  // sign bit.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// A chunk id for messages: printable ids as text, anything else as hex.
std::string ChunkName(const unsigned char* id) {
  bool printable = true;
  for (int i = 0; i < 4; ++i) printable = printable && id[i] >= 0x20 && id[i] < 0x7f;
  if (printable) return "'" + std::string(reinterpret_cast<const char*>(id), 4) + "'";
  char buf[16];
  // U32 reads little-endian, so the hex shows the id's bytes in reverse: 01 02 03 04 prints as
  // 0x04030201.
  std::snprintf(buf, sizeof buf, "0x%08x", static_cast<unsigned>(U32(id)));
  return buf;
}

struct WaveFormat {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

bool ParseFormat(const unsigned char* p, std::uint32_t size, WaveFormat& f, std::string* error) {
  if (size < 16) return Fail(error, Format("fmt chunk of {0} bytes is shorter than 16", size));
  f.tag = U16(p);
  f.channels = U16(p + 2);
  const std::uint32_t rate = U32(p + 4);
  const std::uint32_t byteRate = U32(p + 8);
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);

  if (f.tag == kFormatExtensible) {
    // The 40 bytes are the 16 basic ones, a 2-byte extra size and 22 extra bytes; the reads below,
    // up to p + 39, rely on it.
    if (size < 40) return Fail(error, Format("extensible fmt chunk of {0} bytes is shorter than 40", size));
    const int extraSize = U16(p + 16);
    if (extraSize < 22) return Fail(error, Format("extensible fmt chunk declares {0} extra bytes, needs 22", extraSize));
    const int validBits = U16(p + 18);
    if (validBits == 0 || validBits > f.bits) return Fail(error, Format("{0} valid bits in {1}-bit samples", validBits, f.bits));
    if (std::memcmp(p + 26, kSubtypeTail, sizeof kSubtypeTail) != 0) return Fail(error, "unknown extensible sub-format");
    // From here the sub-format stands in for the extensible tag, so the checks below treat both
    // header kinds alike.
    f.tag = U16(p + 24);
  }

  if (f.tag != kFormatPcm && f.tag != kFormatFloat) return Fail(error, Format("unsupported format tag {0}", f.tag));
  if (f.channels < 1 || f.channels > 2) return Fail(error, Format("{0} channels (only mono and stereo)", f.channels));
  if (rate < static_cast<std::uint32_t>(WavDecoder::MIN_SAMPLE_RATE) || rate > static_cast<std::uint32_t>(WavDecoder::MAX_SAMPLE_RATE))
    return Fail(error, Format("sample rate {0} out of range", rate));
  f.sampleRate = static_cast<int>(rate);
  const bool bitsOk = f.tag == kFormatPcm ? (f.bits == 8 || f.bits == 16) : f.bits == 32;
  if (!bitsOk) return Fail(error, Format("unsupported {0}-bit {1} samples", f.bits, f.tag == kFormatPcm ? "integer" : "float"));
  // The accepted channels and bits make this at least 1, so Decode can divide by it; 16-bit stereo
  // needs 2 * 16 / 8 = 4.
  if (f.blockAlign != f.channels * f.bits / 8)
    return Fail(error, Format("block align {0} does not match {1} channels of {2} bits", f.blockAlign, f.channels, f.bits));
  if (byteRate != rate * static_cast<std::uint32_t>(f.blockAlign))
    return Fail(error, Format("byte rate {0} does not match {1} Hz × {2} bytes", byteRate, rate, f.blockAlign));
  return true;
}

std::int16_t FloatToShort(float v) {
  // NaN would pass both clamps unchanged, and infinities become silence rather than full scale.
  if (!std::isfinite(v)) return 0;
  if (v > 1.0f) v = 1.0f;
  if (v < -1.0f) v = -1.0f;
  return static_cast<std::int16_t>(std::lrint(v * 32767.0f));
}

}  // namespace

bool WavDecoder::Decode(std::string_view bytes, DecodedAudio& out, std::string* error) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::uint64_t size = bytes.size();
  if (size < 12) return Fail(error, Format("{0} bytes is too short for a RIFF header", size));
  if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return Fail(error, "not a RIFF/WAVE file");
  // A 64-bit sum, because a size field near 0xFFFFFFFF would wrap in 32 bits. The field leaves out
  // the first 8 bytes, so a size of 4 gives 12, the smallest end accepted.
  const std::uint64_t riffEnd = std::uint64_t{U32(b + 4)} + 8;
  if (riffEnd < 12) return Fail(error, Format("RIFF size {0} cannot hold the WAVE id", U32(b + 4)));
  if (riffEnd > size) return Fail(error, Format("RIFF size says {0} bytes, the file has {1} (truncated?)", riffEnd, size));

  WaveFormat fmt;
  bool haveFmt = false;
  const unsigned char* data = nullptr;
  std::uint32_t dataSize = 0;
  std::uint64_t pos = 12;
  while (pos < riffEnd) {
    if (riffEnd - pos < 8) return Fail(error, Format("truncated chunk header at byte {0}", pos));
    const unsigned char* header = b + pos;
    const std::uint32_t chunkSize = U32(header + 4);
    const std::uint64_t body = pos + 8;
    // Compared against the space left, which the header check above keeps from going below zero.
    if (chunkSize > riffEnd - body)
      return Fail(error, Format("chunk {0} of {1} bytes at byte {2} runs past the end", ChunkName(header), chunkSize, pos));
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (haveFmt) return Fail(error, "second fmt chunk");
      if (!ParseFormat(b + body, chunkSize, fmt, error)) return false;
      haveFmt = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFmt) return Fail(error, "data chunk before the fmt chunk");
      if (data) return Fail(error, "second data chunk");
      data = b + body;
      dataSize = chunkSize;
    }
    // Chunks are word aligned; a pad byte missing after the last chunk only ends the loop.
    pos = body + chunkSize + (chunkSize & 1u);
  }
  if (!haveFmt) return Fail(error, "no fmt chunk");
  if (!data) return Fail(error, "no data chunk");
  if (dataSize % static_cast<std::uint32_t>(fmt.blockAlign) != 0)
    return Fail(error, Format("data of {0} bytes is not a whole number of {1}-byte frames", dataSize, fmt.blockAlign));
  const std::size_t frames = dataSize / static_cast<std::uint32_t>(fmt.blockAlign);
  if (frames == 0) return Fail(error, "no samples");
  // Checked before the allocation below, so the frame limit also bounds the sample buffer.
  if (frames > MAX_FRAMES) return Fail(error, Format("{0} frames is longer than allowed", frames));

  const std::size_t count = frames * static_cast<std::size_t>(fmt.channels);
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (fmt.bits == 8) {
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
    } else if (fmt.bits == 16) {
      // The same 16 bits reread as signed: 0xFFFF becomes -1.
      samples[i] = static_cast<std::int16_t>(U16(data + 2 * i));
    } else {
      const std::uint32_t raw = U32(data + 4 * i);
      float v;
      // Copies the bit pattern; a plain cast would convert the integer's value instead.
      std::memcpy(&v, &raw, sizeof v);
      samples[i] = FloatToShort(v);
    }
  }
  out.channels = fmt.channels;
  out.sampleRate = fmt.sampleRate;
  out.samples = std::move(samples);
  return true;
}

}  // namespace quorb::platform
