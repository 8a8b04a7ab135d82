// Real output through OpenAL's loopback device: what the mixer renders is checked for loudness
// and frequency, without any sound backend.
#include <gtest/gtest.h>

#include "AudioHubFixture.h"

namespace quorb::platform {
namespace {

using namespace audio_test;

// Every test starts with a hub already open on the loopback device. Time moves only through
// Render, which keeps the hub's clock and the rendered audio together.
class AudioHubLoopbackTest : public AudioHubFixture {
 protected:
  // The base SetUp goes first, because MakeHub loads the assets and uses the store it prepares. A
  // fatal failure here keeps the test body from running, so the tests can rely on a device and a
  // positive rate.
  void SetUp() override {
    AudioHubFixture::SetUp();
    hub = MakeHub(AudioOutput::Loopback);
    ASSERT_TRUE(hub->HasDevice()) << "the loopback device did not open";
    ASSERT_EQ(hub->output(), AudioOutput::Loopback);
    rate = hub->OutputSampleRate();
    ASSERT_GT(rate, 0);
  }

  // Renders `seconds` of output in blocks of the size a game frame would ask for, letting the hub
  // do its bookkeeping after each block.
  std::vector<float> Render(double seconds) {
    const auto frames = static_cast<size_t>(seconds * rate);
    // Two floats per frame, left and right, which is why offsets into the buffer are doubled
    // below.
    std::vector<float> out(2 * frames);
    const size_t block = 735;  // 1/60 s at 44.1 kHz
    for (size_t at = 0; at < frames; at += block) {
      // The last block may be shorter. At 44.1 kHz, 0.5 s is 22050 frames, exactly 30 blocks; 0.2
      // s is 8820 frames, exactly 12.
      const size_t n = std::min(block, frames - at);
      // An EXPECT and not an ASSERT, since gtest's fatal checks work only in functions that return
      // void.
      EXPECT_TRUE(hub->RenderLoopback(out.data() + 2 * at, static_cast<int>(n)));
      // The hub advances by the time just rendered, n / rate, so its clock stays right at device
      // rates other than 44.1 kHz.
      hub->Advance(static_cast<float>(n) / rate);
    }
    return out;
  }
  // Gives a frame index, not an offset into the interleaved floats.
  size_t At(double seconds) const { return static_cast<size_t>(seconds * rate); }

  // Declared in the derived class, so it is destroyed before the base's store and assets.
  std::unique_ptr<AudioHub> hub;
  int rate = 0;
};

TEST_F(AudioHubLoopbackTest, APlayedToneSoundsAtItsPitch) {
  struct Case {
    const char* name;
    float pitch;
    double hz;
  };
  for (const Case& c : {Case{"pitch 1", 1.0f, 440.0}, Case{"pitch 0.5 halves the frequency", 0.5f, 220.0},
                        Case{"pitch 2 doubles it", 2.0f, 880.0}}) {
    SCOPED_TRACE(c.name);
    const SoundHandle h = hub->PlaySound("tone", 1, c.pitch);
    ASSERT_TRUE(hub->IsPlaying(h));
    const auto out = Render(0.5);
    EXPECT_GT(Rms(out, At(0.1), At(0.5)), 0.1);
    // The allowance is 2 %, so 440 Hz may read 8.8 Hz off. Measuring starts at 0.1 s to leave out
    // the start of the play.
    EXPECT_NEAR(Frequency(out, At(0.1), At(0.5), rate), c.hz, c.hz * 0.02);
    // Stopped before the next case, or two tones would be mixed in one measurement.
    hub->StopAllOfSound("tone");
  }
}

TEST_F(AudioHubLoopbackTest, MutedOrStoppedSoundsAreSilent) {
  hub->MuteGroup("tone");
  hub->PlaySound("tone");
  // Exactly zero from the first frame: the mute has to be in force before the play starts, not
  // follow a moment later.
  EXPECT_EQ(Peak(Render(0.2), 0, At(0.2)), 0.0f);

  hub->UnmuteGroup("tone");
  auto out = Render(0.2);
  EXPECT_GT(Rms(out, At(0.05), At(0.2)), 0.1) << "unmuting resumes the play";

  hub->StopAllOfSound("tone");
  out = Render(0.1);
  EXPECT_EQ(Peak(out, At(0.02), At(0.1)), 0.0f);

  hub->SetSoundsMuted(true);
  hub->PlaySound("tone");
  EXPECT_EQ(Peak(Render(0.1), 0, At(0.1)), 0.0f);
}

TEST_F(AudioHubLoopbackTest, GroupVolumeScalesTheOutput) {
  hub->PlaySound("tone");
  const double full = Rms(Render(0.3), At(0.1), At(0.3));
  hub->SetGroupVolume("tone", 0.5f);
  const double half = Rms(Render(0.3), At(0.1), At(0.3));
  // Comparing the two levels avoids relying on how loud the mixer renders a tone. Both renders,
  // 0.6 s together, fit in the 2 s sound.
  EXPECT_NEAR(half / full, 0.5, 0.03);
}

TEST_F(AudioHubLoopbackTest, AnEndedSoundFreesItsVoice) {
  const SoundHandle h = hub->PlaySound("short");  // 0.1 s
  const auto out = Render(0.3);
  // The windows stop short of the 0.1 s end and resume after it, leaving room for the end to fall
  // between blocks.
  EXPECT_GT(Rms(out, 0, At(0.08)), 0.1);
  EXPECT_EQ(Peak(out, At(0.15), At(0.3)), 0.0f);
  EXPECT_FALSE(hub->IsPlaying(h));
  EXPECT_EQ(hub->PlayingCount("short"), 0);
}

TEST_F(AudioHubLoopbackTest, PlaylistsPlayAndFollowTheirMuteAndPitch) {
  hub->StartPlaylist("half");  // a 440 Hz song at volume 0.5
  auto out = Render(0.3);
  const double level = Rms(out, At(0.1), At(0.3));
  EXPECT_GT(level, 0.05);
  EXPECT_NEAR(Frequency(out, At(0.1), At(0.3), rate), 440, 9);

  hub->ChangePlaylistPitch("half", 0.5f);
  out = Render(0.3);
  EXPECT_NEAR(Frequency(out, At(0.1), At(0.3), rate), 220, 5);

  hub->SetPlaylistsMuted(true);
  out = Render(0.2);
  EXPECT_EQ(Peak(out, At(0.05), At(0.2)), 0.0f);
  hub->SetPlaylistsMuted(false);
  out = Render(0.2);
  // Returning to the level measured at the start shows that unmuting restores the playlist's own
  // volume of 0.5. The song is 2 s long and the renders use up about 0.65 s of it, so it does not
  // wrap round during the test.
  EXPECT_NEAR(Rms(out, At(0.05), At(0.2)), level, level * 0.1);
}

}  // namespace
}  // namespace quorb::platform
