/*
 * Steps a hub without a device through playlists made of 1 s songs and checks the current song,
 * its handle and its gain at chosen moments. StartPlaylist makes a playlist current,
 * PlaylistSource gives the handle of the playing song, and Advance moves songs and fades along.
 * Most tests step the hub with Run; the pause test goes through Engine::Frame instead. The
 * checkpoints sit a few frames before or after an expected change, so rounding of 1/60 s steps
 * does not decide the result.
 */
#include <gtest/gtest.h>

#include <set>

#include "AudioHubFixture.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"

namespace quorb::platform {
namespace {

using namespace audio_test;

class AudioHubPlaylistTest : public AudioHubFixture {};

TEST_F(AudioHubPlaylistTest, SongsAdvanceOnTimeAndAPlaylistWithoutLoopEnds) {
  auto hub = MakeHub();
  hub->StartPlaylist("once");
  EXPECT_EQ(hub->CurrentPlaylist(), "once");
  EXPECT_EQ(hub->CurrentSong(), 0);
  const SoundHandle first = hub->PlaylistSource();
  EXPECT_TRUE(hub->IsPlaying(first));
  Run(*hub, 0.95);
  EXPECT_EQ(hub->CurrentSong(), 0);
  // 57 frames have passed so far and these 6 make 63, or 1.05 s, just beyond the first song.
  Run(*hub, 0.1);
  EXPECT_EQ(hub->CurrentSong(), 1);
  EXPECT_FALSE(hub->IsPlaying(first));
  // For a playlist's source the variation index is the index of the song.
  EXPECT_EQ(hub->VariationIndex(hub->PlaylistSource()), 1);
  // At 2.05 s the second song is over too. With no loop the player goes back to its idle state: no
  // name, song -1 and an empty handle.
  Run(*hub, 1.0);
  EXPECT_TRUE(hub->CurrentPlaylist().empty());
  EXPECT_EQ(hub->CurrentSong(), -1);
  EXPECT_FALSE(hub->PlaylistSource());

  hub->StartPlaylist("looping");
  // The same 2.05 s on a looping playlist passes both songs and wraps round to the first.
  Run(*hub, 2.05);
  EXPECT_EQ(hub->CurrentPlaylist(), "looping");
  EXPECT_EQ(hub->CurrentSong(), 0);

  // One looping song loops in place: the same play goes on.
  hub->StartPlaylist("single");
  const SoundHandle single = hub->PlaylistSource();
  // Five song lengths with the handle unchanged: a restart would have given a new one.
  Run(*hub, 5);
  EXPECT_EQ(hub->PlaylistSource(), single);
  EXPECT_TRUE(hub->IsPlaying(single));

  // Starting another playlist replaces the current one.
  hub->StartPlaylist("once");
  EXPECT_FALSE(hub->IsPlaying(single));
  EXPECT_EQ(hub->CurrentPlaylist(), "once");
}

TEST_F(AudioHubPlaylistTest, AShufflePlaysEachSongOnceThenEnds) {
  auto hub = MakeHub();
  hub->StartPlaylist("shuffled");
  // The order is random, so the test collects the songs heard and does not expect a particular
  // first one.
  std::set<int> songs{hub->CurrentSong()};
  Run(*hub, 1.05);
  songs.insert(hub->CurrentSong());
  EXPECT_EQ(songs, (std::set<int>{0, 1}));
  Run(*hub, 1.0);
  EXPECT_TRUE(hub->CurrentPlaylist().empty());
}

// The game pauses by setting the time scale to 0; music fades must still move.
TEST_F(AudioHubPlaylistTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
  auto hub = MakeHub();
  Engine engine;
  // The engine calls the hub each frame from here on, so the test never advances it directly.
  engine.AddSystem(hub.get());
  Time::SetTimeScale(0);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  };

  hub->StartPlaylist("faded");  // fades in over 1 s
  // The fade has to start from silence at once, before any frame runs, or the song would begin
  // with a burst at full volume.
  EXPECT_EQ(hub->Gain(hub->PlaylistSource()), 0.0f);
  frames(30);
  EXPECT_NEAR(hub->Gain(hub->PlaylistSource()), 0.5f, 0.02f);
  frames(30);
  EXPECT_NEAR(hub->Gain(hub->PlaylistSource()), 1.0f, 1e-5f);

  // From 1.0 down to 0.2 in 2 s; halfway, after 60 frames, the volume is 0.6.
  hub->FadeAllPlaylistsToVolume(0.2f, 2);
  frames(60);
  EXPECT_NEAR(hub->PlaylistsVolume(), 0.6f, 0.01f);
  EXPECT_NEAR(hub->Gain(hub->PlaylistSource()), 0.6f, 0.01f);
  // One frame more than the second half needs, so that rounding in the summed steps cannot leave
  // the fade unfinished.
  frames(61);
  EXPECT_FLOAT_EQ(hub->PlaylistsVolume(), 0.2f);
  // A fade of zero length applies within the call, without waiting for a frame.
  hub->FadeAllPlaylistsToVolume(0.9f, 0);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaylistSource()), 0.9f);

  EXPECT_EQ(Time::time(), 0.0f);  // game time stood still all along
  // The engine was given a plain pointer, so the hub is taken out before either of them goes.
  engine.RemoveSystem(hub.get());
}

TEST_F(AudioHubPlaylistTest, ACrossfadeHandsOverBeforeTheSongEnds) {
  auto hub = MakeHub();
  hub->StartPlaylist("cross");  // 1 s songs, 0.25 s cross-fade
  const SoundHandle first = hub->PlaylistSource();
  Run(*hub, 0.7);
  EXPECT_EQ(hub->CurrentSong(), 0);
  EXPECT_FLOAT_EQ(hub->Gain(first), 1.0f);
  // The hand-over begins at 0.75 s, and this stops at 0.8 s, 0.05 s into a 0.25 s fade: a fifth of
  // the way, hence gains of 0.8 and 0.2. One frame moves the gain by about 0.07, which the
  // tolerance of 0.08 covers.
  Run(*hub, 0.1);
  EXPECT_EQ(hub->CurrentSong(), 1);
  const SoundHandle second = hub->PlaylistSource();
  EXPECT_NE(second, first);
  EXPECT_TRUE(hub->IsPlaying(first));
  EXPECT_TRUE(hub->IsPlaying(second));
  EXPECT_NEAR(hub->Gain(first), 0.8f, 0.08f);
  EXPECT_NEAR(hub->Gain(second), 0.2f, 0.08f);
  // Now at 1.05 s, past both the end of the fade and the end of the first song.
  Run(*hub, 0.25);
  EXPECT_FALSE(hub->IsPlaying(first));
  EXPECT_FLOAT_EQ(hub->Gain(second), 1.0f);
}

TEST_F(AudioHubPlaylistTest, PitchOfAPlaylistAndOfItsPlayingSource) {
  auto hub = MakeHub();
  hub->StartPlaylist("looping");
  hub->ChangePlaylistPitch("looping", 0.5f);
  EXPECT_EQ(hub->PlaylistPitch("looping"), 0.5f);
  EXPECT_EQ(hub->Pitch(hub->PlaylistSource()), 0.5f);
  Run(*hub, 1.5);
  EXPECT_EQ(hub->CurrentSong(), 0);  // a 1 s song at half pitch lasts 2 s
  Run(*hub, 0.6);
  EXPECT_EQ(hub->CurrentSong(), 1);
  EXPECT_EQ(hub->Pitch(hub->PlaylistSource()), 0.5f);  // later songs keep the playlist's pitch

  hub->SetPitch(hub->PlaylistSource(), 0.75f);  // the playing song only
  EXPECT_EQ(hub->Pitch(hub->PlaylistSource()), 0.75f);
  EXPECT_EQ(hub->PlaylistPitch("looping"), 0.5f);
  // The second song started at 2 s and had played 0.05 s of itself by 2.1 s. The other 0.95 s at
  // pitch 0.75 take about 1.27 s, so 1.4 s reaches the next song, which is back at the playlist's
  // pitch.
  Run(*hub, 1.4);
  EXPECT_EQ(hub->CurrentSong(), 0);
  EXPECT_EQ(hub->Pitch(hub->PlaylistSource()), 0.5f);
}

TEST_F(AudioHubPlaylistTest, StopsAtOnceOrFadingOut) {
  auto hub = MakeHub();
  hub->StartPlaylist("single");
  const SoundHandle first = hub->PlaylistSource();
  hub->StopAllPlaylists();
  EXPECT_FALSE(hub->IsPlaying(first));
  EXPECT_TRUE(hub->CurrentPlaylist().empty());

  hub->StartPlaylist("single");
  const SoundHandle second = hub->PlaylistSource();
  // With a fade the player forgets the playlist immediately, while the voice plays on until its
  // gain reaches zero. Only a handle taken beforehand can still follow it.
  hub->StopAllPlaylists(0.5f);
  EXPECT_TRUE(hub->CurrentPlaylist().empty());
  EXPECT_FALSE(hub->PlaylistSource());
  EXPECT_TRUE(hub->IsPlaying(second));
  Run(*hub, 0.25);
  EXPECT_NEAR(hub->Gain(second), 0.5f, 0.02f);
  Run(*hub, 0.3);
  EXPECT_FALSE(hub->IsPlaying(second));
  // The fade-out belonged to the stopped songs, not to the player.
  EXPECT_EQ(hub->PlaylistsVolume(), 1.0f);
  hub->StartPlaylist("single");
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaylistSource()), 1.0f);
}

TEST_F(AudioHubPlaylistTest, MutedPlaylistsGoOnSilently) {
  auto hub = MakeHub();
  hub->StartPlaylist("once");
  hub->SetPlaylistsMuted(true);
  EXPECT_TRUE(hub->PlaylistsMuted());
  EXPECT_EQ(hub->Gain(hub->PlaylistSource()), 0.0f);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaySound("one")), 1.0f);  // sound groups are not music
  // Muting does not hold the song back: the next one starts on time, and starts muted.
  Run(*hub, 1.05);
  EXPECT_EQ(hub->CurrentSong(), 1);
  EXPECT_EQ(hub->Gain(hub->PlaylistSource()), 0.0f);
  hub->SetPlaylistsMuted(false);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaylistSource()), 1.0f);

  // Playlist volume and player volume multiply.
  hub->StartPlaylist("half");
  // The playlist's 0.5 times the player's 0.5 gives 0.25.
  hub->FadeAllPlaylistsToVolume(0.5f, 0);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaylistSource()), 0.25f);
}

}  // namespace
}  // namespace quorb::platform
