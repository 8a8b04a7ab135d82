/*
 * Checks that audio files are recognised by their content, decoded to samples, or only measured
 * for their length, and that unusable input is refused with an error naming the file. Measuring
 * must agree with decoding to the exact frame. For Ogg files the length can be found from the two
 * ends of the file, so the tests compare three routes to the same facts: from the ends, from the
 * whole bytes and through a file on disk. Damaged inputs are made by changing or cutting a shipped
 * song in memory.
 */
#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/OggVorbisHeaders.h"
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
  // 0.1 seconds at 22050 samples per second make 2205 frames.
  EXPECT_EQ(wav.frames(), 2205u);

  const std::string song = QUORB_TEST_ASSETS_DIR "/sounds/level_complited.ogg";
  DecodedAudio ogg;
  ASSERT_TRUE(AudioDecoder::DecodeFile(song, ogg, &error)) << error;
  EXPECT_EQ(ogg.channels, 1);
  EXPECT_EQ(ogg.sampleRate, 22050);
  EXPECT_NEAR(ogg.seconds(), 1.91, 0.05);
  int loud = 0;
  // Adds one for each sample beyond 1000 in either direction. A decoder that returned the right
  // length filled with silence would pass the checks above but not this one.
  for (std::int16_t s : ogg.samples) loud += s > 1000 || s < -1000;
  EXPECT_GT(loud, 1000) << "the decoded song is silent";
}

// A mixer without output measures the files instead of decoding them: each one must come out
// as long as its decode, or silent runs would end sounds and songs at other times.
TEST(AudioDecoderTest, MeasuringGivesTheLengthOfTheDecode) {
  TempFolder folder;
  folder.Write("tone.wav", ToneWav(440, 0.25, 22050));
  std::vector<std::string> files{folder.File("tone.wav")};
  for (const char* sub : {"/music", "/sounds"})
    for (const auto& entry : std::filesystem::directory_iterator(QUORB_TEST_ASSETS_DIR + std::string(sub)))
      if (entry.path().extension() == ".ogg") files.push_back(entry.path().string());
  // One entry is the generated WAV, so this demands at least five Ogg files. Otherwise an empty
  // folder would let the test pass on the WAV alone.
  ASSERT_GT(files.size(), 5u) << "the game ships songs and sounds in Ogg";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    DecodedAudio decoded, measured;
    std::string error;
    ASSERT_TRUE(AudioDecoder::DecodeFile(file, decoded, &error)) << error;
    ASSERT_TRUE(AudioDecoder::MeasureFile(file, measured, &error)) << error;
    EXPECT_EQ(measured.channels, decoded.channels);
    EXPECT_EQ(measured.sampleRate, decoded.sampleRate);
    // Compared exactly, with no tolerance, in frames rather than seconds.
    EXPECT_EQ(measured.frames(), decoded.frames());
  }
}

// The measure reads untrusted pages: a damaged or cut stream is refused or measured by the last
// page that is whole, never read past its end.
TEST(AudioDecoderTest, MeasuringReadsOnlyWholeCheckedPages) {
  const std::string song = *AtomicFile::Read(QUORB_TEST_ASSETS_DIR "/music/chapter_1.ogg");
  OggVorbisHeaders::Facts whole;
  ASSERT_TRUE(OggVorbisHeaders::Read(song, whole));
  // Each Ogg page begins with "OggS", so the last match is the start of the last page. It must not
  // be at 0, because the damaged cases need an earlier page to fall back on.
  const std::size_t lastPage = song.rfind("OggS");
  ASSERT_NE(lastPage, std::string::npos);
  ASSERT_GT(lastPage, 0u);
  struct Case {
    const char* name;
    std::string bytes;
    bool measured;
    bool shorter;  // measured by an earlier page than the real last one
  };
  std::string badChecksum = song;
  // Bytes 22 to 25 of an Ogg page header hold its checksum. The exclusive or with a nonzero value
  // is certain to change the byte, whatever the song contains.
  badChecksum[lastPage + 22] = static_cast<char>(badChecksum[lastPage + 22] ^ 0x5a);
  std::string otherStream = song;
  // The stream's serial number starts at byte 14 of the page header, and flipping one bit gives
  // the last page a different one.
  otherStream[lastPage + 14] = static_cast<char>(otherStream[lastPage + 14] ^ 1);
  std::string notFirst = song;
  // Byte 5 holds the page's flags, among them the one marking the beginning of a stream; zero
  // clears it.
  notFirst[5] = 0;
  std::string notVorbis = song;
  // The first page has a 28-byte header: 27 fixed bytes and one segment length. A packet type byte
  // follows, then "vorbis", so this replaces its third letter. With the 30 bytes of the
  // identification header the page is 58 bytes long, the length used in the cases below.
  notVorbis[28 + 1 + 2] = 'X';  // "vorbis" in the identification header
  const Case cases[] = {
      {"the whole song", song, true, false},
      {"cut inside its last page", song.substr(0, song.size() - 10), true, true},
      {"a damaged last page", badChecksum, true, true},
      {"a last page of another stream", otherStream, true, true},
      {"the first page only", song.substr(0, 58), false, false},
      {"a first page that begins no stream", notFirst, false, false},
      {"not Vorbis", notVorbis, false, false},
      {"a page header cut short", song.substr(0, 20), false, false},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the file's ends alone, whatever their sizes: the same answer, or "read it whole".
    for (const std::size_t headBytes : {std::size_t{20}, std::size_t{58}, std::size_t{4096}}) {
      // The sizes run from less than one page header up to the whole file. For the 20-byte case
      // every combination is cut down to the same 20 bytes, so head and tail both hold the whole
      // file and no combination may be called incomplete.
      for (const std::size_t tailBytes : {std::size_t{27}, std::size_t{200}, std::size_t{5000}, c.bytes.size()}) {
        SCOPED_TRACE(std::to_string(headBytes) + " + " + std::to_string(tailBytes) + " bytes");
        const std::string_view bytes(c.bytes);
        const std::string_view head = bytes.substr(0, std::min(headBytes, bytes.size()));
        const std::string_view tail = bytes.substr(bytes.size() - std::min(tailBytes, bytes.size()));
        OggVorbisHeaders::Facts fromEnds, fromWhole;
        bool incomplete = false;
        const bool endsOk = OggVorbisHeaders::ReadEnds(head, tail, bytes.size(), fromEnds, nullptr, &incomplete);
        // Incomplete means the ends given do not settle the answer, which is neither a refusal nor
        // a result. It is allowed only while at least one of the two parts is shorter than the
        // file.
        if (incomplete) {
          EXPECT_FALSE(endsOk);
          EXPECT_TRUE(head.size() < bytes.size() || tail.size() < bytes.size()) << "the whole file is never incomplete";
          continue;
        }
        ASSERT_EQ(endsOk, OggVorbisHeaders::Read(c.bytes, fromWhole)) << "from the ends as from the whole file";
        EXPECT_EQ(fromEnds.frames, fromWhole.frames);
        EXPECT_EQ(fromEnds.channels, fromWhole.channels);
      }
    }
    // And a file measures as its bytes do.
    folder.Write("case.ogg", c.bytes);
    DecodedAudio fromFile, fromBytes;
    std::string fileError;
    // Both calls must agree on refusing as well as on measuring, so the return values are compared
    // first and the lengths after that.
    ASSERT_EQ(AudioDecoder::MeasureFile(folder.File("case.ogg"), fromFile, &fileError),
              VorbisDecoder::Measure(c.bytes, fromBytes)) << fileError;
    EXPECT_EQ(fromFile.frames(), fromBytes.frames());

    OggVorbisHeaders::Facts facts;
    std::string error;
    ASSERT_EQ(OggVorbisHeaders::Read(c.bytes, facts, &error), c.measured) << error;
    if (!c.measured) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(facts.channels, whole.channels);
    EXPECT_EQ(facts.sampleRate, whole.sampleRate);
    // With the last page cut or damaged, the length comes from an earlier page and must be
    // strictly smaller. Channels and sample rate stay the same, as they are read from the first
    // page.
    if (c.shorter)
      EXPECT_LT(facts.frames, whole.frames);
    else
      EXPECT_EQ(facts.frames, whole.frames);
  }
}

TEST(AudioDecoderTest, RefusesWhatItCannotDecodeAndNamesTheFile) {
  TempFolder folder;
  const std::string song = *AtomicFile::Read(QUORB_TEST_ASSETS_DIR "/sounds/level_complited.ogg");
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cut at 200 bytes lies beyond the 58-byte first page, so the stream begins properly and
  // then breaks off. The RIFF text contains zero bytes and needs its length of 12 given, or the
  // string would end at the first of them.
  const Case cases[] = {
      {"unknown magic", "ID3\x03 not audio"},
      {"Ogg page header only", "OggS" + std::string(60, '\0')},
      {"Ogg stream cut inside its headers", song.substr(0, 200)},
      {"RIFF that is not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("bad.snd", c.bytes);
    // A new result for each case, so the check for no samples cannot be met or broken by an
    // earlier one.
    DecodedAudio out;
    std::string error;
    EXPECT_FALSE(AudioDecoder::DecodeFile(folder.File("bad.snd"), out, &error));
    EXPECT_NE(error.find("bad.snd"), std::string::npos) << error;
    EXPECT_TRUE(out.samples.empty());
    // Cleared so that the file name found next must come from the measuring call.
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
