/*
 * Plays sounds and songs on a fixed set of voices, sound voices first and music voices after them,
 * and keeps the same records whether or not a device is open. Init creates the sources, then loads
 * clips, groups and playlists, whose indexes stay fixed from then on because voices refer to them.
 * Starting a play claims a voice and bumps its generation, and handles are checked against that
 * number. Advance then frees ended voices, moves the fades and picks the next song. Live guards
 * the OpenAL calls; where it is false, a voice's own position stands in for the mixer.
 */
#include "platform/audio/AudioHub.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioConfig.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/OpenAlLibrary.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace quorb::platform {
namespace {

// OpenAL is called only while the device is open (Live, or a current context), so it is loaded.
const OpenAlLibrary& Al() { return *OpenAlLibrary::IfLoaded(); }

// Set by each constructor, so a newer hub takes over. A hub clears it on destruction only if it is
// still the one registered.
AudioHub* gInstance = nullptr;
const char* const kTag = "[AudioHub] ";

// NaN and infinities read as silence: a broken volume must not blast.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// A pitch that is not finite becomes 1, the clip's normal speed, rather than one of the bounds.
float ClampPitch(float p) { return std::isfinite(p) ? std::clamp(p, AudioConfig::MIN_PITCH, AudioConfig::MAX_PITCH) : 1.0f; }

// Lands exactly on the target once it is within one step, so callers may compare with == to see
// that a fade is over. From 0.5 towards 1 with step 0.25 gives 0.75; from 0.9 it gives 1.
float MoveTowards(float value, float target, float step) {
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

// Binary search, so the items must already be sorted by config.name. Returns -1 when the name is
// absent.
template <typename T>
int FindByName(const std::vector<T>& items, std::string_view name) {
  const auto it = std::lower_bound(items.begin(), items.end(), name,
                                   [](const T& item, std::string_view n) { return std::string_view(item.config.name) < n; });
  return it != items.end() && it->config.name == name ? static_cast<int>(it - items.begin()) : -1;
}

}  // namespace

// [SECTION] Start-up and frame

AudioHub::AudioHub(SettingsStore& store) : settings(&store) {
  // The vector is never resized after this, so references to voices stay valid while other voices
  // start and stop.
  voices.resize(SOUND_VOICES + MUSIC_VOICES);
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) voices[i].music = true;
  gInstance = this;
}

AudioHub::~AudioHub() {
  if (gInstance == this) gInstance = nullptr;
  DestroyAl();
}

AudioHub* AudioHub::Instance() { return gInstance; }

bool AudioHub::Init(const std::string& assetsDir, AudioOutput requested) {
  // Set on entry, unlike ready, which is set only at the end once the content is in place.
  if (initialized) {
    Log::Warning(std::string(kTag) + "Init called a second time; ignored");
    return false;
  }
  initialized = true;
  // Variation picks follow the run's seed, so a seeded run repeats its sounds too, but they use
  // their own stream: sound content never shifts the game's random draws.
  rng ^= Random::Seed() * 0xBF58476D1CE4E5B9ull;

  std::string why;
  // Sources have to exist before anything is loaded: LoadClip asks Live whether to decode a file
  // for OpenAL or only measure it.
  if (requested != AudioOutput::None && device.Open(requested, &why)) {
    if (!CreateSources()) {
      why = "cannot create OpenAL sources";
      device.Close();
    }
  }
  if (!hasSources) {
    if (requested == AudioOutput::None)
      Log::Info(std::string(kTag) + "audio output off; sound runs silent");
    else
      Log::Warning(std::string(kTag) + "no audio device (" + why + "); sound runs silent");
  } else {
    Log::Info(std::string(kTag) + "playing on \"" + device.Name() + "\"");
  }

  // Both loads run before the results are combined, so a broken groups file does not keep the
  // playlists from loading.
  const bool groupsOk = LoadGroups(assetsDir + "/" + AudioConfig::GROUPS_FILE);
  const bool playlistsOk = LoadPlaylists(assetsDir + "/" + AudioConfig::PLAYLISTS_FILE);
  // Written straight to the fields, as no voice is playing yet whose gain would need updating. A
  // setting that was never stored counts as not muted.
  soundsMuted = SoundsMutedSetting().value_or(false);
  playlistsMuted = MusicMutedSetting().value_or(false);
  ready = true;
  return groupsOk && playlistsOk;
}

// Also makes this hub's context current, which OpenAL calls act on. Call it before a block of
// them, even if the device is known to be open.
bool AudioHub::Live() const { return hasSources && device.MakeCurrent(); }

bool AudioHub::CreateSources() {
  if (!device.MakeCurrent()) return false;
  // Drops any earlier error, so the check after alGenSources reports only on the sources made
  // here.
  Al().alGetError();
  for (Voice& v : voices) {
    ALuint source = 0;
    Al().alGenSources(1, &source);
    if (Al().alGetError() != AL_NO_ERROR) {
      // All or nothing: if the tenth source fails, the nine made before it are deleted and their
      // ids return to 0, which leaves the hub silent.
      for (Voice& made : voices) {
        if (made.source) Al().alDeleteSources(1, &made.source);
        made.source = 0;
      }
      return false;
    }
    v.source = source;
    // Game sounds are not placed in the world: every source sits on the listener.
    Al().alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Al().alSource3f(source, AL_POSITION, 0, 0, 0);
    Al().alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  }
  hasSources = true;
  return true;
}

void AudioHub::DestroyAl() {
  if (Live()) {
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (Voice& v : voices) {
      if (!v.source) continue;
      Al().alSourceStop(v.source);
      // Detaching the clip here is what lets the buffers be deleted in the next loop.
      Al().alSourcei(v.source, AL_BUFFER, 0);
      Al().alDeleteSources(1, &v.source);
      v.source = 0;
    }
    for (Clip& c : clips) {
      if (c.buffer) Al().alDeleteBuffers(1, &c.buffer);
      c.buffer = 0;
    }
  }
  hasSources = false;
  device.Close();
}

bool AudioHub::LoadGroups(const std::string& path) {
  nlohmann::json doc;
  std::string error;
  if (!AudioConfig::ReadJson(path, doc, &error)) {
    Log::Error(kTag + error + "; no sound groups");
    return false;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (SoundGroupConfig& config : AudioConfig::ParseGroups(doc, path)) {
    Group g;
    // Files that fail to load are dropped, so a variation index counts loaded clips, not
    // configured names. With the second of three files missing, index 1 is the third file.
    for (const std::string& file : config.variations) {
      const int clip = LoadClip(folder + "/" + file);
      if (clip >= 0) g.clips.push_back(clip);
    }
    if (g.clips.empty()) {
      Log::Warning(kTag + path + ": " + config.name + ": no variation could be loaded; group skipped");
      continue;
    }
    // The working copy that SetGroupVolume changes; the configured value stays in config.
    g.volume = config.volume;
    g.config = std::move(config);
    groups.push_back(std::move(g));
  }
  // FindByName depends on this order. Sorting moves the groups, so it must happen before any voice
  // stores a group index as its owner.
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.config.name < b.config.name; });
  return true;
}

bool AudioHub::LoadPlaylists(const std::string& path) {
  nlohmann::json doc;
  std::string error;
  if (!AudioConfig::ReadJson(path, doc, &error)) {
    Log::Error(kTag + error + "; no playlists");
    return false;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (PlaylistConfig& config : AudioConfig::ParsePlaylists(doc, path)) {
    Playlist p;
    for (const std::string& file : config.songs) {
      const int clip = LoadClip(folder + "/" + file);
      if (clip >= 0) p.clips.push_back(clip);
    }
    if (p.clips.empty()) {
      Log::Warning(kTag + path + ": " + config.name + ": no song could be loaded; playlist skipped");
      continue;
    }
    // ChangePlaylistPitch changes this copy, and StartSong reads it for each new song.
    p.pitch = config.pitch;
    p.config = std::move(config);
    playlists.push_back(std::move(p));
  }
  std::sort(playlists.begin(), playlists.end(),
            [](const Playlist& a, const Playlist& b) { return a.config.name < b.config.name; });
  return true;
}

// Decodes a file once (groups may share one) and hands its samples to OpenAL. A silent hub only
// measures it, to know how long each sound lasts: it refuses the same missing, unreadable and
// malformed files, though an Ogg file damaged inside its audio is only found out by a decode.
int AudioHub::LoadClip(const std::string& path) {
  // Compares the path text exactly, so two spellings of one file are loaded as two clips. A file
  // that failed is not recorded and is tried again if named again.
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].path == path) return static_cast<int>(i);
  }
  DecodedAudio audio;
  std::string error;
  const bool read = Live() ? AudioDecoder::DecodeFile(path, audio, &error) : AudioDecoder::MeasureFile(path, audio, &error);
  if (!read) {
    Log::Warning(kTag + error);
    return -1;
  }
  const std::size_t bytes = audio.samples.size() * sizeof(std::int16_t);
  // Since sampleBytes never exceeds the limit, the subtraction cannot wrap, whereas adding the two
  // sizes first could. With 500 MB loaded, a clip of 13 MB is refused and one of 12 MB still fits.
  if (bytes > MAX_SAMPLE_BYTES - sampleBytes) {
    Log::Warning(kTag + path + ": skipped, the sounds loaded already take " + std::to_string(sampleBytes >> 20) +
                 " MB of the " + std::to_string(MAX_SAMPLE_BYTES >> 20) + " MB allowed");
    return -1;
  }
  Clip clip;
  clip.path = path;
  clip.seconds = audio.seconds();
  if (Live()) {
    // After clearing old errors, one check below covers both creating the buffer and filling it.
    // OpenAL copies the samples, so the decoded audio may go when this method returns.
    Al().alGetError();
    Al().alGenBuffers(1, &clip.buffer);
    Al().alBufferData(clip.buffer, audio.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, audio.samples.data(),
                 static_cast<ALsizei>(audio.samples.size() * sizeof(std::int16_t)), audio.sampleRate);
    if (const ALenum err = Al().alGetError(); err != AL_NO_ERROR) {
      if (clip.buffer) Al().alDeleteBuffers(1, &clip.buffer);
      Log::Warning(kTag + path + ": OpenAL refused the samples (error " + std::to_string(err) + ")");
      return -1;
    }
  }
  // Counted and appended only after success, so a refused clip uses up no allowance and leaves no
  // index behind.
  sampleBytes += bytes;
  clips.push_back(std::move(clip));
  return static_cast<int>(clips.size() - 1);
}

void AudioHub::OnTweens(float, float unscaledDeltaTime) { Advance(unscaledDeltaTime); }

void AudioHub::Advance(float realSeconds) {
  if (!ready) return;
  // A negative, NaN or infinite delta counts as no time passed. The update still runs, so ended
  // voices are freed.
  const float dt = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
  // Voices go first: when the current song has ended, StopVoice clears currentVoice, and
  // AdvanceMusic starts the next song in the same frame.
  AdvanceVoices(dt);
  AdvanceMusic(dt);
}

void AudioHub::AdvanceVoices(float dt) {
  const bool live = Live();
  for (int i = 0; i < static_cast<int>(voices.size()); ++i) {
    Voice& v = voices[i];
    if (!v.busy) continue;
    if (!live) {
      // The silent stand-in for the mixer: a clip runs at its pitch and ends (or wraps) on time.
      v.position += static_cast<double>(dt) * v.pitch;
      const double length = clips[v.clip].seconds;
      // Wraps a loop instead of resetting it, so the overshoot is kept: 2.3 seconds into a clip of
      // 2 becomes 0.3. A zero length is left out because fmod by zero gives NaN.
      if (v.looping && length > 0) v.position = std::fmod(v.position, length);
    }
    if (!Running(v)) StopVoice(i);
  }
}

void AudioHub::AdvanceMusic(float dt) {
  // A rate of 0 means no fade is under way. This is the volume of the whole player; the fade of
  // each song is moved separately below, and GainOf multiplies the two.
  if (playerFadeRate > 0) {
    playerVolume = MoveTowards(playerVolume, playerTarget, playerFadeRate * dt);
    if (playerVolume == playerTarget) playerFadeRate = 0;
  }
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) {
    Voice& v = voices[i];
    if (!v.busy) continue;
    if (v.fadeRate > 0) {
      v.fade = MoveTowards(v.fade, v.fadeTarget, v.fadeRate * dt);
      if (v.fade == v.fadeTarget) v.fadeRate = 0;
    }
    // Both must be 0: a song that is just fading in also stands at 0, but its target is 1.
    if (v.fadeTarget == 0 && v.fade == 0) {
      StopVoice(i);
      continue;
    }
    ApplyGain(i);
  }
  // Reached only after the fades, so songs left over from StopAllPlaylists still fade out while no
  // playlist is current.
  if (currentPlaylist < 0) return;
  if (currentVoice < 0 || !voices[currentVoice].busy) {
    NextSong();
    return;
  }
  // Hand over to the next song early enough that the two fades meet at the song's end.
  const Voice& v = voices[currentVoice];
  const Playlist& p = playlists[currentPlaylist];
  if (p.config.crossfade <= 0 || v.looping) return;
  // The last song of a playlist that does not loop plays out to its end.
  const int n = static_cast<int>(p.clips.size());
  if (!p.config.loop && (p.config.shuffle ? songsPlayed >= n : currentSong + 1 >= n)) return;
  const double length = clips[v.clip].seconds;
  // In real seconds, so clip time is divided by the pitch. The fade takes at most half the song's
  // playing time: with a cross-fade of 3, a clip of 4 seconds at pitch 1 hands over 2 seconds
  // before its end, and at pitch 2 only 1 second before.
  const double fadeSeconds = std::min<double>(p.config.crossfade, length / 2 / v.pitch);
  const double remaining = (length - Position(v)) / v.pitch;
  if (remaining > fadeSeconds) return;
  // Remembered because NextSong moves currentVoice to the other music voice.
  const int outgoing = currentVoice;
  NextSong();
  if (currentVoice != outgoing && voices[outgoing].busy) {
    Voice& old = voices[outgoing];
    old.fadeTarget = 0;
    // Starts from the fade the song has now, which may be below 1 if it was still fading in: 0.5
    // with 2 seconds remaining falls by 0.25 per second. With no time left, the huge rate silences
    // it almost at once.
    old.fadeRate = remaining > 0 ? static_cast<float>(old.fade / remaining) : 1e6f;
  }
}

// [SECTION] Voices

const AudioHub::Voice* AudioHub::Resolve(SoundHandle handle) const {
  // Handles count voices from 1, so 0 marks the empty handle and voice index 4 is stored as 5. The
  // generation check rejects a handle whose voice has since been stopped or reused.
  if (handle.voice == 0 || handle.voice > voices.size()) return nullptr;
  const Voice& v = voices[handle.voice - 1];
  return v.busy && v.generation == handle.generation ? &v : nullptr;
}

SoundHandle AudioHub::HandleOf(int voice) const {
  if (voice < 0 || !voices[voice].busy) return {};
  return {static_cast<std::uint32_t>(voice + 1), voices[voice].generation};
}

// A busy voice may already have played out, since it is only freed by the next Advance. Callers
// that need the truth at this moment ask here rather than reading busy.
bool AudioHub::Running(const Voice& v) const {
  if (!v.busy) return false;
  if (!Live()) return v.looping || v.position < clips[v.clip].seconds;
  ALint state = AL_STOPPED;
  Al().alGetSourcei(v.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Counted in seconds of the clip, not of real time; divide by the pitch to learn how long
// something takes to hear.
double AudioHub::Position(const Voice& v) const {
  if (!Live()) return v.position;
  ALfloat seconds = 0;
  Al().alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// Computed afresh from its parts, so a mute loses no volume. A song at playlist volume 0.8, player
// volume 0.5 and fade 0.5 gives 0.2. The busy check comes first because a free voice has owner -1,
// which must not be used as an index.
float AudioHub::GainOf(const Voice& v) const {
  if (!v.busy) return 0;
  if (v.music) return playlistsMuted ? 0.0f : playlists[v.owner].config.volume * playerVolume * v.fade;
  const Group& g = groups[v.owner];
  return soundsMuted || g.muted ? 0.0f : v.volume * g.volume;
}

void AudioHub::ApplyGain(int voice) {
  if (Live() && voices[voice].busy) Al().alSourcef(voices[voice].source, AL_GAIN, GainOf(voices[voice]));
}

void AudioHub::ApplyGroupGains(int group) {
  if (!Live()) return;  // without an output there is no source to set
  for (int i = 0; i < SOUND_VOICES; ++i) {
    if (voices[i].busy && voices[i].owner == group) ApplyGain(i);
  }
}

void AudioHub::ApplyAllGains() {
  for (int i = 0; i < static_cast<int>(voices.size()); ++i) ApplyGain(i);
}

// The caller has set owner, variation, volume and the music fade; this starts the clip.
void AudioHub::StartVoice(int voice, int clip, float pitch, bool loop) {
  Voice& v = voices[voice];
  v.busy = true;
  // Raised at the start and again at the stop, so a handle matches only during its own play:
  // started at generation 7, the voice is at 8 once stopped.
  ++v.generation;
  v.clip = clip;
  v.pitch = pitch;
  v.looping = loop;
  v.position = 0;
  v.order = ++startCounter;
  if (!Live()) return;
  // OpenAL refuses a new buffer on a source that is playing, so stop it first.
  Al().alSourceStop(v.source);
  Al().alSourcei(v.source, AL_BUFFER, static_cast<ALint>(clips[clip].buffer));
  Al().alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  Al().alSourcef(v.source, AL_PITCH, pitch);
  // Set before the source plays, or the first samples would sound at the gain of the voice's
  // previous play.
  Al().alSourcef(v.source, AL_GAIN, GainOf(v));
  Al().alSourcePlay(v.source);
}

void AudioHub::StopVoice(int voice) {
  Voice& v = voices[voice];
  if (!v.busy) return;
  if (Live()) Al().alSourceStop(v.source);
  v.busy = false;
  ++v.generation;  // handles to this play go stale
  // These resets would wipe values prepared for a new play, so callers stop the voice first and
  // fill in its fields afterwards.
  v.owner = -1;
  v.variation = -1;
  v.fade = v.fadeTarget = 1;
  v.fadeRate = 0;
  // Tells AdvanceMusic that the current song is over and the next one is due.
  if (voice == currentVoice) currentVoice = -1;
}

// The group's oldest play when it is at its limit, else a free voice, else the oldest sound
// (a looping one only when nothing else is left).
int AudioHub::SoundVoiceFor(int group) {
  const int limit = groups[group].config.maxVoices;
  // A limit of 0 or less means the group has none. Otherwise only plays still sounding count: with
  // a limit of 2 and start orders 7 and 9, the play with order 7 is replaced.
  if (limit > 0) {
    int count = 0, oldest = -1;
    for (int i = 0; i < SOUND_VOICES; ++i) {
      const Voice& v = voices[i];
      if (!v.busy || v.owner != group || !Running(v)) continue;
      ++count;
      if (oldest < 0 || v.order < voices[oldest].order) oldest = i;
    }
    if (count >= limit) return oldest;
  }
  for (int i = 0; i < SOUND_VOICES; ++i) {
    if (!voices[i].busy) return i;
  }
  // Before cutting off a sound that is heard, take a voice that has played out but has not been
  // freed by Advance yet.
  for (int i = 0; i < SOUND_VOICES; ++i) {
    if (!Running(voices[i])) return i;
  }
  int oldest = 0;
  for (int i = 1; i < SOUND_VOICES; ++i) {
    const Voice& a = voices[i];
    const Voice& b = voices[oldest];
    // If just one of the two loops, the other is the one to replace; if both or neither do, the
    // earlier start decides.
    if (a.looping != b.looping ? !a.looping : a.order < b.order) oldest = i;
  }
  return oldest;
}

// Uniform among the variations, never the one played last (when there is a choice).
int AudioHub::PickVariation(Group& g) {
  const int n = static_cast<int>(g.clips.size());
  int pick = 0;
  if (n > 1) {
    if (g.lastVariation < 0) {
      pick = RandomIndex(n);
    } else {
      // Draws from one fewer and steps over the last pick, which keeps the rest equally likely:
      // with 4 variations and 1 played last, draws 0, 1, 2 become 0, 2, 3.
      pick = RandomIndex(n - 1);
      if (pick >= g.lastVariation) ++pick;
    }
  }
  g.lastVariation = pick;
  return pick;
}

// [SECTION] Sound groups

int AudioHub::FindGroup(std::string_view name) const { return FindByName(groups, name); }
int AudioHub::FindPlaylist(std::string_view name) const { return FindByName(playlists, name); }

int AudioHub::LookupGroup(std::string_view name) {
  const int g = FindGroup(name);
  if (g < 0) WarnUnknownOnce("sound group", name);
  return g;
}

int AudioHub::LookupPlaylist(std::string_view name) {
  const int p = FindPlaylist(name);
  if (p < 0) WarnUnknownOnce("playlist", name);
  return p;
}

void AudioHub::WarnUnknownOnce(const char* kind, std::string_view name) {
  if (!ready) return;
  // Groups and playlists share this list, so a name already reported as one kind is not reported
  // again as the other.
  for (const std::string& w : warnedNames) {
    if (w == name) return;
  }
  warnedNames.emplace_back(name);
  Log::Warning(std::string(kTag) + "no " + kind + " named \"" + std::string(name) + "\"; calls with it do nothing");
}

SoundHandle AudioHub::PlaySound(std::string_view name, float volume, float pitch) {
  if (!ready) return {};
  const int gi = LookupGroup(name);
  if (gi < 0) return {};
  Group& g = groups[gi];
  const int variation = PickVariation(g);
  const float drawn = RandomRange(g.config.pitchMin, g.config.pitchMax);
  const int vi = SoundVoiceFor(gi);
  // Must precede the assignments below, because stopping a busy voice resets its owner and
  // variation. They in turn must precede StartVoice, which computes the first gain from them.
  StopVoice(vi);
  Voice& v = voices[vi];
  v.owner = gi;
  v.variation = variation;
  v.volume = Clamp01(volume);
  StartVoice(vi, g.clips[variation], ClampPitch(pitch * drawn), g.config.loop);
  return HandleOf(vi);
}

void AudioHub::StopAllOfSound(std::string_view name) {
  if (!ready) return;
  const int gi = LookupGroup(name);
  if (gi < 0) return;
  for (int i = 0; i < SOUND_VOICES; ++i) {
    if (voices[i].busy && voices[i].owner == gi) StopVoice(i);
  }
}

float AudioHub::GetGroupVolume(std::string_view name) {
  if (!ready) return 1;
  const int gi = LookupGroup(name);
  return gi < 0 ? 1.0f : groups[gi].volume;
}

void AudioHub::SetGroupVolume(std::string_view name, float volume) {
  if (!ready) return;
  const int gi = LookupGroup(name);
  if (gi < 0) return;
  const float clamped = Clamp01(volume);
  if (groups[gi].volume == clamped) return;  // set every frame by the level's music, mostly unchanged
  groups[gi].volume = clamped;
  ApplyGroupGains(gi);
}

void AudioHub::MuteGroup(std::string_view name) {
  if (!ready) return;
  const int gi = LookupGroup(name);
  if (gi < 0) return;
  groups[gi].muted = true;
  ApplyGroupGains(gi);
}

void AudioHub::UnmuteGroup(std::string_view name) {
  if (!ready) return;
  const int gi = LookupGroup(name);
  if (gi < 0) return;
  groups[gi].muted = false;
  ApplyGroupGains(gi);
}

bool AudioHub::IsGroupMuted(std::string_view name) {
  if (!ready) return false;
  const int gi = LookupGroup(name);
  return gi >= 0 && groups[gi].muted;
}

bool AudioHub::HasGroup(std::string_view name) const { return FindGroup(name) >= 0; }

int AudioHub::PlayingCount(std::string_view name) const {
  const int gi = FindGroup(name);
  if (gi < 0) return 0;
  int count = 0;
  for (int i = 0; i < SOUND_VOICES; ++i) {
    // Checks Running too, so plays that ended since the last Advance are not counted.
    if (voices[i].busy && voices[i].owner == gi && Running(voices[i])) ++count;
  }
  return count;
}

int AudioHub::VariationCount(std::string_view name) const {
  const int gi = FindGroup(name);
  return gi < 0 ? 0 : static_cast<int>(groups[gi].clips.size());
}

// [SECTION] Plays (handles)

bool AudioHub::IsPlaying(SoundHandle handle) const {
  const Voice* v = Resolve(handle);
  return v && Running(*v);
}

int AudioHub::VariationIndex(SoundHandle handle) const {
  const Voice* v = Resolve(handle);
  return v ? v->variation : -1;
}

float AudioHub::Pitch(SoundHandle handle) const {
  const Voice* v = Resolve(handle);
  return v ? v->pitch : 1.0f;
}

void AudioHub::SetPitch(SoundHandle handle, float pitch) {
  if (!Resolve(handle)) return;
  Voice& v = voices[handle.voice - 1];
  // Changes this play only; a playlist's stored pitch, used for its later songs, is left as it is.
  // Without a device the new pitch alters how fast the voice's position advances.
  v.pitch = ClampPitch(pitch);
  if (Live()) Al().alSourcef(v.source, AL_PITCH, v.pitch);
}

float AudioHub::Gain(SoundHandle handle) const {
  const Voice* v = Resolve(handle);
  return v ? GainOf(*v) : 0.0f;
}

void AudioHub::Stop(SoundHandle handle) {
  if (Resolve(handle)) StopVoice(static_cast<int>(handle.voice - 1));
}

// [SECTION] Playlists

void AudioHub::StartPlaylist(std::string_view name) {
  if (!ready) return;
  const int pi = LookupPlaylist(name);
  // An unknown name returns before anything is stopped, so the music already playing goes on.
  if (pi < 0) return;
  StopMusicVoices();
  currentPlaylist = pi;
  songsPlayed = 0;
  const Playlist& p = playlists[pi];
  StartSong(p.config.shuffle ? RandomIndex(static_cast<int>(p.clips.size())) : 0, p.config.fadeIn);
}

void AudioHub::StartSong(int index, float fadeSeconds) {
  const Playlist& p = playlists[currentPlaylist];
  // The voice the player is not using now (the outgoing song keeps its own while it fades).
  int voice = SOUND_VOICES;
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) {
    if (i != currentVoice && !voices[i].busy) {
      voice = i;
      break;
    }
    // With no free voice, the one still fading out is taken and its song is cut short by the
    // StopVoice below.
    if (i != currentVoice) voice = i;
  }
  StopVoice(voice);
  Voice& v = voices[voice];
  v.owner = currentPlaylist;
  v.variation = index;
  v.volume = 1;
  v.fade = fadeSeconds > 0 ? 0.0f : 1.0f;
  v.fadeTarget = 1;
  // The rate is per second, so a fade of 4 seconds rises by 0.25 each second. Without a fade the
  // song starts at full level with rate 0.
  v.fadeRate = fadeSeconds > 0 ? 1.0f / fadeSeconds : 0.0f;
  // One looping song without a cross-fade loops inside OpenAL, with no gap at the seam.
  const bool loopInPlace = p.clips.size() == 1 && p.config.loop && p.config.crossfade <= 0;
  StartVoice(voice, p.clips[index], p.pitch, loopInPlace);
  currentVoice = voice;
  currentSong = index;
  ++songsPlayed;
}

void AudioHub::NextSong() {
  const Playlist& p = playlists[currentPlaylist];
  const int n = static_cast<int>(p.clips.size());
  int next = currentSong + 1;
  if (p.config.shuffle && n > 1) {
    // The same step-over draw as in PickVariation: with 3 songs and song 0 current, draws 0 and 1
    // become 1 and 2.
    next = RandomIndex(n - 1);
    if (next >= currentSong) ++next;
  }
  // A shuffle counts songs started, not different songs heard, so with 3 songs it ends after the
  // third start even if one was repeated.
  const bool finished = p.config.shuffle ? songsPlayed >= n : next >= n;
  if (finished && !p.config.loop) {
    currentPlaylist = -1;
    currentSong = -1;
    currentVoice = -1;
    return;
  }
  if (!p.config.shuffle && next >= n) next = 0;
  StartSong(next, p.config.crossfade > 0 ? std::min<float>(p.config.crossfade, static_cast<float>(clips[p.clips[next]].seconds / 2)) : 0.0f);
}

void AudioHub::StopMusicVoices() {
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) StopVoice(i);
  currentVoice = -1;
}

void AudioHub::StopAllPlaylists(float fadeOutSeconds) {
  if (!ready) return;
  // Clearing these keeps AdvanceMusic from starting another song. The fading voices keep their
  // owner, which GainOf still needs for the playlist volume.
  currentPlaylist = -1;
  currentSong = -1;
  currentVoice = -1;
  if (!(fadeOutSeconds > 0) || !std::isfinite(fadeOutSeconds)) {
    StopMusicVoices();
    return;
  }
  // Each song fades on its own, so the player's volume (which the game sets every frame) is not
  // touched and the next playlist starts at the volume the game asked for.
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) {
    Voice& v = voices[i];
    if (!v.busy) continue;
    v.fadeTarget = 0;
    // Timed from the present fade, so a song at 0.5 with a fade-out of 2 seconds falls by 0.25 per
    // second. A song still at 0 would get rate 0 and is stopped instead.
    v.fadeRate = v.fade / fadeOutSeconds;
    if (v.fadeRate <= 0) StopVoice(i);
  }
}

void AudioHub::FadeAllPlaylistsToVolume(float volume, float seconds) {
  if (!ready) return;
  const float target = Clamp01(volume);
  // Written as a negation so that NaN also takes the immediate path.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    playerVolume = playerTarget = target;
    playerFadeRate = 0;
  } else {
    playerTarget = target;
    // Starts from the volume reached so far, so a new fade replaces a running one without a jump.
    // From 1 to 0.4 over 3 seconds is 0.2 per second.
    playerFadeRate = std::fabs(target - playerVolume) / seconds;
  }
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) ApplyGain(i);
}

void AudioHub::ChangePlaylistPitch(std::string_view name, float pitch) {
  if (!ready) return;
  const int pi = LookupPlaylist(name);
  if (pi < 0) return;
  playlists[pi].pitch = ClampPitch(pitch);
  // Goes through both music voices, since during a cross-fade the outgoing song may belong to the
  // same playlist.
  for (int i = SOUND_VOICES; i < SOUND_VOICES + MUSIC_VOICES; ++i) {
    if (voices[i].busy && voices[i].owner == pi) SetPitch(HandleOf(i), playlists[pi].pitch);
  }
}

float AudioHub::PlaylistPitch(std::string_view name) const {
  const int pi = FindPlaylist(name);
  return pi < 0 ? 1.0f : playlists[pi].pitch;
}

std::string_view AudioHub::CurrentPlaylist() const {
  // The view points into the stored config, which does not change after Init, so it stays valid
  // for the life of the hub.
  return currentPlaylist >= 0 ? std::string_view(playlists[currentPlaylist].config.name) : std::string_view();
}

SoundHandle AudioHub::PlaylistSource() const { return currentPlaylist >= 0 ? HandleOf(currentVoice) : SoundHandle{}; }

bool AudioHub::HasPlaylist(std::string_view name) const { return FindPlaylist(name) >= 0; }

// [SECTION] Mute and its settings

void AudioHub::SetSoundsMuted(bool muted) {
  soundsMuted = muted;
  ApplyAllGains();
}

void AudioHub::SetPlaylistsMuted(bool muted) {
  playlistsMuted = muted;
  ApplyAllGains();
}

std::optional<bool> AudioHub::SoundsMutedSetting() const {
  // Keeps "never set" apart from "set to not muted"; Init treats both as not muted.
  if (!settings->HasKey(SOUNDS_MUTED_KEY)) return std::nullopt;
  return settings->GetInt(SOUNDS_MUTED_KEY, 0) != 0;
}

void AudioHub::SetSoundsMutedSetting(bool muted) {
  settings->SetInt(SOUNDS_MUTED_KEY, muted ? 1 : 0);
  settings->Save();
  SetSoundsMuted(muted);
}

std::optional<bool> AudioHub::MusicMutedSetting() const {
  if (!settings->HasKey(MUSIC_MUTED_KEY)) return std::nullopt;
  return settings->GetInt(MUSIC_MUTED_KEY, 0) != 0;
}

void AudioHub::SetMusicMutedSetting(bool muted) {
  settings->SetInt(MUSIC_MUTED_KEY, muted ? 1 : 0);
  settings->Save();
  SetPlaylistsMuted(muted);
}

// [SECTION] Loopback output

bool AudioHub::RenderLoopback(float* interleaved, int frames) {
  // Rendering moves only the mixer on. Fades and song changes still wait for Advance, so a caller
  // needs both to move time forward.
  return hasSources && device.output() == AudioOutput::Loopback && device.Render(interleaved, frames);
}

// [SECTION] Random

// splitmix64: tiny, and the hub's own stream.
std::uint64_t AudioHub::NextRandom() {
  std::uint64_t z = (rng += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float AudioHub::RandomRange(float lo, float hi) {
  // Covers equal, reversed and NaN bounds, and uses up no random number for them.
  if (!(hi > lo)) return lo;
  // The top 53 bits, as many as a double holds exactly, divided by 2 to the power 53 give a value
  // from 0 up to but not including 1.
  const double unit = static_cast<double>(NextRandom() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(lo + (hi - lo) * unit);
}

int AudioHub::RandomIndex(int count) {
  // A count of 1 or less gives 0 without drawing, so it does not shift later picks.
  return count <= 1 ? 0 : static_cast<int>(NextRandom() % static_cast<std::uint64_t>(count));
}

}  // namespace quorb::platform
