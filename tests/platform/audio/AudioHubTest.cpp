/*
 * Checks sound groups, handles, voice limits and stored mute settings on an AudioHub, almost
 * always without a device. Init loads the groups and playlists from the assets folder, PlaySound
 * returns a handle for one play, and Advance ends plays whose time is up. Calls made before Init
 * do nothing. The hub registers itself as AudioHub::Instance while it exists and keeps its mute
 * settings in the SettingsStore it was built with, so a later hub on the same file finds them.
 */
#include "platform/audio/AudioHub.h"

#include <gtest/gtest.h>

#include <set>

#include "AudioHubFixture.h"

namespace quorb::platform {
namespace {

using namespace audio_test;

class AudioHubTest : public AudioHubFixture {};

// Construction alone publishes the instance, and Init makes it usable. A second Init on the same
// hub is refused.
TEST_F(AudioHubTest, ExistsFromCreationAndIsReadyAfterInit) {
  EXPECT_EQ(AudioHub::Instance(), nullptr);
  LogCapture log;
  auto hub = std::make_unique<AudioHub>(store);
  EXPECT_EQ(AudioHub::Instance(), hub.get());
  EXPECT_FALSE(hub->SoundsReady());
  // Before Init the game may already call it: nothing plays, nothing warns.
  EXPECT_FALSE(hub->PlaySound("one"));
  // Dropped rather than remembered: the volume still reads 1 after Init below. A group that is not
  // known reads 1 as well.
  hub->SetGroupVolume("one", 0);
  EXPECT_EQ(hub->GetGroupVolume("one"), 1.0f);
  hub->FadeAllPlaylistsToVolume(0.5f, 0);
  hub->StartPlaylist("single");
  EXPECT_TRUE(hub->CurrentPlaylist().empty());
  hub->Advance(1);
  // Covers every call since construction, including an Advance before anything was loaded.
  EXPECT_EQ(log.Size(), 0u);

  ASSERT_TRUE(hub->Init(assets.Path(), AudioOutput::None));
  EXPECT_TRUE(hub->SoundsReady());
  EXPECT_EQ(hub->GetGroupVolume("one"), 1.0f);
  EXPECT_FALSE(hub->Init(assets.Path(), AudioOutput::None));
  // Destroying the hub clears the instance, so a caller reading it afterwards gets null.
  hub.reset();
  EXPECT_EQ(AudioHub::Instance(), nullptr);
}

TEST_F(AudioHubTest, WithoutADeviceRunsSilentAndSaysSoOnce) {
  for (AudioOutput output : {AudioOutput::None, AudioOutput::Default}) {
    SCOPED_TRACE(static_cast<int>(output));
    // Stands before MakeHub, because the message about running silent comes from Init.
    LogCapture log;
    auto hub = MakeHub(output);
    // Whether Default finds a device depends on the machine, so both outcomes are accepted. What
    // has to hold in either case is that plays are tracked as if they sounded.
    if (hub->HasDevice()) {
      EXPECT_EQ(log.CountContaining("silent"), 0);  // a machine with a sound card
    } else {
      EXPECT_EQ(log.CountContaining("silent"), 1);
      // The hub reports what it ended up with, not what it was asked for.
      EXPECT_EQ(hub->output(), AudioOutput::None);
    }
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Warnings().size() <= 1u);
    hub->SetSoundsMuted(true);  // no beep on a machine that has speakers
    const SoundHandle h = hub->PlaySound("one");
    EXPECT_TRUE(hub->IsPlaying(h));
    EXPECT_EQ(hub->PlayingCount("one"), 1);
  }
}

TEST_F(AudioHubTest, EachPlayPicksOneVariationNeverTheSameTwiceInARow) {
  auto hub = MakeHub();
  ASSERT_EQ(hub->VariationCount("three"), 3);
  std::set<int> seen;
  // No variation has index -1, so the first play may pick any of them.
  int previous = -1;
  for (int i = 0; i < 60; ++i) {
    const SoundHandle h = hub->PlaySound("three");
    ASSERT_TRUE(hub->IsPlaying(h));
    const int v = hub->VariationIndex(h);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    EXPECT_NE(v, previous) << "play " << i;
    previous = v;
    seen.insert(v);
    // Stopping each play keeps the 60 plays from filling the voice pool, so only the choice of
    // variation is tested.
    hub->Stop(h);
  }
  EXPECT_EQ(seen.size(), 3u);
  // With a single variation the rule against repeats has nothing else to pick, and the play must
  // still go ahead.
  EXPECT_EQ(hub->VariationIndex(hub->PlaySound("one")), 0);
}

TEST_F(AudioHubTest, StopAllOfSoundStopsEveryInstanceOfThatGroupOnly) {
  auto hub = MakeHub();
  const SoundHandle a = hub->PlaySound("three");
  const SoundHandle b = hub->PlaySound("three");
  const SoundHandle c = hub->PlaySound("three");
  // One play of another group, to show that the stop goes by group and does not empty the whole
  // pool.
  const SoundHandle other = hub->PlaySound("one");
  EXPECT_EQ(hub->PlayingCount("three"), 3);
  hub->StopAllOfSound("three");
  EXPECT_EQ(hub->PlayingCount("three"), 0);
  for (SoundHandle h : {a, b, c}) EXPECT_FALSE(hub->IsPlaying(h));
  EXPECT_TRUE(hub->IsPlaying(other));
  // A later play of the stopped group plays again.
  EXPECT_TRUE(hub->IsPlaying(hub->PlaySound("three")));
}

// The gain of a sound is its own volume times its group's volume, or 0 while a mute covers it.
TEST_F(AudioHubTest, GroupVolumeAndMuteReachPlayingAndLaterPlays) {
  auto hub = MakeHub();
  EXPECT_EQ(hub->GetGroupVolume("quiet"), 0.5f);  // as configured
  const SoundHandle h = hub->PlaySound("quiet", 0.8f);
  // 0.8 for the play times 0.5 for the group.
  EXPECT_FLOAT_EQ(hub->Gain(h), 0.4f);
  hub->SetGroupVolume("quiet", 0.25f);
  EXPECT_EQ(hub->GetGroupVolume("quiet"), 0.25f);
  // The play keeps its 0.8 and the new group volume applies to it at once: 0.8 × 0.25 = 0.2.
  EXPECT_FLOAT_EQ(hub->Gain(h), 0.2f);

  hub->MuteGroup("quiet");
  EXPECT_TRUE(hub->IsGroupMuted("quiet"));
  EXPECT_EQ(hub->Gain(h), 0.0f);
  const SoundHandle later = hub->PlaySound("quiet");
  EXPECT_TRUE(hub->IsPlaying(later));  // muted sounds still run, so unmuting resumes them
  EXPECT_EQ(hub->Gain(later), 0.0f);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaySound("one")), 1.0f);  // other groups are not touched
  hub->UnmuteGroup("quiet");
  EXPECT_FALSE(hub->IsGroupMuted("quiet"));
  EXPECT_FLOAT_EQ(hub->Gain(h), 0.2f);
  // This play was started at volume 1 while the group was muted, so it comes back at 1 × 0.25, not
  // at the other play's level.
  EXPECT_FLOAT_EQ(hub->Gain(later), 0.25f);

  // The mute for all sounds sits on top of the group's own state, and lifting it brings the
  // earlier gain back.
  hub->SetSoundsMuted(true);
  EXPECT_EQ(hub->Gain(h), 0.0f);
  hub->SetSoundsMuted(false);
  EXPECT_FLOAT_EQ(hub->Gain(h), 0.2f);

  // Volumes stay within 0…1.
  hub->SetGroupVolume("quiet", 3);
  EXPECT_EQ(hub->GetGroupVolume("quiet"), 1.0f);
  EXPECT_FLOAT_EQ(hub->Gain(hub->PlaySound("quiet", 7)), 1.0f);
  // Every ordered comparison with NaN is false, so a plain clamp would let it through into the
  // gain. It has to come out as silence.
  EXPECT_EQ(hub->Gain(hub->PlaySound("quiet", std::nanf(""))), 0.0f);
}

// Calls naming an unknown group or playlist return neutral values and change nothing.
TEST_F(AudioHubTest, AnUnknownNameIsANoOpWithOneWarning) {
  auto hub = MakeHub();
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hub->PlaySound("nope"));
    hub->StopAllOfSound("nope");
    hub->SetGroupVolume("nope", 0.1f);
    EXPECT_EQ(hub->GetGroupVolume("nope"), 1.0f);
    hub->MuteGroup("nope");
    EXPECT_FALSE(hub->IsGroupMuted("nope"));
    hub->StartPlaylist("nada");
    hub->ChangePlaylistPitch("nada", 0.5f);
  }
  // One warning for each unknown name, however many calls use it: 24 calls with two names give two
  // warnings. Without this a misspelt name used every frame would flood the log.
  EXPECT_EQ(log.Warnings().size(), 2u);
  EXPECT_EQ(log.CountContaining("\"nope\""), 1);
  EXPECT_EQ(log.CountContaining("\"nada\""), 1);
  // These queries come after the warnings were counted, so the test does not settle whether they
  // log.
  EXPECT_FALSE(hub->HasGroup("nope"));
  EXPECT_EQ(hub->PlayingCount("nope"), 0);
  EXPECT_TRUE(hub->CurrentPlaylist().empty());
}

// The sound is 0.5 s long and the Run calls stop at 0.2, 0.3, 0.45, 0.55 and 0.85 s. Each stop
// lies at least three frames from the nearest expected end, except the last, which comes 0.05 s
// after the slowed play's.
TEST_F(AudioHubTest, PlaysLastAsLongAsTheirSoundAtTheirPitch) {
  auto hub = MakeHub();
  const SoundHandle normal = hub->PlaySound("one");
  const SoundHandle fast = hub->PlaySound("one", 1, 2);
  const SoundHandle slowed = hub->PlaySound("one");
  const SoundHandle looped = hub->PlaySound("looped");
  EXPECT_EQ(hub->Pitch(fast), 2.0f);
  Run(*hub, 0.2);
  EXPECT_TRUE(hub->IsPlaying(fast));
  // A pitch change applies to what is left of the play and does not recount the part already
  // heard.
  hub->SetPitch(slowed, 0.5f);  // 0.3 s of sound left now takes 0.6 s
  EXPECT_EQ(hub->Pitch(slowed), 0.5f);
  Run(*hub, 0.1);
  EXPECT_FALSE(hub->IsPlaying(fast));  // 0.25 s at pitch 2
  Run(*hub, 0.15);
  EXPECT_TRUE(hub->IsPlaying(normal));
  Run(*hub, 0.1);
  EXPECT_FALSE(hub->IsPlaying(normal));  // 0.5 s
  EXPECT_TRUE(hub->IsPlaying(slowed));
  Run(*hub, 0.3);
  EXPECT_FALSE(hub->IsPlaying(slowed));  // 0.2 s + 0.6 s
  EXPECT_TRUE(hub->IsPlaying(looped));
  Run(*hub, 5);
  EXPECT_TRUE(hub->IsPlaying(looped));

  // An ended play's handle reads neutral values and controls nothing.
  EXPECT_EQ(hub->Pitch(normal), 1.0f);
  EXPECT_EQ(hub->Gain(normal), 0.0f);
  EXPECT_EQ(hub->VariationIndex(normal), -1);
  // Pitch stays where OpenAL accepts it.
  hub->SetPitch(looped, 0);
  // Zero would stretch a play without end, so it is raised to some positive value; the exact lower
  // bound is left open here. The upper bound is 4.
  EXPECT_GT(hub->Pitch(looped), 0.0f);
  hub->SetPitch(looped, 100);
  EXPECT_LE(hub->Pitch(looped), 4.0f);
}

TEST_F(AudioHubTest, AGroupAtItsLimitReplacesItsOldestPlay) {
  auto hub = MakeHub();
  const SoundHandle first = hub->PlaySound("limited");
  // Makes the first play clearly older than the other two.
  Run(*hub, 0.1);
  const SoundHandle second = hub->PlaySound("limited");
  // The limit is 2, so this third play goes ahead and the first one gives up its place. A new play
  // is not refused at the limit.
  const SoundHandle third = hub->PlaySound("limited");
  EXPECT_EQ(hub->PlayingCount("limited"), 2);
  EXPECT_FALSE(hub->IsPlaying(first));
  EXPECT_TRUE(hub->IsPlaying(second));
  EXPECT_TRUE(hub->IsPlaying(third));
}

TEST_F(AudioHubTest, AFullPoolReplacesTheOldestSoundAndSparesLoops) {
  auto hub = MakeHub();
  const SoundHandle loop = hub->PlaySound("looped");
  std::vector<SoundHandle> plays;
  // No time passes between these plays, so the oldest has to be told by the order of starting and
  // not by a time stamp. The count of 40 must stay above SOUND_VOICES - 1, or nothing would be
  // replaced.
  for (int i = 0; i < 40; ++i) plays.push_back(hub->PlaySound("one"));
  EXPECT_TRUE(hub->IsPlaying(loop));
  // The loop holds one voice, though it is the oldest play of all, and the rest go to "one", which
  // has no limit of its own.
  EXPECT_EQ(hub->PlayingCount("one"), AudioHub::SOUND_VOICES - 1);
  // The survivors are the last SOUND_VOICES - 1 plays. If there were 32 voices, 31 would be left,
  // from index 9 up.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(hub->IsPlaying(plays[i]), i >= 40 - (AudioHub::SOUND_VOICES - 1)) << i;

  // A stale handle never reaches the play that took its voice over.
  hub->Stop(plays.front());
  hub->SetPitch(plays.front(), 0.5f);
  for (int i = 40 - (AudioHub::SOUND_VOICES - 1); i < 40; ++i) {
    EXPECT_TRUE(hub->IsPlaying(plays[i])) << i;
    EXPECT_EQ(hub->Pitch(plays[i]), 1.0f) << i;
  }
}

// The settings have three states, unset, true and false, so a caller can tell a player who never
// chose from one who chose sound. Unset counts as not muted.
TEST_F(AudioHubTest, MuteSettingsAreUnsetUntilSetAndSurviveANewHub) {
  {
    auto hub = MakeHub();
    EXPECT_EQ(hub->SoundsMutedSetting(), std::nullopt);
    EXPECT_EQ(hub->MusicMutedSetting(), std::nullopt);
    EXPECT_FALSE(hub->SoundsMuted());
    EXPECT_FALSE(hub->PlaylistsMuted());
    // Stores the choice and also applies it to the running hub; the sound setting is left alone.
    hub->SetMusicMutedSetting(true);
    EXPECT_TRUE(hub->PlaylistsMuted());
    EXPECT_FALSE(hub->SoundsMuted());
  }
  {
    // A second store reading the same file proves that the setting reached the disk and did not
    // just stay in memory.
    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(assets.File("settings.json")));
    AudioHub hub(reopened);
    ASSERT_TRUE(hub.Init(assets.Path(), AudioOutput::None));
    EXPECT_EQ(hub.MusicMutedSetting(), std::optional<bool>(true));
    EXPECT_EQ(hub.SoundsMutedSetting(), std::nullopt);
    // Init alone applies the stored mute; no further call is needed.
    EXPECT_TRUE(hub.PlaylistsMuted());
    EXPECT_FALSE(hub.SoundsMuted());
    hub.SetSoundsMutedSetting(true);
    // Writing false is a choice too and must later read as false, not as unset.
    hub.SetMusicMutedSetting(false);
    // The sound mute already holds for a play started right after the setting changed.
    EXPECT_EQ(hub.Gain(hub.PlaySound("one")), 0.0f);
  }
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(assets.File("settings.json")));
  AudioHub hub(reopened);
  ASSERT_TRUE(hub.Init(assets.Path(), AudioOutput::None));
  EXPECT_EQ(hub.SoundsMutedSetting(), std::optional<bool>(true));
  EXPECT_EQ(hub.MusicMutedSetting(), std::optional<bool>(false));
  EXPECT_TRUE(hub.SoundsMuted());
  EXPECT_FALSE(hub.PlaylistsMuted());
}

TEST_F(AudioHubTest, BrokenContentLoadsWhatItCanAndSaysWhatIsWrong) {
  // Starts like a WAV file, so it gets past the check of the leading bytes, but has no format and
  // no samples. The length of 16 is needed because of the zero bytes in the size field.
  assets.Write("sounds/broken.wav", std::string_view("RIFF\x10\0\0\0WAVEjunk", 16));
  // Replaces the fixture's groups, so it has to be written before Init reads them.
  assets.Write("sounds/groups.json", R"({"groups": {
      "ok": {"variations": ["a.wav", "broken.wav", "missing.wav"]},
      "allBroken": {"variations": ["broken.wav"]}}})");
  assets.Write("music/playlists.json", "{not json");
  LogCapture log;
  AudioHub hub(store);
  // Init returns false because a content file could not be read, yet the hub is usable afterwards:
  // the sounds are ready and the good ones play.
  EXPECT_FALSE(hub.Init(assets.Path(), AudioOutput::None));
  EXPECT_TRUE(hub.SoundsReady());
  // One variation of three is usable, and that is enough to keep the group. A group left with none
  // is dropped.
  EXPECT_EQ(hub.VariationCount("ok"), 1);
  EXPECT_FALSE(hub.HasGroup("allBroken"));
  // At least once, because two groups name this file and the test does not fix whether it is
  // reported for each.
  EXPECT_GE(log.CountContaining("broken.wav"), 1);
  EXPECT_EQ(log.CountContaining("missing.wav"), 1);
  EXPECT_EQ(log.CountContaining("allBroken"), 1);
  // Losing single sounds gives warnings; the unreadable playlist file is the only error.
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("playlists.json"), std::string::npos);
  EXPECT_TRUE(hub.IsPlaying(hub.PlaySound("ok")));
}

// The shipped content: every group the game's code names loads, and the chapter music plays.
TEST(AudioHubContentTest, TheShippedGroupsAndPlaylistsLoadCleanly) {
  // Only the settings go to a scratch folder, as the sounds come from the real assets.
  audio_test::TempFolder folder;
  SettingsStore store;
  ASSERT_TRUE(store.Open(folder.File("settings.json")));
  LogCapture log;
  AudioHub hub(store);
  EXPECT_TRUE(hub.Init(QUORB_TEST_ASSETS_DIR, AudioOutput::None));
  EXPECT_TRUE(log.Warnings().empty());
  EXPECT_TRUE(log.Errors().empty());
  // A name missing here would be a silent no-op in the game, apart from one warning, so each is
  // checked by hand.
  for (const char* name :
       {"music_dangerous", "vfx_ball_blowed_by_dragon", "vfx_explosion_common", "vfx_ball_color_changed", "vfx_bonus_appeared",
        "vfx_bonus_picked_up", "vfx_bonus_slow_motion", "vfx_bubble_pop", "vfx_chest_opened", "vfx_coin_appear",
        "vfx_coin_to_inventory", "vfx_dragon_exploded", "vfx_drip_water", "vfx_potion_hit", "vfx_explosion_potion",
        "vfx_slime_drip", "vfx_laser_bonus_shooted", "vfx_level_complited", "vfx_star_appear", "vfx_money_buy_something",
        "vfx_money_not_enough", "vfx_soul_added", "ui_click", "ui_pointer_over", "vfx_ball_placed"})
    EXPECT_TRUE(hub.HasGroup(name)) << name;
  // The danger track runs for the whole level.
  const SoundHandle danger = hub.PlaySound("music_dangerous");
  for (const char* playlist : {"music_chapter_1", "music_chapter_2"}) {
    SCOPED_TRACE(playlist);
    hub.StartPlaylist(playlist);
    // 1200 frames, or 20 s of playing for each playlist.
    for (int i = 0; i < 60 * 20; ++i) hub.Advance(1.0f / 60);
    EXPECT_EQ(hub.CurrentPlaylist(), playlist);
    EXPECT_TRUE(hub.IsPlaying(hub.PlaylistSource()));
  }
  // After 40 s in all, and two playlist starts, the same play is still running.
  EXPECT_TRUE(hub.IsPlaying(danger));
}

}  // namespace
}  // namespace quorb::platform
