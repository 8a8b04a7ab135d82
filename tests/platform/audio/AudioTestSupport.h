#pragma once
// Helpers for the audio tests: WAV images built chunk by chunk, a scratch assets folder with
// tones and a groups / playlists file, a log listener, and measures of rendered output.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/TempFolder.h"
#include "platform/log/Log.h"
#include "support/LogCapture.h"

namespace quorb::platform::audio_test {

// [SECTION] WAV images

inline std::string U16(unsigned v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
inline std::string U32(std::uint32_t v) { return U16(v & 0xffff) + U16(v >> 16); }

inline std::string Chunk(std::string_view id, std::string_view body, bool pad = true) {
  std::string c = std::string(id) + U32(static_cast<std::uint32_t>(body.size())) + std::string(body);
  if (pad && body.size() % 2 == 1) c.push_back('\0');
  return c;
}

inline std::string Riff(std::string_view chunks) {
  return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + std::string(chunks);
}

// The 16 bytes of a plain fmt chunk; block align and byte rate follow from the rest unless given.
inline std::string FmtBody(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits, int blockAlign = -1,
                           std::int64_t byteRate = -1) {
  const unsigned align = blockAlign >= 0 ? static_cast<unsigned>(blockAlign) : channels * bits / 8;
  const auto rateBytes = static_cast<std::uint32_t>(byteRate >= 0 ? byteRate : std::int64_t{rate} * align);
  return U16(tag) + U16(channels) + U32(rate) + U32(rateBytes) + U16(align) + U16(bits);
}

// WAVE_FORMAT_EXTENSIBLE: the plain fields, 22 extra bytes, the sub-format GUID.
inline std::string ExtensibleBody(unsigned subTag, unsigned channels, std::uint32_t rate, unsigned bits,
                                  unsigned validBits, bool goodGuid = true) {
  const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  std::string guidTail(reinterpret_cast<const char*>(tail), sizeof tail);
  if (!goodGuid) guidTail[13] = 0x72;
  return FmtBody(0xFFFE, channels, rate, bits) + U16(22) + U16(validBits) + U32(channels == 2 ? 3 : 4) + U16(subTag) +
         guidTail;
}

inline std::string Pcm16(const std::vector<std::int16_t>& samples) {
  std::string s;
  for (std::int16_t v : samples) s += U16(static_cast<std::uint16_t>(v));
  return s;
}

inline std::string Floats(const std::vector<float>& samples) {
  std::string s;
  for (float v : samples) {
    std::uint32_t raw;
    std::memcpy(&raw, &v, sizeof raw);
    s += U32(raw);
  }
  return s;
}

// A mono 16-bit sine at `hz`, `seconds` long, amplitude 0.5.
inline std::string ToneWav(double hz, double seconds, std::uint32_t rate = 44100) {
  const auto frames = static_cast<size_t>(seconds * rate);
  std::vector<std::int16_t> samples(frames);
  for (size_t i = 0; i < frames; ++i)
    samples[i] = static_cast<std::int16_t>(std::lrint(16383.0 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate)));
  return Riff(Chunk("fmt ", FmtBody(1, 1, rate, 16)) + Chunk("data", Pcm16(samples)));
}

// [SECTION] Files

using quorb::testing::TempFolder;

// [SECTION] Log

using quorb::testing::LogCapture;

// [SECTION] Measures of interleaved stereo output (left channel)

inline double Rms(const std::vector<float>& stereo, size_t fromFrame, size_t toFrame) {
  double sum = 0;
  for (size_t i = fromFrame; i < toFrame; ++i) sum += double{stereo[2 * i]} * stereo[2 * i];
  return toFrame > fromFrame ? std::sqrt(sum / static_cast<double>(toFrame - fromFrame)) : 0;
}

inline float Peak(const std::vector<float>& stereo, size_t fromFrame, size_t toFrame) {
  float peak = 0;
  for (size_t i = 2 * fromFrame; i < 2 * toFrame; ++i) peak = std::max(peak, std::fabs(stereo[i]));
  return peak;
}

// Rising zero crossings per second.
inline double Frequency(const std::vector<float>& stereo, size_t fromFrame, size_t toFrame, int sampleRate) {
  int rising = 0;
  for (size_t i = fromFrame + 1; i < toFrame; ++i) rising += stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0;
  return rising * static_cast<double>(sampleRate) / static_cast<double>(toFrame - fromFrame);
}

}  // namespace quorb::platform::audio_test
