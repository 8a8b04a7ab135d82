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

  const std::string song = QUORB_TEST_ASSETS_DIR "/sounds/level_complited.ogg";
  DecodedAudio ogg;
  ASSERT_TRUE(AudioDecoder::DecodeFile(song, ogg, &error)) << error;
  EXPECT_EQ(ogg.channels, 1);
  EXPECT_EQ(ogg.sampleRate, 22050);
  EXPECT_NEAR(ogg.seconds(), 1.91, 0.05);
  int loud = 0;
  for (std::int16_t s : ogg.samples) loud += s > 1000 || s < -1000;
  EXPECT_GT(loud, 1000) << "the decoded song is silent";
}

TEST(AudioDecoderTest, RefusesWhatItCannotDecodeAndNamesTheFile) {
  TempFolder folder;
  const std::string song = *AtomicFile::Read(QUORB_TEST_ASSETS_DIR "/sounds/level_complited.ogg");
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
  }
  DecodedAudio out;
  std::string error;
  EXPECT_FALSE(AudioDecoder::DecodeFile(folder.File("missing.wav"), out, &error));
  EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
  EXPECT_FALSE(VorbisDecoder::Decode("", out, &error));
}

}  // namespace
}  // namespace quorb::platform
