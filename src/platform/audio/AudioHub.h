#pragma once
// The game's sound: named sound groups (each play picks one of the group's variations), music
// playlists played by one player with fades and cross-fades, per-group volume and mute, and the
// player's persistent sound and music mute settings.
//
// Index of this file:
// [SECTION] Start-up and frame
// [SECTION] Sound groups
// [SECTION] Plays (handles)
// [SECTION] Playlists
// [SECTION] Mute and its settings
// [SECTION] Loopback output
//
// Without an audio device the hub runs silent: it says so in one log line and every call still
// does its bookkeeping (plays last as long as their sound would, playlists advance, volumes and
// mutes are kept), so the game's queries answer the same with or without a speaker.
// Fades and playlist advance run on real time: the hub is an EngineSystem and takes the frame's
// unscaled delta, so a paused game (time scale 0) does not freeze the music.
// A play costs no heap allocation once the hub is set up: voices (OpenAL sources) are made at
// start-up and reused, and names are looked up without building strings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/PlaylistConfig.h"
#include "platform/audio/SoundGroupConfig.h"
#include "platform/audio/SoundHandle.h"
#include "platform/scene/EngineSystem.h"
#include "platform/storage/SettingsStore.h"

namespace quorb::platform {

class AudioHub : public EngineSystem {
 public:
  // Sounds that can play at once; a play beyond that replaces the oldest sound.
  static constexpr int SOUND_VOICES = 32;
  // The playlist player's voices: the current song and the one it cross-fades from.
  static constexpr int MUSIC_VOICES = 2;
  // Settings-store keys (int 1 = muted, 0 = not muted; absent = never set).
  static constexpr const char* SOUNDS_MUTED_KEY = "audio.soundsMuted";
  static constexpr const char* MUSIC_MUTED_KEY = "audio.musicMuted";

  // The mute settings live in `settings` (the app's store unless a test passes its own).
  explicit AudioHub(SettingsStore& settings = SettingsStore::Instance());
  ~AudioHub() override;
  AudioHub(const AudioHub&) = delete;
  AudioHub& operator=(const AudioHub&) = delete;

  // The hub the game talks to: the most recently created one that still lives, else nullptr
  // ("does the hub exist").
  static AudioHub* Instance();

  // [SECTION] Start-up and frame

  // Opens `output` (falling back to silent, with one log line, when it cannot be opened), loads
  // the groups and playlists from `assetsDir` (see AudioConfig) and applies the stored mute
  // settings. The hub is ready afterwards whatever went wrong; returns false when a content file
  // was missing or malformed (logged). A second call does nothing and returns false.
  bool Init(const std::string& assetsDir, AudioOutput output = AudioOutput::Default);
  // True once Init has run. Before that every call is a silent no-op and queries read neutral
  // values, so the game may call the hub from its first frame.
  bool SoundsReady() const { return ready; }
  // True when sound reaches a device (the default one or the loopback one).
  bool HasDevice() const { return hasSources; }
  AudioOutput output() const { return hasSources ? device.output() : AudioOutput::None; }

  // Moves fades on, frees ended plays and advances the playlist by `realSeconds` of wall time.
  void Advance(float realSeconds);
  // The engine calls this once a frame after LateUpdate (engine.AddSystem(&hub); remove it again
  // before the hub is destroyed); only the unscaled delta is used.
  void OnTweens(float scaledDeltaTime, float unscaledDeltaTime) override;

  // [SECTION] Sound groups
  // A name that is not a group is a no-op (queries read neutral values), with one warning the
  // first time that name is used.

  // Plays one variation of `group` at `volume` (0…1) and `pitch` (multiplies the group's
  // drawn pitch). Returns the play's handle, or an empty handle when nothing was played.
  SoundHandle PlaySound(std::string_view group, float volume = 1, float pitch = 1);
  // Stops every playing instance of `group`.
  void StopAllOfSound(std::string_view group);
  // The group's volume (its configured one until SetGroupVolume); an unknown group reads 1, so a
  // caller that scales by it keeps its own volume.
  float GetGroupVolume(std::string_view group);
  // Applies to the group's playing instances at once and to later plays.
  void SetGroupVolume(std::string_view group, float volume);
  void MuteGroup(std::string_view group);
  void UnmuteGroup(std::string_view group);
  bool IsGroupMuted(std::string_view group);

  // Quiet queries (no warning for unknown names).
  bool HasGroup(std::string_view group) const;
  int PlayingCount(std::string_view group) const;
  int VariationCount(std::string_view group) const;

  // [SECTION] Plays (handles)
  // A handle whose play has ended reads as not playing, pitch 1, gain 0, variation -1; setting
  // its pitch or stopping it does nothing.

  bool IsPlaying(SoundHandle handle) const;
  // Which of the group's variations (or the playlist's songs) this play uses.
  int VariationIndex(SoundHandle handle) const;
  float Pitch(SoundHandle handle) const;
  void SetPitch(SoundHandle handle, float pitch);
  // The gain the play sounds at now, after play volume, group or playlist volume, fades and mutes.
  float Gain(SoundHandle handle) const;
  void Stop(SoundHandle handle);

  // [SECTION] Playlists

  // Stops whatever the player plays and starts `playlist` from its first song (a random one when
  // it shuffles), fading in over the playlist's fade-in time.
  void StartPlaylist(std::string_view playlist);
  // Stops the player: at once, or fading out over `fadeOutSeconds` of real time.
  void StopAllPlaylists(float fadeOutSeconds = 0);
  // Moves the player's volume (0…1) to `volume` over `seconds` of real time (0 = at once).
  void FadeAllPlaylistsToVolume(float volume, float seconds);
  float PlaylistsVolume() const { return playerVolume; }
  // Sets the pitch of `playlist`: its playing song at once, and each song it starts later.
  void ChangePlaylistPitch(std::string_view playlist, float pitch);
  float PlaylistPitch(std::string_view playlist) const;
  // The playing playlist's name (empty when the player is stopped) and its song's index (-1).
  std::string_view CurrentPlaylist() const;
  int CurrentSong() const { return currentPlaylist >= 0 ? currentSong : -1; }
  // The player's current song, as a handle whose pitch can be set (empty when none plays).
  SoundHandle PlaylistSource() const;
  bool HasPlaylist(std::string_view playlist) const;

  // [SECTION] Mute and its settings

  // This run's mutes. Muted sounds and songs go on silently, so unmuting resumes them in place.
  bool SoundsMuted() const { return soundsMuted; }
  void SetSoundsMuted(bool muted);
  bool PlaylistsMuted() const { return playlistsMuted; }
  void SetPlaylistsMuted(bool muted);
  // The persistent settings: unset until first set. Setting one saves the store and applies it.
  std::optional<bool> SoundsMutedSetting() const;
  void SetSoundsMutedSetting(bool muted);
  std::optional<bool> MusicMutedSetting() const;
  void SetMusicMutedSetting(bool muted);

  // [SECTION] Loopback output

  // With AudioOutput::Loopback: mixes `frames` stereo frames (2 × frames floats) of what plays
  // now. False for any other output.
  bool RenderLoopback(float* interleaved, int frames);
  int OutputSampleRate() const { return hasSources ? device.SampleRate() : 0; }

 private:
  struct Clip {
    std::string path;
    unsigned buffer = 0;  // OpenAL buffer; 0 when silent
    double seconds = 0;
  };
  struct Group {
    SoundGroupConfig config;
    std::vector<int> clips;  // one per loaded variation
    float volume = 1;
    bool muted = false;
    int lastVariation = -1;
  };
  struct Playlist {
    PlaylistConfig config;
    std::vector<int> clips;  // one per loaded song
    float pitch = 1;
  };
  struct Voice {
    unsigned source = 0;  // OpenAL source; 0 when silent
    std::uint32_t generation = 0;
    bool busy = false;
    bool music = false;
    bool looping = false;
    int owner = -1;      // group (sound voice) or playlist (music voice)
    int variation = -1;  // variation or song index
    int clip = -1;
    float volume = 1;    // the play's own volume
    float pitch = 1;
    double position = 0;  // seconds into the clip, kept when silent
    std::uint64_t order = 0;  // start order, to replace the oldest
    float fade = 1;       // music: song fade, moving to fadeTarget at fadeRate per second
    float fadeTarget = 1;
    float fadeRate = 0;
  };

  bool Live() const;
  bool CreateSources();
  void DestroyAl();
  bool LoadGroups(const std::string& path);
  bool LoadPlaylists(const std::string& path);
  int LoadClip(const std::string& path);

  int FindGroup(std::string_view name) const;
  int FindPlaylist(std::string_view name) const;
  // Find, with the one warning for a name that is not there (after Init only).
  int LookupGroup(std::string_view name);
  int LookupPlaylist(std::string_view name);
  void WarnUnknownOnce(const char* kind, std::string_view name);

  const Voice* Resolve(SoundHandle handle) const;
  SoundHandle HandleOf(int voice) const;
  bool Running(const Voice& v) const;
  double Position(const Voice& v) const;
  float GainOf(const Voice& v) const;
  void ApplyGain(int voice);
  void ApplyGroupGains(int group);
  void ApplyAllGains();
  void StartVoice(int voice, int clip, float pitch, bool loop);
  void StopVoice(int voice);
  int SoundVoiceFor(int group);
  int PickVariation(Group& g);

  void AdvanceVoices(float dt);
  void AdvanceMusic(float dt);
  void StartSong(int index, float fadeSeconds);
  void NextSong();
  void StopMusicVoices();

  std::uint64_t NextRandom();
  float RandomRange(float lo, float hi);
  int RandomIndex(int count);

  SettingsStore* settings;
  AudioDevice device;
  bool initialized = false;
  bool ready = false;
  bool hasSources = false;
  bool soundsMuted = false;
  bool playlistsMuted = false;

  std::vector<Clip> clips;
  // Decoded samples handed to the mixer so far: the content folder may name more sound than a
  // game has any use for, and the clips past this are refused.
  static constexpr std::size_t MAX_SAMPLE_BYTES = std::size_t{512} << 20;
  std::size_t sampleBytes = 0;
  std::vector<Group> groups;        // sorted by name
  std::vector<Playlist> playlists;  // sorted by name
  std::vector<Voice> voices;        // SOUND_VOICES sound voices, then MUSIC_VOICES music voices
  std::vector<std::string> warnedNames;
  std::uint64_t startCounter = 0;
  std::uint64_t rng = 0x9E3779B97F4A7C15ull;

  int currentPlaylist = -1;
  int currentSong = -1;
  int currentVoice = -1;
  int songsPlayed = 0;  // songs started since the playlist started (a non-looping shuffle ends)
  float playerVolume = 1;
  float playerTarget = 1;
  float playerFadeRate = 0;
};

}  // namespace quorb::platform
