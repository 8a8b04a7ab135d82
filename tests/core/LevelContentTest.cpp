// Level records and templates: what is refused (with one message naming the file and the
// field), that a refusal changes nothing, and that the shipped levels load and play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "bonuses/special/SpecialBallsSetup.h"
#include "core/LevelTemplate.h"
#include "platform/app/Assets.h"
#include "presentation/FieldChestTemplates.h"
#include "presentation/TrackEffectTemplates.h"
#include "scoring/Chest.h"
#include "shooter/InterceptorTemplates.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

// One row of a refusal table: a JSON text that parses but must be turned down, and the whole error
// line expected for it. The record tests and the ball colour table tests both use it, each with
// its own parser call.
struct Refusal {
  // Goes only into the failure trace, so a failing row can be told from the others.
  const char* name;
  // Has to be well-formed JSON, because the parse happens in the test itself and throws on a
  // syntax error before the reader under test is reached.
  const char* json;
  // Compared for equality, so a change of wording, range or number format in a message has to be
  // made here as well.
  const char* message;
};

// Walks the table and expects each record to be refused with exactly its message. Apart from the
// first two rows, a row carries a template name so that a missing one does not hide the fault
// being tried.
TEST(LevelConfigTest, RecordsOutOfRangeOrMalformedAreRefusedNamingFileAndField) {
  // The large numbers are picked for what narrowing would make of them. 4294967297 is 2^32 + 1 and
  // would become 1 in 32 bits, which lies inside 1…1000. 18446744073709551615 still fits an
  // unsigned 64-bit value and is printed in full, though it would read as -1 when signed.
  // 18446744073709551617 fits no 64-bit integer, so the parser holds it as a double and the
  // message shows 1.84467e+19.
  const Refusal cases[] = {
      {"not an object", R"([1, 2])", "r.json: the file must hold a JSON object"},
      {"no template", R"({"colors": 3})", "r.json: field 'levelTemplate': missing"},
      {"empty template", R"({"levelTemplate": ""})", "r.json: field 'levelTemplate': must not be empty"},
      {"no colours", R"({"colors": 0, "levelTemplate": "t"})", "r.json: field 'colors': 0 is outside 1…5"},
      {"six colours", R"({"colors": 6, "levelTemplate": "t"})", "r.json: field 'colors': 6 is outside 1…5"},
      {"no balls", R"({"ballCount": 0, "levelTemplate": "t"})", "r.json: field 'ballCount': 0 is outside 1…1000"},
      // Numbers are checked in the type they are kept in, and a count has a bound of its own.
      {"a ball count a signed sum overflows", R"({"ballCount": 2147483647, "levelTemplate": "t"})",
       "r.json: field 'ballCount': 2147483647 is outside 1…1000"},
      {"a ball count beyond 32 bits", R"({"ballCount": 4294967297, "levelTemplate": "t"})",
       "r.json: field 'ballCount': 4294967297 is outside 1…1000"},
      {"a ball count beyond 64 bits", R"({"ballCount": 18446744073709551617, "levelTemplate": "t"})",
       "r.json: field 'ballCount': 1.84467e+19 is outside 1…1000"},
      {"a negative count past 64 bits as unsigned", R"({"colors": 18446744073709551615, "levelTemplate": "t"})",
       "r.json: field 'colors': 18446744073709551615 is outside 1…5"},
      {"a speed too large for a float", R"({"speedOverride": 1e39, "levelTemplate": "t"})",
       "r.json: field 'speedOverride': 1e+39 is outside 0…10"},
      {"a speed that stands the chains still", R"({"speedOverride": 1e-30, "levelTemplate": "t"})",
       "r.json: field 'speedOverride': 1e-30 is neither 0 (no override) nor within 0.05…10"},
      {"a negative star factor", R"({"starsScoreMultiplierOverride": -1, "levelTemplate": "t"})",
       "r.json: field 'starsScoreMultiplierOverride': -1 is outside 0…100"},
      // Names are plain names: nothing that could leave the templates' folder.
      {"a template in another folder", R"({"levelTemplate": "../levels/NewOrder/2"})",
       "r.json: field 'levelTemplate': '../levels/NewOrder/2' is not a plain name (at most 64 characters, no path "
       "separators, no '..', not starting with '.')"},
      {"an obstacle by absolute path", R"({"levelTemplate": "t", "Obstacle": "/etc/passwd"})",
       "r.json: field 'Obstacle': '/etc/passwd' is not a plain name (at most 64 characters, no path separators, no "
       "'..', not starting with '.')"},
      {"a hidden template", R"({"levelTemplate": ".t"})",
       "r.json: field 'levelTemplate': '.t' is not a plain name (at most 64 characters, no path separators, no '..', "
       "not starting with '.')"},
      {"a template name as a number", R"({"levelTemplate": 7})", "r.json: field 'levelTemplate': must be a name"},
      {"balls as text", R"({"ballCount": "ten", "levelTemplate": "t"})",
       "r.json: field 'ballCount': must be a whole number"},
      {"unknown mode", R"({"genMode": "Spiral", "levelTemplate": "t"})",
       "r.json: field 'genMode': must be Random, Sequence or Pattern (0, 1 or 2)"},
      {"mode value out of range", R"({"genMode": 3, "levelTemplate": "t"})",
       "r.json: field 'genMode': must be Random, Sequence or Pattern (0, 1 or 2)"},
      {"misspelt field", R"({"colours": 3, "levelTemplate": "t"})", "r.json: field 'colours': unknown field"},
      {"a field name that would break the line", "{\"a\\nb\": 3, \"levelTemplate\": \"t\"}",
       "r.json: field 'a?b': unknown field"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // Adds the row's name to each failure in this pass, since the line number is the same for the
    // whole table.
    std::string error;
    // The "1" is the record's name and "r.json" the file name that the messages start with; no
    // such file is read. The error string is fresh for each row, so text left by an earlier row
    // cannot satisfy the comparison.
    EXPECT_FALSE(LevelConfig::FromJson(nlohmann::json::parse(c.json), "1", "r.json", &error));
    EXPECT_EQ(error, c.message);
  }
}

// Reads a record that gives little more than a template name, then one whose mode is spelt out,
// and checks what the reader filled in.
TEST(LevelConfigTest, AbsentFieldsTakeTheirDefaultsAndModesReadByNameOrValue) {
  std::string error;
  // The mode is given as the number 2 here and as a word in the second record, the two spellings
  // the refusal message for 'genMode' offers.
  auto level = LevelConfig::FromJson(nlohmann::json::parse(R"({"levelTemplate": "t", "genMode": 2})"), "7", "r", &error);
  // An assertion that stops the test, because the lines below dereference the result.
  ASSERT_TRUE(level) << error;
  // The name comes from the caller's argument; the JSON has no field for it.
  EXPECT_EQ(level->name, "7");
  EXPECT_EQ(level->genMode, GameManagerMode::Pattern);
  EXPECT_EQ(level->ballCount, 100);
  EXPECT_EQ(level->colors, 3);
  // 0 stands for "no override", which is why it is accepted although the smallest real override is
  // 0.05.
  EXPECT_EQ(level->speedOverride, 0);
  EXPECT_TRUE(level->Obstacle.empty());
  level = LevelConfig::FromJson(nlohmann::json::parse(R"({"levelTemplate": "t", "genMode": "Sequence"})"), "7", "r",
                                &error);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->genMode, GameManagerMode::Sequence);
}

// Adds nothing to the fixture; it gives the template tests a suite name of their own while they
// use the scene, the game manager and the state that PlayFieldTest provides.
class LevelTemplateTest : public PlayFieldTest {};

// Builds each template from a few sound pieces with one thing spoilt, and expects the message for
// that one thing. The sound pieces matter: a bad runner in every row would leave it unclear which
// check had answered.
TEST_F(LevelTemplateTest, TemplatesThatCouldNotBePlayedAreRefusedNamingFileAndField) {
  // A bare member without braces, to be joined to others with commas. It passes the timing checks:
  // 5 units at speed 10 take 0.5 s, so with the delay of 2 s the runner arrives at 2.5 s, after
  // the 2.0 s start and well before the 60 s limit.
  const std::string runner = R"("introRunner": {"delay": 2, "speed": 10, "points": [[0, 0, 0], [5, 0, 0]]})";
  // A complete track object, 10 units long, so it clears the minimum path length of 1.
  const std::string track = R"({"points": [[0, 0, 0], [10, 0, 0]]})";
  std::string manyPoints = "[";
  // The `<=` makes one point more than the limit: 0 to 1000 gives 1001 entries. Taking x as i %
  // 500 keeps it within 0 to 499, inside the allowed coordinates, so the count is the only thing
  // to refuse.
  for (int i = 0; i <= LevelTemplate::MAX_TRACK_POINTS; ++i) manyPoints += (i ? ", [" : "[") + std::to_string(i % 500) + ", 0, 0]";
  manyPoints += "]";
  // Starts with one track and the loop adds MAX_TRACKS more, so the limit of 8 yields 9. The text
  // has no brackets of its own; the table row puts them round it.
  std::string nineTracks = track;
  for (int i = 1; i <= LevelTemplate::MAX_TRACKS; ++i) nineTracks += ", " + track;
  // Differs from Refusal in holding the JSON as a std::string, because most rows are joined from
  // pieces at run time and the row has to own the result.
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  // Some rows also fix the order of the checks. The nine chests are plain numbers, yet the answer
  // is about their count, so the count is checked before the entries. The unknown kind has no
  // tracks either, yet only the kind is named. The late runner needs 5 / 0.1 = 50 s after its 30 s
  // delay, which gives the 80.00 s in its message; the early one needs 5 / 10 = 0.50 s after no
  // delay.
  const Case cases[] = {
      {"no tracks", "{" + runner + "}", "t.json: field 'tracks': a level needs at least one track"},
      {"an empty track list", R"({"tracks": [], )" + runner + "}",
       "t.json: field 'tracks': a level needs at least one track"},
      {"a track of one point", R"({"tracks": [)" + track + R"(, {"points": [[1, 1, 1]]}], )" + runner + "}",
       "t.json: field 'tracks[1].points': a track needs at least two points (it has 1)"},
      {"a point of two numbers", R"({"tracks": [{"points": [[0, 0], [1, 1, 1]]}], )" + runner + "}",
       "t.json: field 'tracks[0].points[0]': must be a point [x, y, z]"},
      {"an unknown colour", R"({"tracks": [{"points": [[0, 0, 0], [9, 0, 0]], "colors": ["Pink"]}], )" + runner + "}",
       "t.json: field 'tracks[0].colors[0]': must be Red, Green, Blue, Yellow or Magenta"},
      {"an unknown decoration", R"({"tracks": [{"points": [[0, 0, 0], [9, 0, 0]], "decorations": ["Fog"]}], )" +
                                    runner + "}",
       "t.json: field 'tracks[0].decorations[0]': unknown template 'Fog'"},
      {"decorations without a magnet",
       R"({"tracks": [{"points": [[0, 0, 0], [9, 0, 0]], "decorations": ["TrackTube"]}], )" + runner + "}",
       "t.json: field 'tracks[0].decorations': no decoration carries a magnet effect"},
      {"no intro runner", R"({"tracks": [)" + track + "]}",
       "t.json: field 'introRunner': missing: a level needs its intro runner to start play"},
      {"a runner arriving before the start",
       R"({"tracks": [)" + track + R"(], "introRunner": {"delay": 0, "speed": 10, "points": [[0, 0, 0], [5, 0, 0]]}})",
       "t.json: field 'introRunner': the runner arrives 0.50 s after loading, before the level starts (2.0 s): make "
       "it slower or later"},
      {"an unknown chest", R"({"tracks": [)" + track + "], " + runner + R"(, "chests": [{"template": "Crate", "position": [0, 0, 0]}]})",
       "t.json: field 'chests[0].template': unknown template 'Crate'"},
      {"a chest without a place",
       R"({"tracks": [)" + track + "], " + runner + R"(, "chests": [{"template": "TrackTube"}]})",
       "t.json: field 'chests[0].position': missing"},
      {"nine chests", R"({"tracks": [)" + track + "], " + runner + R"(, "chests": [1, 2, 3, 4, 5, 6, 7, 8, 9]})",
       "t.json: field 'chests': must be a list of at most 8 chests"},
      // What could not be played is refused with the reason.
      {"a track of two equal points", R"({"tracks": [{"points": [[1, 2, 0], [1, 2, 0]]}], )" + runner + "}",
       "t.json: field 'tracks[0].points': the path through them is 0 units long, less than the 1 it needs"},
      {"a point too far out for a float", R"({"tracks": [{"points": [[0, 0, 0], [1e39, 0, 0]]}], )" + runner + "}",
       "t.json: field 'tracks[0].points[1]': coordinate 1e+39 is outside -1000…1000"},
      {"more points than any track has", R"({"tracks": [{"points": )" + manyPoints + "}], " + runner + "}",
       "t.json: field 'tracks[0].points': has 1001 entries, more than the 1000 allowed"},
      {"more tracks than a level may have", R"({"tracks": [)" + nineTracks + "], " + runner + "}",
       "t.json: field 'tracks': has 9 tracks, more than the 8 allowed"},
      {"a level speed of 0", R"({"setter": {"levelSpeed": 0}, "tracks": [)" + track + "], " + runner + "}",
       "t.json: field 'setter.levelSpeed': 0 is outside 0.05…10"},
      {"a star factor of 0", R"({"setter": {"starsScoresMultiplier": 0}, "tracks": [)" + track + "], " + runner + "}",
       "t.json: field 'setter.starsScoresMultiplier': 0 is outside 0.01…100"},
      {"a runner that waits for ever",
       R"({"tracks": [)" + track + R"(], "introRunner": {"delay": 1e30, "speed": 10, "points": [[0, 0, 0], [5, 0, 0]]}})",
       "t.json: field 'introRunner.delay': 1e+30 is outside 0…30"},
      {"a runner that never gets anywhere",
       R"({"tracks": [)" + track + R"(], "introRunner": {"delay": 3, "speed": 10, "points": [[0, 0, 0], [0, 0, 0]]}})",
       "t.json: field 'introRunner.points': the path through them is 0 units long, less than the 1 it needs"},
      {"a runner arriving too late",
       R"({"tracks": [)" + track + R"(], "introRunner": {"delay": 30, "speed": 0.1, "points": [[0, 0, 0], [5, 0, 0]]}})",
       "t.json: field 'introRunner': the runner arrives 80.00 s after loading, later than the 60 s a level may wait: "
       "make it faster"},
      {"a decoration outside the templates", R"({"tracks": [{"points": [[0, 0, 0], [9, 0, 0]], "decorations": ["../x"]}], )" +
                                                  runner + "}",
       "t.json: field 'tracks[0].decorations[0]': '../x' is not a plain name (at most 64 characters, no path "
       "separators, no '..', not starting with '.')"},
      {"a bonus balls cannot free", R"({"tracks": [)" + track + "], " + runner + R"(, "bonusBalls": ["Laser"]})",
       "t.json: field 'bonusBalls[0]': must be a bonus that bonus balls free: ColorBomb, Bomb or TimePause"},
      {"a bonus named twice", R"({"tracks": [)" + track + "], " + runner + R"(, "bonusBalls": ["Bomb", "Bomb"]})",
       "t.json: field 'bonusBalls[1]': names Bomb twice"},
      {"a bonus by number", R"({"tracks": [)" + track + "], " + runner + R"(, "bonusBalls": [1]})",
       "t.json: field 'bonusBalls[0]': must be a bonus that bonus balls free: ColorBomb, Bomb or TimePause"},
      {"an unknown kind", R"({"kind": "castle"})", "t.json: field 'kind': must be level or obstacle"},
      {"an obstacle without its segment", R"({"kind": "obstacle"})",
       "t.json: field 'tubeMover': missing: an obstacle is a moving tube segment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Template names are looked up in the fixture's engine. "TrackTube" has to be known there, or
    // its row would get the unknown-template message instead of the one about the magnet; "Fog"
    // and "Crate" must stay unknown.
    EXPECT_FALSE(LevelTemplate::FromJson(nlohmann::json::parse(c.json), "t", "t.json", s.engine.templates(), &error));
    EXPECT_EQ(error, c.message);
  }
}

// Tries the same bad record twice, first with no level loaded and then over a running one, and
// compares what can be observed before and after.
TEST_F(LevelTemplateTest, ARefusedLevelChangesNothing) {
  int loadStarts = 0;
  // The callback counts into a local by reference, so the counter has to outlive the subscription;
  // declaring it first ensures that, as locals are destroyed in reverse order.
  auto sub = GameSceneLoader::OnLevelLoadStart.Subscribe([&] { ++loadStarts; });
  const std::string good = s.StraightTracks(1);

  // A record naming a template that is neither a file nor registered.
  std::string error;
  // This step succeeds: the record reader checks only that the template name is a plain name.
  // Whether such a template exists is found out in LoadLevel.
  auto bad = LevelConfig::FromJson(nlohmann::json::parse(R"({"levelTemplate": "missing_template"})"), "1", "r",
                                   &error);
  ASSERT_TRUE(bad);
  EXPECT_FALSE(PlayFieldSetup::LoadLevel(GameMode::Classic, 4, *bad, &error));
  // The file in the message is made from the mode and number given to LoadLevel, not from the "r"
  // the record was read under.
  EXPECT_EQ(error, "levels/Classic/4.json: field 'levelTemplate': unknown template 'missing_template'");
  EXPECT_EQ(state(), GameState::Menu);

  ASSERT_TRUE(s.Load(R"({"ballCount": 10})", good));
  // Drops whatever the good load counted, so that the check below measures the refused load alone.
  loadStarts = 0;
  // The level object and the track count are noted before the refused load. The same pointer
  // afterwards shows that the level was not torn down and built again.
  platform::GameObject* level = GameSceneLoader::Instantiatedlevel();
  const size_t tracks = gm().tracks().size();
  EXPECT_FALSE(PlayFieldSetup::LoadLevel(GameMode::Classic, 4, *bad, &error));
  EXPECT_EQ(loadStarts, 0) << "no load began";
  EXPECT_EQ(GameSceneLoader::Instantiatedlevel(), level);
  EXPECT_EQ(gm().tracks().size(), tracks);
  // The second part of LevelInPlay is the level number. It would be 4 if the refused request had
  // been recorded before it was checked.
  EXPECT_EQ(PlayFieldSetup::LevelInPlay()->second, 1);
}

// The content that ships: every level loads, has the tracks it promises, and plays.
class ShippedLevelsTest : public PlayFieldTest {
 protected:
  // Registers what the shipped templates refer to by name; a name the engine does not know makes
  // LoadLevel refuse the level. If the assets fail to open, the assertion leaves SetUp here and
  // gtest skips the test body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    // The shipped levels place the shipped chests and track effects.
    FieldChestTemplates::Register(s.engine.templates());
    TrackEffectTemplates::Register(s.engine.templates());
    InterceptorTemplates::Register(s.engine.templates());  // the turret some levels place
    SpecialBallsSetup::RegisterTemplates(s.engine.templates());  // the special balls of levels 5 to 8
    PlayFieldSetup::RegisterTemplates(s.engine);
  }
};

// Loads a sample of levels one after another into the same scene and compares what each built with
// the table.
TEST_F(ShippedLevelsTest, EveryShippedLevelLoadsWithItsTracks) {
  // What one level is expected to build. A change to the content of a listed level has to be
  // followed here.
  struct Case {
    GameMode mode;
    int number;
    size_t tracks;
    size_t chests;
    bool obstacle;
  };
  // The order of rows also shows that a load clears away the level before it. Classic 3 must have
  // one track right after Classic 2 had two, and Classic 19 must have no obstacle right after
  // Classic 11 had one.
  const Case cases[] = {{GameMode::Classic, 1, 1, 0, false},   {GameMode::Classic, 2, 2, 0, false},
                        {GameMode::Classic, 3, 1, 1, false},   {GameMode::Classic, 11, 1, 0, true},
                        {GameMode::Classic, 19, 4, 0, false},  {GameMode::NewOrder, 1, 1, 0, false},
                        {GameMode::NewOrder, 2, 2, 0, false},  {GameMode::NewOrder, 3, 1, 1, false},
                        {GameMode::NewOrder, 9, 1, 0, true},   {GameMode::NewOrder, 15, 3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LevelConfig::ModeName(c.mode)) + " " + std::to_string(c.number));
    std::string error;
    // Stops the whole test on a failed load, since the checks below read the level just built.
    ASSERT_TRUE(PlayFieldSetup::LoadLevel(c.mode, c.number, &error)) << error;
    EXPECT_EQ(gm().tracks().size(), c.tracks);
    // The counterpart of the refusal of decorations without a magnet effect: each track that was
    // built must have ended up with one.
    for (const auto& t : gm().tracks()) EXPECT_NE(t->magnet(), nullptr);
    EXPECT_FALSE(gm().playerSpawnPositions.empty());
    std::vector<Chest*> chests;
    // Searches below the level object of this load, so the count belongs to this level alone.
    GameSceneLoader::Instantiatedlevel()->GetComponentsInChildren(chests, true);
    EXPECT_EQ(chests.size(), c.chests);
    for (const Chest* chest : chests) EXPECT_NE(chest->requirement(), nullptr) << "every chest fits its level";
    // Compares presence with the flag, so an obstacle left over from an earlier level fails as
    // surely as a missing one.
    EXPECT_EQ(GameSceneLoader::instantiatedObstacle() != nullptr, c.obstacle);
  }
}

// The level numbers of a mode as the folder holds them, in order.
std::vector<int> ShippedLevelNumbers(GameMode mode) {
  std::vector<int> numbers;
  const std::filesystem::path folder =
      std::filesystem::path(QUORB_TEST_ASSETS_DIR) / "levels" / std::string(LevelConfig::ModeName(mode));
  // The iterator throws if the folder does not exist, which gtest reports as a failure of the
  // calling test.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // For "12.json" the stem is "12". Other files are passed over, so "notes.json" does not
    // disturb the numbering.
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        stem.find_first_not_of("0123456789") == std::string::npos)
      numbers.push_back(std::stoi(stem));
  }
  // A directory is listed in no particular order, and the caller compares each number with its
  // position in the list.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Every level of both modes: numbered 1 to N without a gap, at least forty, each in one
// chapter, and each passes the level checks, loads, starts and plays a few seconds: its chains
// come onto the field and move along, and nothing ends the level that early.
TEST_F(ShippedLevelsTest, EveryLevelOfBothModesLoadsAndPlays) {
  // The first and last level number of each chapter, both included.
  std::vector<std::pair<int, int>> chapters;
  for (const platform::JsonAsset& asset : platform::Assets::LoadJsonFolder("chapters", platform::Assets::MAX_JSON_BYTES))
    chapters.emplace_back(asset.json.at("minLevelNumber").get<int>(), asset.json.at("maxLevelNumber").get<int>());
  // Only a warning-style expectation: with too few chapters the levels are still tried, and each
  // level without a chapter is then named on its own.
  EXPECT_GE(chapters.size(), 4u);
  for (GameMode mode : GAME_MODES) {
    const std::vector<int> numbers = ShippedLevelNumbers(mode);
    // Stops here when the folder holds too little, since the loop below would otherwise pass over
    // a short or empty list without complaint.
    ASSERT_GE(numbers.size(), 40u) << LevelConfig::ModeName(mode);
    for (size_t i = 0; i < numbers.size(); ++i) {
      const int n = numbers[i];
      SCOPED_TRACE(std::string(LevelConfig::ModeName(mode)) + " " + std::to_string(n));
      // With sorted numbers, position and number must agree. Given 1, 2, 4, the third entry fails
      // as 4 against 3; a repeated number such as "3" beside "03" fails in the same way.
      EXPECT_EQ(n, static_cast<int>(i) + 1) << "levels are numbered without a gap";
      // A count of 0 means a hole between chapters and 2 an overlap. Ranges 1 to 10 and 10 to 20
      // would count level 10 twice.
      EXPECT_EQ(std::count_if(chapters.begin(), chapters.end(),
                              [n](const auto& c) { return c.first <= n && n <= c.second; }),
                1)
          << "in exactly one chapter";
      std::string error;
      // A failed check is recorded and the load is still tried, while a failed load or start ends
      // the test, because the play checks below would then look at the wrong level.
      EXPECT_TRUE(PlayFieldSetup::CheckLevel(mode, n, &error)) << error;
      ASSERT_TRUE(PlayFieldSetup::LoadLevel(mode, n, &error)) << error;
      ASSERT_TRUE(s.StartPlay()) << "the intro runner starts the play";
      s.RunSeconds(4);
      EXPECT_EQ(state(), GameState::InGame);
      // The bar rises with the number of tracks: a level with four tracks must have spawned at
      // least 8 balls. It is a total, so it does not show that each track has its two.
      EXPECT_GE(gm().spawnedBalls(), static_cast<int>(gm().tracks().size()) * 2);
      // Takes the largest distance over the tracks, so one moving chain is enough and a track
      // whose chain has not moved yet does not fail the level.
      float furthest = 0;
      for (const auto& t : gm().tracks()) furthest = std::max(furthest, t->distanceReached);
      EXPECT_GT(furthest, 0.0f) << "a chain moves along its track";
    }
  }
}

// Looks only for the path inside the message, so the rest of the wording may change. The state
// must still be the menu, as no level was loaded before.
TEST_F(ShippedLevelsTest, AMissingLevelIsRefusedNamingItsFile) {
  std::string error;
  EXPECT_FALSE(PlayFieldSetup::LoadLevel(GameMode::Classic, 99, &error));
  EXPECT_NE(error.find("levels/Classic/99.json"), std::string::npos) << error;
  EXPECT_EQ(state(), GameState::Menu);
}

// Samples the same track at about 3 and 8 seconds of play. Comparing the two shows that the chain
// keeps advancing, which a single reading above zero would not.
TEST_F(ShippedLevelsTest, TheFirstLevelPlaysItsChainsTowardsTheEnd) {
  std::string error;
  ASSERT_TRUE(PlayFieldSetup::LoadLevel(GameMode::Classic, 1, &error)) << error;
  ASSERT_TRUE(s.StartPlay());
  s.RunSeconds(3);
  // Kept as a copy, because the track's own value goes on changing while the scene runs.
  const float early = s.track(0).distanceReached;
  EXPECT_GT(gm().spawnedBalls(), 10);
  s.RunSeconds(5);
  EXPECT_GT(s.track(0).distanceReached, early);
  EXPECT_EQ(state(), GameState::InGame);
}

}  // namespace
}  // namespace quorb::testing

namespace quorb::testing {
namespace {

// Puts the ball colour table through the same kind of refusals. Refusal is visible here because
// reopening an unnamed namespace within the same source file continues the earlier one.
TEST(BallColoredComponentsListTest, TablesThatCouldNotBeUsedAreRefusedNamingFileAndField) {
  // 4294967296 is 2^32 and would shrink to 0 in 32 bits, which lies within 0…1000, so the range
  // must be checked before narrowing. 1e39 is beyond a float's range. In the last row the line
  // break inside the colour name must come out as '?', which keeps the message on one line.
  const Refusal cases[] = {
      {"no rows", R"({"ballColoredComponents": []})",
       "b.json: field 'ballColoredComponents': has 0 entries, needs at least 1"},
      {"a colour too bright for a look", R"({"ballColoredComponents": [{"look": [0.5, 1e39, 0]}]})",
       "b.json: field 'ballColoredComponents[0].look': must be a colour [red, green, blue], each within 0…1"},
      {"a pool count beyond 32 bits",
       R"({"ballColoredComponents": [{"ballVisualTemplate": {"Template": "v", "Count": 4294967296}}]})",
       "b.json: field 'ballColoredComponents[0].ballVisualTemplate.Count': 4294967296 is outside 0…1000"},
      {"a template by path", R"({"ballColoredComponents": [{"lineObject": "../../etc/x"}]})",
       "b.json: field 'ballColoredComponents[0].lineObject': '../../etc/x' is not a plain name (at most 64 "
       "characters, no path separators, no '..', not starting with '.')"},
      {"a colour name that would break the line", "{\"ballColoredComponents\": [{\"ballColor\": \"Re\\nd\"}]}",
       "b.json: field 'ballColoredComponents[0].ballColor': unknown colour 'Re?d'"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(BallColoredComponentsList::FromJson(nlohmann::json::parse(c.json), "b.json", &error));
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
}  // namespace quorb::testing
