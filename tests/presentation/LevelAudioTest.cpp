// The level's music on a play field of its own, with the game's sound configuration on a hub
// that runs silent (it keeps every volume, pitch and play as a speaker would have them): the
// chapter's playlist, the danger track that follows the chains' progress, the slowed music of
// a time pause, and the effect sounds that keep the pool's start-up quiet.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/app/Assets.h"
#include "platform/audio/AudioHub.h"
#include "platform/storage/SettingsStore.h"
#include "presentation/LevelAudioController.h"
#include "presentation/PlaySound.h"
#include "progress/ChapterManager.h"
#include "support/PlayFieldScenario.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using C = LevelAudioController;

class LevelAudioTest : public ::testing::Test {
 protected:
  TempFolder data;
  platform::SettingsStore settings;
  platform::AudioHub hub{settings};
  PlayFieldScenario s;
  C* audio = nullptr;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    settings.Open(data.File("settings.json"));
    ASSERT_TRUE(hub.Init(platform::Assets::Path(), platform::AudioOutput::None));
    GameObject* chapters = GameObject::Create("ChapterManager");
    chapters->AddComponent<ChapterManager>();
    audio = GameObject::Create("LevelAudioController")->AddComponent<C>();
    ASSERT_TRUE(s.Load(R"({"ballCount": 30, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.ClearChains();
  }
  void TearDown() override { GameManager::SetCurrGameState(GameState::Menu); }

  float Danger() { return hub.GetGroupVolume(C::END_GAME_MUSIC); }
  float Music() const { return hub.PlaylistsVolume(); }
  // A chain whose head stands at `share` of the track.
  void ChainAt(float share) {
    s.ClearChains();
    s.PlaceChain(0, {BallColor::Red, BallColor::Blue, BallColor::Green}, s.track(0).splineLength * share);
    s.RunFrames(1);
  }
};

TEST_F(LevelAudioTest, TheLevelStartsTheChaptersMusicWithTheDangerTrackSilentBesideIt) {
  EXPECT_EQ(hub.CurrentPlaylist(), "music_chapter_1");
  EXPECT_EQ(hub.PlayingCount(C::END_GAME_MUSIC), 1);
  EXPECT_EQ(Danger(), 0.0f);
  EXPECT_EQ(Music(), 1.0f);
  GameManager::SetCurrGameState(GameState::GameOver);
  EXPECT_EQ(hub.CurrentPlaylist(), "");
  EXPECT_EQ(hub.PlayingCount(C::END_GAME_MUSIC), 0) << "the level's end stops both";
}

TEST_F(LevelAudioTest, TheDangerTrackCrossFadesInWithAChainNearTheEndAndOutAgain) {
  ChainAt(0.9f);
  s.RunSeconds(2);
  EXPECT_NEAR(Music(), 0.5f, 0.02f) << "a quarter of the volume a second";
  EXPECT_NEAR(Danger(), 1 - Music(), 1e-5f);
  ChainAt(0.2f);  // pushed back
  s.RunSeconds(1);
  EXPECT_GT(Music(), 0.5f);
  EXPECT_NEAR(Danger(), 1 - Music(), 1e-5f);
  s.RunSeconds(2);
  EXPECT_EQ(Music(), 1.0f);
  EXPECT_EQ(Danger(), 0.0f);

  ChainAt(0.74f);  // just short of the danger mark
  s.RunSeconds(1);
  EXPECT_EQ(Music(), 1.0f);
  GameManager::SetCurrGameState(GameState::Pause);
  ChainAt(0.9f);
  s.RunSeconds(1);
  EXPECT_EQ(Music(), 1.0f) << "a paused game changes nothing";
}

TEST_F(LevelAudioTest, ATimePauseSlowsTheMusicAndItsEndRestoresIt) {
  const platform::SoundHandle song = hub.PlaylistSource();
  ASSERT_TRUE(song);
  s.gm().StartTimedSpeedChange(5, 0.5f);
  s.RunSeconds(0.25f);
  EXPECT_NEAR(hub.Pitch(song), 0.75f, 0.03f);
  EXPECT_NEAR(hub.Pitch(audio->endGameMusicLink), hub.Pitch(song), 1e-5f);
  s.RunSeconds(0.5f);
  EXPECT_EQ(hub.Pitch(song), C::SLOWED_PITCH);
  s.RunSeconds(5);
  EXPECT_EQ(hub.Pitch(song), 1.0f);
  EXPECT_EQ(hub.Pitch(audio->endGameMusicLink), 1.0f);
}

TEST_F(LevelAudioTest, TheDangerTrackFollowsTheMusicsMute) {
  hub.SetPlaylistsMuted(true);
  s.RunFrames(1);
  EXPECT_TRUE(hub.IsGroupMuted(C::END_GAME_MUSIC));
  hub.SetPlaylistsMuted(false);
  s.RunFrames(1);
  EXPECT_FALSE(hub.IsGroupMuted(C::END_GAME_MUSIC));
}

TEST_F(LevelAudioTest, AResumedIntroKeepsItsMusicGoing) {
  GameManager::SetCurrGameState(GameState::LevelStarting);
  hub.Advance(3);
  const int song = hub.CurrentSong();
  const platform::SoundHandle playing = hub.PlaylistSource();
  GameManager::SetCurrGameState(GameState::Pause);
  GameManager::SetCurrGameState(GameState::LevelStarting);
  EXPECT_EQ(hub.CurrentSong(), song);
  EXPECT_EQ(hub.PlaylistSource(), playing) << "not started again from its beginning";
}

TEST(PlaySoundTest, CopiesMadeAtStartUpStaySilentLaterOnesPlay) {
  TempFolder data;
  platform::SettingsStore settings;
  settings.Open(data.File("settings.json"));
  platform::AudioHub hub{settings};
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  ASSERT_TRUE(hub.Init(platform::Assets::Path(), platform::AudioOutput::None));
  PlayFieldScenario s;
  GameObject* effect = GameObject::Create("Effect");
  effect->SetActive(false);
  auto* sound = effect->AddComponent<PlaySound>();
  sound->soundName = "vfx_bubble_pop";
  effect->SetActive(true);  // the pool's copy, made as the game starts
  EXPECT_EQ(hub.PlayingCount("vfx_bubble_pop"), 0);
  effect->SetActive(false);
  s.RunSeconds(PlaySound::SILENT_START_SECONDS + 0.1f);
  effect->SetActive(true);  // taken from the pool in play
  EXPECT_EQ(hub.PlayingCount("vfx_bubble_pop"), 1);

  sound->soundName = "music_dangerous";  // a looping sound that belongs to its object
  sound->disableOnDestroyOrPool = true;
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_EQ(hub.PlayingCount("music_dangerous"), 1);
  effect->SetActive(false);
  EXPECT_EQ(hub.PlayingCount("music_dangerous"), 0) << "it stops as its object goes back";
}

}  // namespace
}  // namespace quorb::testing
