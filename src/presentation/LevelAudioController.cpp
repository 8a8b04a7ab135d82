/*
 * Mixes a level's chapter music with a danger track that plays alongside it. Game state changes
 * start and stop both: LevelStarting begins them afresh, unless it follows a pause, while Menu,
 * GameOver and LevelComplete end them. In between, Update shifts the volume from one to the other
 * as danger comes or goes, and the speed progress event lowers or restores their pitch. StopSounds
 * is the shared way back to full music and normal pitch.
 */
#include "presentation/LevelAudioController.h"

#include "core/GameManager.h"
#include "core/SplineEndController.h"
#include "platform/audio/AudioHub.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "progress/ChapterManager.h"

namespace quorb {

using platform::AudioHub;

void LevelAudioController::Awake() {
  AudioHub* hub = AudioHub::Instance();
  maxMusicVolume = hub ? hub->GetGroupVolume(END_GAME_MUSIC) : 1;
  baseMusicVolume = lerpMusicVolume = maxMusicVolume;
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &LevelAudioController::OnGameStateChanged);
  speedSubscription =
      GameManager::timedSpeedChangeProgress.Subscribe(this, &LevelAudioController::OnTimedSpeedChangeProgress);
}

void LevelAudioController::OnDisable() { Reset(); }

void LevelAudioController::OnGameStateChanged(GameState prevGameState, GameState newGameState) {
  switch (newGameState) {
    case GameState::Menu:
    case GameState::GameOver:
    case GameState::LevelComplete:
      StopSounds();
      break;
    case GameState::LevelStarting: {
      // A pause during the level's intro ends back in LevelStarting: the music goes on.
      if (prevGameState == GameState::Pause) break;
      // Runs while mainMusic still names the previous level's playlist, because it resets that
      // playlist's pitch. With no earlier music the name is empty and it returns at once.
      Reset();
      const ChapterConfig* chapter = ChapterManager::instance ? ChapterManager::instance->currentChapterConfig() : nullptr;
      mainMusic = chapter ? chapter->music : std::string();
      // Needed even after Reset, which does nothing when there was no earlier music.
      StopSounds();
      AudioHub* hub = AudioHub::Instance();
      if (!hub || !hub->SoundsReady()) break;
      hub->FadeAllPlaylistsToVolume(1, 0);
      if (!mainMusic.empty()) hub->StartPlaylist(mainMusic);
      endGameMusicLink = hub->PlaySound(END_GAME_MUSIC, 1);
      if (const platform::SoundHandle song = hub->PlaylistSource()) hub->SetPitch(song, 1);
      if (!mainMusic.empty()) hub->ChangePlaylistPitch(mainMusic, 1);
      hub->SetPitch(endGameMusicLink, 1);
      // The danger track runs from the start of every level, silent until a chain comes close.
      hub->SetGroupVolume(END_GAME_MUSIC, 0);
      break;
    }
    default:
      break;
  }
}

void LevelAudioController::Reset() {
  if (mainMusic.empty()) return;
  platform::Log::Info("[LevelAudioController] " + mainMusic);
  AudioHub* hub = AudioHub::Instance();
  if (!hub) return;
  StopSounds();
  hub->SetGroupVolume(END_GAME_MUSIC, maxMusicVolume);
  hub->FadeAllPlaylistsToVolume(1, 0);
}

void LevelAudioController::StopSounds() {
  // Done before the hub is checked, so the mix returns to full music even when no sound can be
  // stopped.
  baseMusicVolume = lerpMusicVolume = maxMusicVolume;
  AudioHub* hub = AudioHub::Instance();
  if (!hub || !hub->SoundsReady()) return;
  if (const platform::SoundHandle song = hub->PlaylistSource()) hub->SetPitch(song, 1);
  hub->StopAllPlaylists();
  if (!mainMusic.empty()) hub->ChangePlaylistPitch(mainMusic, 1);
  if (endGameMusicLink) {
    endGameMusicLink = {};
    hub->StopAllOfSound(END_GAME_MUSIC);
  }
}

bool LevelAudioController::DangerNow() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->GetTotalBallCount() > 0 && !SplineEndController::GetDangerousSplines().empty();
}

void LevelAudioController::Update() {
  AudioHub* hub = AudioHub::Instance();
  if (!hub) return;
  const bool musicMuted = hub->PlaylistsMuted();
  // mutedDanger remembers what was last sent, so the group is muted or unmuted just when the
  // playlists' state changes, not on every frame.
  if (musicMuted && !mutedDanger) {
    hub->MuteGroup(END_GAME_MUSIC);
    mutedDanger = true;
  } else if (!musicMuted && mutedDanger) {
    hub->UnmuteGroup(END_GAME_MUSIC);
    mutedDanger = false;
  }
  // Outside InGame the last target stays, so pausing does not change which track is being faded
  // in.
  if (GameManager::currGameState() == GameState::InGame) baseMusicVolume = DangerNow() ? 0 : maxMusicVolume;
  lerpMusicVolume =
      platform::Mathf::MoveTowards(lerpMusicVolume, baseMusicVolume, LERP_SPEED * platform::Time::deltaTime());
  // The two volumes add up to maxMusicVolume: with a maximum of 0.8 and the music faded to 0.2,
  // the danger track plays at 0.6.
  hub->SetGroupVolume(END_GAME_MUSIC, maxMusicVolume - lerpMusicVolume);
  hub->FadeAllPlaylistsToVolume(lerpMusicVolume, 0);
}

void LevelAudioController::OnTimedSpeedChangeProgress(float progress) {
  AudioHub* hub = AudioHub::Instance();
  if (!hub) return;
  const platform::SoundHandle song = hub->PlaylistSource();
  // While the change runs, each call moves both pitches one frame's step towards SLOWED_PITCH;
  // once progress reaches 1 they jump back to normal.
  if (progress < 1) {
    const float step = PITCH_CHANGE_SPEED * platform::Time::deltaTime();
    if (song) hub->SetPitch(song, platform::Mathf::MoveTowards(hub->Pitch(song), SLOWED_PITCH, step));
    if (endGameMusicLink)
      hub->SetPitch(endGameMusicLink, platform::Mathf::MoveTowards(hub->Pitch(endGameMusicLink), SLOWED_PITCH, step));
    return;
  }
  if (song) hub->SetPitch(song, 1);
  if (endGameMusicLink) hub->SetPitch(endGameMusicLink, 1);
}

}  // namespace quorb
