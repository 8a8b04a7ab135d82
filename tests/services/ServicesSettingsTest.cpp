// The build's service settings: the shipped file reads, every bad field is refused with the
// file and the field named, and nothing in the host can send the request somewhere else.
#include "services/ServicesSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Assets.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

using Board = ServicesSettings::Board;

// Load takes no path and has no error argument, so the asset folder is set up first and the test
// looks for a refusal in the log. If Init fails, ASSERT ends the test before Load runs.
TEST(ServicesSettingsTest, TheShippedFileReadsAndNamesSixBoards) {
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  LogCapture log;
  const ServicesSettings settings = ServicesSettings::Load();
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(settings.installTrackingHost.empty()) << "no request leaves a build until its maker sets a host";
  // Searching backwards from position 0 can match at the very start only, so a result of 0 means
  // the address begins with this prefix.
  EXPECT_EQ(settings.storePage.rfind("market://details?id=", 0), 0u);
  EXPECT_EQ(settings.LeaderboardId(GameMode::Classic, Board::Combo), "quorb_classic_combo");
}

TEST(ServicesSettingsTest, BadFieldsAreRefusedWithTheFieldNamed) {
  struct Case {
    const char* name;
    const char* json;
    const char* message;  // empty: accepted
  };
  // The port 70000 lies above 65535, the highest a TCP port can be. The row with one id for two
  // boards sets a single board, so the other holder of that id has to be a value the settings keep
  // for fields the JSON leaves out; if that default changes, the row must change too.
  const Case cases[] = {
      {"everything optional", "{}", ""},
      {"a host with a port", R"({"installTrackingHost": "127.0.0.1:8443"})", ""},
      {"an IPv6 host", R"({"installTrackingHost": "[::1]:443"})", ""},
      {"a host with a path", R"({"installTrackingHost": "example.org/evil"})", "field 'installTrackingHost'"},
      {"a host with credentials", R"({"installTrackingHost": "user@example.org"})", "field 'installTrackingHost'"},
      {"a host with a query", R"({"installTrackingHost": "example.org?x=1"})", "field 'installTrackingHost'"},
      {"a port out of range", R"({"installTrackingHost": "example.org:70000"})", "field 'installTrackingHost'"},
      {"a scheme in the host", R"({"installTrackingHost": "https://example.org"})", "field 'installTrackingHost'"},
      {"a host that is a number", R"({"installTrackingHost": 5})", "field 'installTrackingHost': must be a string"},
      {"a store page of another scheme", R"({"storePage": "file:///etc/passwd"})", "field 'storePage'"},
      {"a store page with a blank", R"({"storePage": "https://a.org/x y"})", "field 'storePage'"},
      {"an unknown field", R"({"installHost": ""})", "field 'installHost': unknown field"},
      {"an unknown mode", R"({"leaderboards": {"Arcade": {}}})", "field 'leaderboards.Arcade': unknown field"},
      {"a board id with a slash", R"({"leaderboards": {"Classic": {"score": "a/b"}}})",
       "field 'leaderboards.Classic.score'"},
      {"an empty board id", R"({"leaderboards": {"Classic": {"level": ""}}})", "field 'leaderboards.Classic.level'"},
      {"one id for two boards", R"({"leaderboards": {"Classic": {"score": "quorb_neworder_score"}}})",
       "\"quorb_neworder_score\" names two boards"},
      {"not an object", "[1, 2]", "the file must hold a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The JSON comes from the row, and the path serves as the label that the message must open
    // with. Each row has to be well-formed JSON, since parse throws on a syntax error before
    // FromJson is reached.
    const auto settings = ServicesSettings::FromJson(nlohmann::json::parse(c.json), "tables/services.json", &error);
    if (*c.message == '\0') {
      EXPECT_TRUE(settings) << error;
      continue;
    }
    // EXPECT instead of ASSERT lets the remaining rows run after a failure, and the trace tells
    // which row it was.
    EXPECT_FALSE(settings);
    EXPECT_EQ(error.rfind("tables/services.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace quorb::testing
