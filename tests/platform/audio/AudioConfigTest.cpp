/*
 * Feeds small JSON documents to AudioConfig and checks the entries that come back together with
 * the warnings logged on the way. ParseGroups and ParsePlaylists take a parsed document and a file
 * name, and that name serves to label warnings. A LogCapture stands before each parse, so its
 * counts cover that parse alone. The tests hold the parser to one rule: a bad entry costs itself
 * and one warning, never its neighbours. The last test checks the path rule that variation names
 * have to meet.
 */
#include "platform/audio/AudioConfig.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace quorb::platform {
namespace {

using audio_test::LogCapture;
using nlohmann::json;

// Between them the three groups cover an entry with nothing but its required field, one with every
// field set, and the short form of pitch.
TEST(AudioConfigTest, ReadsGroupsWithTheirDefaults) {
  const json doc = json::parse(R"({"groups": {
      "plain": {"variations": ["a.wav"]},
      "full": {"variations": ["a.wav", "sub/b.ogg"], "volume": 0.5, "pitch": [0.9, 1.2], "maxVoices": 3, "loop": true},
      "fixedPitch": {"variations": ["a.wav"], "pitch": 0.5}}})");
  LogCapture log;
  const auto groups = AudioConfig::ParseGroups(doc, "groups.json");
  EXPECT_TRUE(log.Warnings().empty());
  // Fatal on a wrong count, because the lines below index the result directly.
  ASSERT_EQ(groups.size(), 3u);
  // nlohmann keeps object keys sorted.
  EXPECT_EQ(groups[0].name, "fixedPitch");
  // A single number for pitch fills both ends of the range, so 0.5 becomes 0.5 to 0.5 and leaves
  // nothing to vary.
  EXPECT_EQ(groups[0].pitchMin, 0.5f);
  EXPECT_EQ(groups[0].pitchMax, 0.5f);
  const SoundGroupConfig& full = groups[1];
  EXPECT_EQ(full.variations, (std::vector<std::string>{"a.wav", "sub/b.ogg"}));
  EXPECT_EQ(full.volume, 0.5f);
  EXPECT_EQ(full.pitchMin, 0.9f);
  EXPECT_EQ(full.pitchMax, 1.2f);
  EXPECT_EQ(full.maxVoices, 3);
  EXPECT_TRUE(full.loop);
  const SoundGroupConfig& plain = groups[2];
  // Left-out fields fall back to full volume, unchanged pitch, no voice limit (0) and no loop.
  EXPECT_EQ(plain.volume, 1.0f);
  EXPECT_EQ(plain.pitchMin, 1.0f);
  EXPECT_EQ(plain.maxVoices, 0);
  EXPECT_FALSE(plain.loop);
}

// Each row is one bad entry beside a good one: the bad one is skipped with one warning naming the
// file, the entry and the field, and the good one still loads.
TEST(AudioConfigTest, SkipsABadEntryWithOneWarningNamingIt) {
  struct Case {
    const char* entry;
    const char* field;
  };
  // The rows cover a required field that is absent, empty or of the wrong type, paths that leave
  // the folder, and optional fields out of range or of the wrong type. Nothing is converted or
  // clamped here: volume 1.5 is refused rather than cut to 1, and loop 1 is not taken as true.
  const Case cases[] = {
      {R"({})", "variations"},
      {R"({"variations": []})", "variations"},
      {R"({"variations": "a.wav"})", "variations"},
      {R"({"variations": [3]})", "variations"},
      {R"({"variations": ["../secret.wav"]})", "variations"},
      {R"({"variations": ["/etc/passwd"]})", "variations"},
      {R"({"variations": ["a.wav"], "volume": 1.5})", "volume"},
      {R"({"variations": ["a.wav"], "volume": "loud"})", "volume"},
      {R"({"variations": ["a.wav"], "pitch": 0})", "pitch"},
      {R"({"variations": ["a.wav"], "pitch": [1.2, 0.9]})", "pitch"},
      {R"({"variations": ["a.wav"], "pitch": [1, 2, 3]})", "pitch"},
      {R"({"variations": ["a.wav"], "maxVoices": -1})", "maxVoices"},
      {R"({"variations": ["a.wav"], "maxVoices": 1.5})", "maxVoices"},
      {R"({"variations": ["a.wav"], "loop": 1})", "loop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The row's text is spliced in as the value of "bad", and "}}" closes both the groups object
    // and the document. Each row must therefore be a complete JSON value.
    const json doc = json::parse(std::string(R"({"groups": {"good": {"variations": ["a.wav"]}, "bad": )") + c.entry + "}}");
    LogCapture log;
    const auto groups = AudioConfig::ParseGroups(doc, "sounds/groups.json");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, "good");
    // Fatal, since the next line reads the first warning.
    ASSERT_EQ(log.Warnings().size(), 1u);
    const std::string line = log.Warnings()[0];
    EXPECT_NE(line.find("sounds/groups.json"), std::string::npos) << line;
    EXPECT_NE(line.find("bad"), std::string::npos) << line;
    // The field is looked for with its quotes, so the warning has to name it as a key and not
    // merely use the word.
    EXPECT_NE(line.find(std::string("\"") + c.field + "\""), std::string::npos) << line;
  }
}

// Two of the four playlists are refused, and the two that load come back in key order: "level",
// then "menu".
TEST(AudioConfigTest, ReadsPlaylistsAndRefusesBadOnes) {
  const json doc = json::parse(R"({"playlists": {
      "menu": {"songs": ["m.ogg"]},
      "level": {"songs": ["a.ogg", "b.ogg"], "volume": 0.7, "pitch": 1.1, "loop": false, "shuffle": true,
                "fadeIn": 2, "crossfade": 1.5, "tempo": 3},
      "ranged": {"songs": ["a.ogg"], "pitch": [0.9, 1.1]},
      "negativeFade": {"songs": ["a.ogg"], "fadeIn": -1}}})");
  LogCapture log;
  const auto playlists = AudioConfig::ParsePlaylists(doc, "playlists.json");
  ASSERT_EQ(playlists.size(), 2u);
  const PlaylistConfig& level = playlists[0];
  EXPECT_EQ(level.name, "level");
  EXPECT_EQ(level.songs.size(), 2u);
  EXPECT_EQ(level.volume, 0.7f);
  // A playlist's pitch is one number. The range form that groups accept makes the "ranged" entry
  // fail.
  EXPECT_EQ(level.pitch, 1.1f);
  EXPECT_FALSE(level.loop);
  EXPECT_TRUE(level.shuffle);
  EXPECT_EQ(level.fadeIn, 2.0f);
  EXPECT_EQ(level.crossfade, 1.5f);
  const PlaylistConfig& menu = playlists[1];
  // Playlists loop unless told otherwise, the opposite of the default for sound groups.
  EXPECT_TRUE(menu.loop);
  EXPECT_EQ(menu.fadeIn, 0.0f);
  // Unknown "tempo" kept the entry; the pitch range and the negative fade dropped theirs.
  EXPECT_EQ(log.Warnings().size(), 3u);
  EXPECT_EQ(log.CountContaining("\"tempo\""), 1);
  EXPECT_EQ(log.CountContaining("ranged"), 1);
  EXPECT_EQ(log.CountContaining("negativeFade"), 1);
}

// The three texts are a document that is not an object, an object without the section, and a
// section of the wrong type. All of them give an empty result and a single warning.
TEST(AudioConfigTest, AMissingSectionLoadsNothingWithOneWarning) {
  for (const char* text : {R"([])", R"({})", R"({"groups": []})"}) {
    SCOPED_TRACE(text);
    LogCapture log;
    EXPECT_TRUE(AudioConfig::ParseGroups(json::parse(text), "g.json").empty());
    EXPECT_EQ(log.Warnings().size(), 1u);
  }
}

// The rule works on path segments, not on the text as a whole: "a..b.wav" passes because its dots
// are part of a name, while "sub/.." fails although it would resolve to the folder itself. Empty
// segments, a leading or trailing slash and backslashes are refused too.
TEST(AudioConfigTest, FileNamesMustStayInsideTheirFolder) {
  for (const char* ok : {"a.wav", "sub/b.ogg", "a..b.wav", ".hidden.wav"}) EXPECT_TRUE(AudioConfig::IsSafeRelativePath(ok)) << ok;
  for (const char* bad : {"", "/abs.wav", "../up.wav", "sub/../../up.wav", "sub/..", "./a.wav", "a//b.wav", "sub/", "back\\slash.wav"})
    EXPECT_FALSE(AudioConfig::IsSafeRelativePath(bad)) << bad;
  // The explicit length keeps the zero byte inside the string; built from the literal alone it
  // would end after "a" and pass as a harmless name.
  EXPECT_FALSE(AudioConfig::IsSafeRelativePath(std::string("a\0.wav", 6)));
}

}  // namespace
}  // namespace quorb::platform
