#pragma once
// The level's music: the chapter's playlist from the level's start, and a danger track that
// runs silently beside it and cross-fades in while a chain is close to its track end (and out
// again when it is pushed back). During the time-pause bonus both are slowed down.
#include <string>

#include "core/GameState.h"
#include "platform/audio/SoundHandle.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class LevelAudioController : public platform::Component {
 public:
  static constexpr float LERP_SPEED = 0.25f;  // volume per second of game time: a 4 s cross-fade
  static constexpr const char* END_GAME_MUSIC = "music_dangerous";
  static constexpr float SLOWED_PITCH = 0.5f;
  // Pitch moved per second of game time while the music slows down.
  static constexpr float PITCH_CHANGE_SPEED = 1;

  float baseMusicVolume = 1;  // target playlist volume of the current frame
  float maxMusicVolume = 1;   // the danger group's configured volume
  float lerpMusicVolume = 1;  // current playlist volume, moving toward the target
  platform::SoundHandle endGameMusicLink;
  std::string mainMusic;  // playlist of the current chapter
  bool mutedDanger = false;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

  void OnGameStateChanged(GameState prevGameState, GameState newGameState);
  void OnTimedSpeedChangeProgress(float progress);
  // Stops the music and restores the full volumes.
  void Reset();
  void StopSounds();

 private:
  static bool DangerNow();

  platform::Subscription stateSubscription;
  platform::Subscription speedSubscription;
};

}  // namespace quorb
