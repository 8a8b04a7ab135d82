/*
 * Feeds WavDecoder::Decode WAV images built in memory and checks what it returns, without touching
 * the disk. The images are nested from the support helpers: a format body goes into a chunk,
 * chunks go into a RIFF wrapper, and the wrapper works out the sizes, so a wrong size has to be
 * patched in afterwards. One table lists layouts that must decode to exact samples, and another
 * lists damaged headers that must be refused with a telling error. A last test sweeps over cuts
 * and pseudo-random byte changes, where only the consistency of the result is checked.
 */
#include "platform/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestSupport.h"

namespace quorb::platform {
namespace {

using namespace audio_test;

// Three frames of 16-bit mono, a valid body for most malformed-header rows.
const std::string kData = Pcm16({1, -1, 300});
// Mono, 22050 Hz, 16-bit, so FmtBody derives a block align of 2 and a byte rate of 44100. The
// whole chunk takes 24 bytes: 8 of header and 16 of body.
const std::string kFmt = Chunk("fmt ", FmtBody(1, 1, 22050, 16));

// One accepted image and its expected result. The samples are interleaved 16-bit values whatever
// the source format, so their count divided by channels gives the frame count.
struct ValidCase {
  const char* name;
  std::string bytes;
  int channels;
  int sampleRate;
  std::vector<std::int16_t> samples;
};

TEST(AudioWavDecoderTest, DecodesEachSupportedLayout) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Unsigned 8-bit samples are centred on 0x80 and scaled by 256: 0xff gives 127 * 256 = 32512 and
  // 0x00 gives -32768. Floats are scaled by 32767: 0.5 gives 16383.5, which rounds to 16384, while
  // 2.0 is clamped to 32767 and NaN becomes 0. The byte strings carry an explicit length because a
  // zero byte would otherwise end the literal early.
  const ValidCase cases[] = {
      {"8-bit unsigned mono", Riff(Chunk("fmt ", FmtBody(1, 1, 8000, 8)) + Chunk("data", std::string("\x80\xff\x00\x01", 4))),
       1, 8000, {0, 32512, -32768, -32512}},
      {"16-bit stereo", Riff(Chunk("fmt ", FmtBody(1, 2, 44100, 16)) + Chunk("data", Pcm16({1, -1, 32767, -32768}))),
       2, 44100, {1, -1, 32767, -32768}},
      {"float mono, out-of-range and NaN samples tamed",
       Riff(Chunk("fmt ", FmtBody(3, 1, 48000, 32)) + Chunk("data", Floats({0.5f, -1.0f, 2.0f, nan}))),
       1, 48000, {16384, -32767, 32767, 0}},
      {"extensible 16-bit PCM", Riff(Chunk("fmt ", ExtensibleBody(1, 1, 22050, 16, 16)) + Chunk("data", kData)),
       1, 22050, {1, -1, 300}},
      {"extensible float stereo", Riff(Chunk("fmt ", ExtensibleBody(3, 2, 22050, 32, 32)) + Chunk("data", Floats({0.0f, 1.0f}))),
       2, 22050, {0, 32767}},
      {"odd-sized chunk before data is padded, trailing chunk ignored",
       Riff(kFmt + Chunk("LIST", "abc") + Chunk("data", kData) + Chunk("junk", "zz")), 1, 22050, {1, -1, 300}},
      {"odd-sized last chunk without its pad byte",
       Riff(Chunk("fmt ", FmtBody(1, 1, 8000, 8)) + Chunk("data", std::string("\x80\x80\x80", 3), false)),
       1, 8000, {0, 0, 0}},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedAudio out;
    std::string error;
    // A refusal ends the whole test here, since the comparisons below would mean nothing; the
    // trace names the row that failed.
    ASSERT_TRUE(WavDecoder::Decode(c.bytes, out, &error)) << error;
    EXPECT_EQ(out.channels, c.channels);
    EXPECT_EQ(out.sampleRate, c.sampleRate);
    EXPECT_EQ(out.samples, c.samples);
    EXPECT_EQ(out.frames(), c.samples.size() / static_cast<size_t>(c.channels));
  }
}

// One image that must be refused. The reason is matched as a substring of the error, so rewording
// a decoder message can break a row.
struct BadCase {
  const char* name;
  std::string bytes;
  const char* reason;  // a word the error must contain
};

// Overwrites four bytes with a little-endian value and keeps the length, so a size field can lie
// about the bytes that follow. It works on a copy, leaving the caller's image intact. At least
// four bytes must remain from the offset, or the string would grow.
std::string WithU32At(std::string bytes, size_t at, std::uint32_t value) {
  bytes.replace(at, 4, U32(value));
  return bytes;
}

TEST(AudioWavDecoderTest, RefusesTruncatedAndLyingHeadersCleanly) {
  // 50 bytes: 12 of RIFF header, 24 of fmt chunk and 14 of data chunk. The RIFF size is at offset
  // 4 and holds 42; the fmt chunk's size is at offset 16, after the header and the chunk id.
  const std::string valid = Riff(kFmt + Chunk("data", kData));
  // The sizes near 4 GiB catch 32-bit overflow: 0xFFFFFFF8 plus an 8-byte chunk header wraps to 0
  // and would seem to fit. Rows that test one field keep the others plausible, such as three
  // samples for three channels, so that the intended check is the one that answers. The partial
  // frame row has 6 data bytes against a 4-byte frame.
  const BadCase cases[] = {
      {"empty", "", "short"},
      {"eleven bytes", valid.substr(0, 11), "short"},
      {"not RIFF", "RIFX" + valid.substr(4), "RIFF"},
      {"not WAVE", valid.substr(0, 8) + "AVI " + valid.substr(12), "WAVE"},
      {"RIFF size past the end", WithU32At(valid, 4, static_cast<std::uint32_t>(valid.size())), "truncated"},
      {"RIFF size below the WAVE id", WithU32At(valid, 4, 2), "RIFF size"},
      {"RIFF size near 4 GiB", WithU32At(valid, 4, 0xFFFFFFFFu), "truncated"},
      {"file cut inside the data", valid.substr(0, valid.size() - 2), "truncated"},
      {"chunk size past the end", WithU32At(valid, 16, 1000), "past the end"},
      {"chunk size near 4 GiB", WithU32At(valid, 16, 0xFFFFFFF8u), "past the end"},
      {"chunk header cut short", Riff(kFmt + Chunk("data", kData) + "LI"), "truncated chunk header"},
      {"fmt shorter than 16 bytes", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16).substr(0, 14)) + Chunk("data", kData)), "shorter"},
      {"data before fmt", Riff(Chunk("data", kData) + kFmt), "before"},
      {"no fmt", Riff(Chunk("data", kData)), "before"},
      {"no data", Riff(kFmt + Chunk("LIST", "info")), "no data"},
      {"two fmt chunks", Riff(kFmt + kFmt + Chunk("data", kData)), "second fmt"},
      {"two data chunks", Riff(kFmt + Chunk("data", kData) + Chunk("data", kData)), "second data"},
      {"zero channels", Riff(Chunk("fmt ", FmtBody(1, 0, 22050, 16)) + Chunk("data", kData)), "channels"},
      {"three channels", Riff(Chunk("fmt ", FmtBody(1, 3, 22050, 16)) + Chunk("data", Pcm16({1, 2, 3}))), "channels"},
      {"sample rate zero", Riff(Chunk("fmt ", FmtBody(1, 1, 0, 16)) + Chunk("data", kData)), "sample rate"},
      {"sample rate absurd", Riff(Chunk("fmt ", FmtBody(1, 1, 4000000000u, 16, 2, 0)) + Chunk("data", kData)), "sample rate"},
      {"24-bit PCM", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 24)) + Chunk("data", std::string(6, '\0'))), "24-bit"},
      {"16-bit float", Riff(Chunk("fmt ", FmtBody(3, 1, 22050, 16)) + Chunk("data", kData)), "16-bit"},
      {"compressed format tag", Riff(Chunk("fmt ", FmtBody(2, 1, 22050, 4, 1, 22050)) + Chunk("data", kData)), "format tag"},
      {"block align lies", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16, 4)) + Chunk("data", kData)), "block align"},
      {"zero block align", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16, 0)) + Chunk("data", kData)), "block align"},
      {"byte rate lies", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16, 2, 1234)) + Chunk("data", kData)), "byte rate"},
      {"partial last frame", Riff(Chunk("fmt ", FmtBody(1, 2, 22050, 16)) + Chunk("data", kData)), "whole number"},
      {"empty data", Riff(kFmt + Chunk("data", "")), "no samples"},
      {"extensible chunk too short", Riff(Chunk("fmt ", ExtensibleBody(1, 1, 22050, 16, 16).substr(0, 24)) + Chunk("data", kData)), "shorter than 40"},
      {"extensible unknown sub-format", Riff(Chunk("fmt ", ExtensibleBody(1, 1, 22050, 16, 16, false)) + Chunk("data", kData)), "sub-format"},
      {"extensible valid bits above the container", Riff(Chunk("fmt ", ExtensibleBody(1, 1, 22050, 16, 20)) + Chunk("data", kData)), "valid bits"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedAudio out;
    // Seven is a count no accepted file can give, so any write to the output shows up.
    out.channels = 7;  // a refused file must leave the output as it was
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(c.bytes, out, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(out.channels, 7);
    EXPECT_TRUE(out.samples.empty());
  }
}

// Every cut of a valid file, and many single-byte damages, either decode to a consistent result or
// fail with a reason; under the sanitizers this also proves no read leaves the buffer.
TEST(AudioWavDecoderTest, EveryCutAndDamagedByteEndsCleanly) {
  // 64 bytes, with an odd-sized LIST chunk in the middle so that the pad byte is cut and damaged
  // too.
  const std::string valid = Riff(Chunk("fmt ", FmtBody(1, 2, 22050, 16)) + Chunk("LIST", "abc") + Chunk("data", Pcm16({1, 2, 3, 4})));
  // Stops one short of the full size, because the whole image is valid. Each prefix still carries
  // the full RIFF size, if it reaches that far, so none may decode.
  for (size_t n = 0; n < valid.size(); ++n) {
    DecodedAudio out;
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(std::string_view(valid).substr(0, n), out, &error)) << "cut at " << n;
    EXPECT_FALSE(error.empty());
  }
  // A fixed seed gives the same damage on every run, so a failing round can be repeated. Unsigned
  // arithmetic wraps by definition, which the generator relies on.
  std::uint32_t state = 12345;
  int decoded = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string damaged = valid;
    state = state * 1664525u + 1013904223u;
    // Takes the position from above the lowest bits, which repeat with short periods in this kind
    // of generator. The new byte below comes from the top eight bits for the same reason.
    const size_t at = (state >> 8) % damaged.size();
    state = state * 1664525u + 1013904223u;
    damaged[at] = static_cast<char>(state >> 24);
    DecodedAudio out;
    std::string error;
    // Either outcome is allowed, as the new byte may land in a sample or even equal the old one.
    // What counts is that a success has one or two channels and whole frames, and that a failure
    // has a message.
    if (WavDecoder::Decode(damaged, out, &error)) {
      ++decoded;
      ASSERT_GE(out.channels, 1);
      ASSERT_LE(out.channels, 2);
      ASSERT_EQ(out.samples.size() % static_cast<size_t>(out.channels), 0u);
      ASSERT_GT(out.frames(), 0u);
    } else {
      ASSERT_FALSE(error.empty());
    }
  }
  // Without this, a decoder that refused everything would pass the loop above.
  EXPECT_GT(decoded, 0);  // damage to sample bytes and unknown chunks is harmless
}

}  // namespace
}  // namespace quorb::platform
