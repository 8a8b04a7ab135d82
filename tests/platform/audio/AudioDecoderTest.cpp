#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/storage/AtomicFile.h"

namespace quorb::platform {
namespace {

using namespace audio_test;

TEST(AudioDecoderTest, PicksTheDecoderByContentNotByName) {
  TempFolder folder;
  folder.Write("tone.ogg", ToneWav(440, 0.1, 22050));  // a WAV whatever its name says
  DecodedAudio wav;
  std::string error;
  ASSERT_TRUE(AudioDecoder::DecodeFile(folder.File("tone.ogg"), wav, &error)) << error;
  EXPECT_EQ(wav.sampleRate, 22050);
  EXPECT_EQ(wav.frames(), 2205u);

  const std::string song = QUORB_TEST_ASSETS_DIR "/music/chapter_1_a.ogg";
  DecodedAudio ogg;
  ASSERT_TRUE(AudioDecoder::DecodeFile(song, ogg, &error)) << error;
  EXPECT_EQ(ogg.channels, 1);
  EXPECT_EQ(ogg.sampleRate, 16000);
  EXPECT_NEAR(ogg.seconds(), 3.2, 0.05);
  int loud = 0;
  for (std::int16_t s : ogg.samples) loud += s > 1000 || s < -1000;
  EXPECT_GT(loud, 1000) << "the decoded song is silent";
}

// A mixer without output measures the files instead of decoding them: each one must come out
// as long as its decode, or silent runs would end sounds and songs at other times.
TEST(AudioDecoderTest, MeasuringGivesTheLengthOfTheDecode) {
  TempFolder folder;
  folder.Write("tone.wav", ToneWav(440, 0.25, 22050));
  const std::string files[] = {folder.File("tone.wav"), QUORB_TEST_ASSETS_DIR "/music/chapter_1_a.ogg",
                               QUORB_TEST_ASSETS_DIR "/sounds/chest_opened.ogg"};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    DecodedAudio decoded, measured;
    std::string error;
    ASSERT_TRUE(AudioDecoder::DecodeFile(file, decoded, &error)) << error;
    ASSERT_TRUE(AudioDecoder::MeasureFile(file, measured, &error)) << error;
    EXPECT_EQ(measured.channels, decoded.channels);
    EXPECT_EQ(measured.sampleRate, decoded.sampleRate);
    EXPECT_EQ(measured.frames(), decoded.frames());
  }
}

TEST(AudioDecoderTest, RefusesWhatItCannotDecodeAndNamesTheFile) {
  TempFolder folder;
  const std::string song = *AtomicFile::Read(QUORB_TEST_ASSETS_DIR "/music/chapter_1_a.ogg");
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"unknown magic", "ID3\x03 not audio"},
      {"Ogg page header only", "OggS" + std::string(60, '\0')},
      {"Ogg stream cut inside its headers", song.substr(0, 200)},
      {"RIFF that is not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("bad.snd", c.bytes);
    DecodedAudio out;
    std::string error;
    EXPECT_FALSE(AudioDecoder::DecodeFile(folder.File("bad.snd"), out, &error));
    EXPECT_NE(error.find("bad.snd"), std::string::npos) << error;
    EXPECT_TRUE(out.samples.empty());
    error.clear();
    EXPECT_FALSE(AudioDecoder::MeasureFile(folder.File("bad.snd"), out, &error)) << "measured";
    EXPECT_NE(error.find("bad.snd"), std::string::npos) << error;
  }
  DecodedAudio out;
  std::string error;
  EXPECT_FALSE(AudioDecoder::DecodeFile(folder.File("missing.wav"), out, &error));
  EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
  EXPECT_FALSE(VorbisDecoder::Decode("", out, &error));
}

}  // namespace
}  // namespace quorb::platform
