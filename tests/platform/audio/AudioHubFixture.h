#pragma once
// A scratch assets folder with tones of known length and pitch, its groups and playlists, and a
// settings store of its own, for the hub tests.
#include <gtest/gtest.h>

#include <memory>

#include "AudioTestSupport.h"
#include "platform/audio/AudioHub.h"
#include "platform/storage/SettingsStore.h"

namespace quorb::platform::audio_test {

constexpr const char* kGroups = R"({"groups": {
  "three":   {"variations": ["a.wav", "b.wav", "c.wav"]},
  "one":     {"variations": ["a.wav"]},
  "quiet":   {"variations": ["a.wav"], "volume": 0.5},
  "limited": {"variations": ["a.wav"], "maxVoices": 2},
  "looped":  {"variations": ["a.wav"], "loop": true},
  "tone":    {"variations": ["tone440.wav"]},
  "short":   {"variations": ["short.wav"]}
}})";

constexpr const char* kPlaylists = R"({"playlists": {
  "once":    {"songs": ["s1.wav", "s2.wav"], "loop": false},
  "looping": {"songs": ["s1.wav", "s2.wav"]},
  "single":  {"songs": ["s1.wav"]},
  "faded":   {"songs": ["s1.wav"], "fadeIn": 1},
  "cross":   {"songs": ["s1.wav", "s2.wav"], "crossfade": 0.25},
  "half":    {"songs": ["tone440.wav"], "volume": 0.5},
  "shuffled": {"songs": ["s1.wav", "s2.wav"], "shuffle": true, "loop": false}
}})";

class AudioHubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sounds are 0.5 s long, songs 1 s, so times in the tests read directly.
    assets.Write("sounds/a.wav", ToneWav(440, 0.5));
    assets.Write("sounds/b.wav", ToneWav(550, 0.5));
    assets.Write("sounds/c.wav", ToneWav(660, 0.5));
    assets.Write("sounds/tone440.wav", ToneWav(440, 2.0));
    assets.Write("sounds/short.wav", ToneWav(440, 0.1));
    assets.Write("music/s1.wav", ToneWav(330, 1.0, 22050));
    assets.Write("music/s2.wav", ToneWav(392, 1.0, 22050));
    assets.Write("music/tone440.wav", ToneWav(440, 2.0));
    assets.Write("sounds/groups.json", kGroups);
    assets.Write("music/playlists.json", kPlaylists);
    ASSERT_TRUE(store.Open(assets.File("settings.json")));
  }

  std::unique_ptr<AudioHub> MakeHub(AudioOutput output = AudioOutput::None) {
    auto hub = std::make_unique<AudioHub>(store);
    EXPECT_TRUE(hub->Init(assets.Path(), output));
    return hub;
  }

  // Real time passing in frames of 1/60 s.
  static void Run(AudioHub& hub, double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) hub.Advance(1.0f / 60);
  }

  TempFolder assets;
  SettingsStore store;
};

}  // namespace quorb::platform::audio_test
