// The analytics fan-out and its two bridges: every event of the game's table reaches the
// analytics service as the service's own calls and the engine analytics whole, each in its own
// file of the data folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "platform/app/AppInfo.h"
#include "platform/events/Port.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/EngineAnalytics.h"
#include "progress/GameDataStorageManager.h"
#include "progress/ports/GameModeDimension.h"
#include "services/AnalyticsServiceBridge.h"
#include "services/CustomAnalytics.h"
#include "services/EngineAnalyticsBridge.h"
#include "services/QuorbAnalytics.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

class AnalyticsBridgesTest : public ::testing::Test {
 protected:
  // The order of these members matters: the folder outlives the services writing into it, the
  // service outlives the bridge that refers to it, and the engine goes first.
  TempFolder folder;
  platform::AnalyticsService service{folder.File(platform::AnalyticsService::FILE_NAME)};
  platform::EngineAnalytics engineAnalytics{folder.File(platform::EngineAnalytics::FILE_NAME)};
  // Optional so that a test can build it again after changing the saved record, or take it away.
  std::optional<AnalyticsServiceBridge> bridge;
  platform::Engine engine;

  void SetUp() override {
    // The progress data is shared by the whole program and the bridge takes its game mode from it
    // when built, so it is cleared first.
    GameDataStorageManager::LoadedGameProgressData = {};
    bridge.emplace(service);
    engine.CreateScene("Game");
  }
  void TearDown() override { GameDataStorageManager::LoadedGameProgressData = {}; }

  // Left out of SetUp because one test needs events sent before this bridge stands; it listens
  // once its object is in the scene.
  void AddEngineBridge() { platform::GameObject::Create("Analytics")->AddComponent<EngineAnalyticsBridge>(); }

  // The service's records without their context (build and dimension), which have tests of
  // their own.
  std::vector<std::string> ServiceCalls() const {
    // Returns all calls since the start of the test, in the order they were written, each as one
    // line of JSON text.
    std::vector<std::string> calls;
    for (auto record : ReadJsonLines(service.Path())) {
      // Records written before the first frame have no build; erasing a key that is absent does
      // nothing, so both kinds come out alike.
      record.erase("build");
      record.erase("dimension01");
      calls.push_back(record.dump());
    }
    return calls;
  }
  std::vector<std::string> EngineEvents() const { return ReadJsonLineTexts(engineAnalytics.Path()); }
};

// Sends each event once through the common entry point and then looks at both files: the service's
// holds the calls the event is split into, the engine's the event as sent.
TEST_F(AnalyticsBridgesTest, EveryEventOfTheTableReachesBothBridgesFiles) {
  struct Case {
    const char* name;
    const char* eventName;
    AnalyticsContents contents;
    std::vector<std::string> serviceCalls;
  };
  // The level and score go into one progression call and most other entries become design events
  // with the number as a decimal, so "5" is written as 5.0 while the score stays whole. For
  // bonuses the entry's key is the currency and its value the amount.
  const Case cases[] = {
      {"a level starts", "level_start", {{"level", "3"}}, {R"({"event":"progression","status":"Start","progression":"3"})"}},
      {"the player leaves from the pause screen",
       "level_exit",
       {{"level", "3"}, {"score", "1200"}},
       {R"({"event":"progression","status":"Fail","progression":"3","score":1200})"}},
      {"a lost level: its score, then four design events",
       "game_over",
       {{"level", "4"}, {"score", "900"}, {"combo", "5"}, {"bonuses_used", "1"}, {"level_time", "61"}, {"shoot_count", "40"}},
       {R"({"event":"progression","status":"Fail","progression":"4","score":900})",
        R"({"event":"design","id":"combo","value":5.0})", R"({"event":"design","id":"bonuses_used","value":1.0})",
        R"({"event":"design","id":"level_time","value":61.0})", R"({"event":"design","id":"shoot_count","value":40.0})"}},
      {"a won level: the shot count stays with the engine analytics",
       "level_complete",
       {{"level", "7"}, {"score", "5210"}, {"combo", "12"}, {"stars", "3"}, {"bonuses_used", "2"}, {"level_time", "95"},
        {"shoot_count", "48"}},
       {R"({"event":"progression","status":"Complete","progression":"7","score":5210})",
        R"({"event":"design","id":"combo","value":12.0})", R"({"event":"design","id":"stars","value":3.0})",
        R"({"event":"design","id":"bonuses_used","value":2.0})", R"({"event":"design","id":"level_time","value":95.0})"}},
      {"a game mode is applied",
       "switch_game_mode",
       {{"Switch_game_mode:Classic", "1"}},
       {R"({"event":"design","id":"Switch_game_mode:Classic","value":1.0})"}},
      {"a home-screen tab: its name joins the id, no value",
       "screen",
       {{"screen", "Leaderboards"}},
       {R"({"event":"design","id":"screen_Leaderboards"})"}},
      {"a rating", "rate", {{"rate", "4"}}, {R"({"event":"design","id":"rate","value":4.0})"}},
      {"a bonus used",
       "bonus_used",
       {{"Bomb", "1"}},
       {R"({"event":"resource","flow":"Sink","currency":"Bomb","amount":1.0,"itemType":"Level","itemId":"Bomb_activated"})"}},
      {"bonuses for the level",
       "bonus_received_Level",
       {{"ColorBomb", "10"}},
       {R"({"event":"resource","flow":"Source","currency":"ColorBomb","amount":10.0,"itemType":"Level","itemId":"ColorBomb_received"})"}},
      {"bonuses for keeps",
       "bonus_received_permanent",
       {{"Laser", "25"}},
       {R"({"event":"resource","flow":"Source","currency":"Laser","amount":25.0,"itemType":"Permanent","itemId":"Laser_received"})"}},
      {"a name outside the table reaches the engine analytics only", "tutorial_shown", {{"name", "aim"}}, {}},
  };
  AddEngineBridge();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files grow over the cases, so their lengths are noted first and only what is added
    // afterwards is compared.
    const auto callsBefore = ServiceCalls().size();
    const auto eventsBefore = EngineEvents().size();
    CustomAnalytics::CustomEvent(c.eventName, c.contents);

    const auto calls = ServiceCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end()),
              c.serviceCalls);
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The parameters stay text here: a level of "3" is not turned into a number as in the
    // service's calls.
    for (const auto& [key, value] : c.contents) parameters[key] = value;
    const auto events = EngineEvents();
    // Exactly one line per event, however many calls the service got. It also makes sure there is
    // a last line to read.
    ASSERT_EQ(events.size(), eventsBefore + 1);
    // Compared as text, so the order of the keys counts and not just their values.
    EXPECT_EQ(events.back(), nlohmann::ordered_json({{"event", c.eventName}, {"parameters", parameters}}).dump())
        << "every entry, in the sender's order";
  }
}

TEST_F(AnalyticsBridgesTest, AValueThatIsNoNumberDropsOnlyItsOwnCall) {
  LogCapture log;
  // Two of the six entries can't be used: "many" is no number, and 99999999999 is far above
  // 2147483647, the largest signed 32-bit value. The score and the other two design events still
  // go out.
  CustomAnalytics::CustomEvent("game_over", {{"level", "4"}, {"score", "900"}, {"combo", "many"}, {"bonuses_used", "1"},
                                             {"level_time", "99999999999"}, {"shoot_count", "40"}});
  EXPECT_EQ(ServiceCalls(), (std::vector<std::string>{
                                R"({"event":"progression","status":"Fail","progression":"4","score":900})",
                                R"({"event":"design","id":"bonuses_used","value":1.0})",
                                R"({"event":"design","id":"shoot_count","value":40.0})"}));
  // An assertion, since the next lines index into the list. The errors come in the order of the
  // entries.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("\"combo\" = \"many\""), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[1].find("99999999999"), std::string::npos) << "beyond 32 bits: " << log.Errors()[1];
}

TEST_F(AnalyticsBridgesTest, AnEventShortOfEntriesIsReportedNotRead) {
  LogCapture log;
  // The level is there but the score is missing, so no call goes out at all, not even one without
  // a score.
  CustomAnalytics::CustomEvent("level_exit", {{"level", "3"}});
  // With no entries there is neither a currency nor an amount to name.
  CustomAnalytics::CustomEvent("bonus_used", {});
  EXPECT_TRUE(ServiceCalls().empty());
  EXPECT_EQ(log.Errors().size(), 2u);
}

// The service's bridge stands from SetUp on, the engine's only once its component is added; what
// was sent before that is not made up for later.
TEST_F(AnalyticsBridgesTest, EventsBeforeTheEngineBridgeStandsReachOnlyTheService) {
  CustomAnalytics::CustomEvent("level_start", {{"level", "1"}});
  AddEngineBridge();
  CustomAnalytics::CustomEvent("level_start", {{"level", "2"}});
  EXPECT_EQ(ServiceCalls().size(), 2u);
  EXPECT_EQ(EngineEvents(), (std::vector<std::string>{R"({"event":"level_start","parameters":{"level":"2"}})"}));
}

TEST_F(AnalyticsBridgesTest, TheServiceKnowsTheBuildFromTheFirstFrameAndTheModeInPlay) {
  GameDataStorageManager::LoadedGameProgressData.currentGameMode = GameMode::Classic;
  // Replaces the bridge from SetUp, which was built before the mode was set; emplace destroys the
  // old one before building the new.
  bridge.emplace(service);  // start-up with a record saved in Classic
  CustomAnalytics::CustomEvent("rate", {{"rate", "5"}});
  platform::GameObject::Create("Analytics")->AddComponent<QuorbAnalytics>();
  // The build is passed on by the component in its first frame, not when it is added.
  engine.Frame(1.0f / 60);
  CustomAnalytics::CustomEvent("rate", {{"rate", "4"}});

  const auto records = ReadJsonLines(service.Path());
  // One event was sent on each side of that frame, so the first record shows the state before it
  // and the second the state after.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[0].contains("build")) << "not before the first frame";
  EXPECT_EQ(records[0].value("dimension01", ""), "Classic") << "the saved record's mode, from the start";
  EXPECT_EQ(records[1].value("build", ""), platform::AppInfo::Version());
}

TEST_F(AnalyticsBridgesTest, TheModeTheLevelManagerTellsBecomesTheDimensionWhileTheBridgeLives) {
  // A reference to the function and not to its result, so the port is asked anew at each use.
  auto& dimension = platform::Port<GameModeDimension>::Get;
  dimension().SetGameMode(GameMode::Classic);
  CustomAnalytics::CustomEvent("level_start", {{"level", "2"}});
  // A record keeps the mode in force when it was written; the change shows only in those that
  // follow.
  dimension().SetGameMode(GameMode::NewOrder);
  CustomAnalytics::CustomEvent("level_start", {{"level", "1"}});
  const auto records = ReadJsonLines(service.Path());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].value("dimension01", ""), "Classic");
  EXPECT_EQ(records[1].value("dimension01", ""), "NewOrder");
  // Destroying the bridge must also withdraw its answer to the port, or later callers would reach
  // an object that is gone.
  bridge.reset();
  EXPECT_FALSE(platform::Port<GameModeDimension>::IsAnswered()) << "no answer outlives its bridge";
}

}  // namespace
}  // namespace quorb::testing
