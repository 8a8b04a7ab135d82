// The beginning of a recorded run as its replay file keeps it: written and read back whole, and
// a header from elsewhere refused with its field named.
#include "app/ReplayStart.h"

#include <gtest/gtest.h>

#include <string>

namespace quorb {
namespace {

// Sends a filled-in start through ToHeader and FromHeader and compares the fields, then does the
// same for a start without a level.
TEST(ReplayStartTest, AHeaderKeepsHowTheRunBegan) {
  ReplayStart start;
  start.version = "0.1.0";
  // The largest unsigned 64-bit value, which a signed integer or a double on the way could not
  // hold exactly.
  start.seed = 18446744073709551615u;
  start.level = std::pair{GameMode::Classic, 12};
  start.autoplay = true;
  start.devTools = true;
  start.width = 720;
  start.height = 1280;
  start.clock = platform::TimeSpan{638'448'912'000'000'000};
  // The length is given because the data starts with a zero byte, where a plain C string would
  // end: 3 control bytes, 6 letters and 1 high byte make 10. The last byte is not valid UTF-8, so
  // the bytes cannot stand in JSON text as they are.
  start.save = std::string("\0\1\2binary\xff", 10);
  start.settings = {{"locale", "German"}};
  start.secureSettings = {{"tutorial_aim", {{"int", 1}}}};
  std::string error;
  // Dumping and parsing again makes the header pass through real text, as it does in a file, not
  // just through a json value in memory.
  const auto read = ReplayStart::FromHeader(nlohmann::json::parse(start.ToHeader().dump()), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->seed, start.seed);
  EXPECT_EQ(read->level, start.level);
  EXPECT_TRUE(read->autoplay);
  EXPECT_TRUE(read->devTools);
  EXPECT_EQ(read->width, 720);
  EXPECT_EQ(read->clock, start.clock);
  EXPECT_EQ(read->save, start.save) << "the saved record's bytes, exactly";
  EXPECT_EQ(read->settings, start.settings);
  EXPECT_EQ(read->secureSettings, start.secureSettings);

  start.level.reset();
  const auto menu = ReplayStart::FromHeader(start.ToHeader(), &error);
  ASSERT_TRUE(menu) << error;
  EXPECT_FALSE(menu->level) << "a run that began in the menu";
}

TEST(ReplayStartTest, AHeaderFromElsewhereIsRefusedWithItsFieldNamed) {
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
  };
  // In the braced values, a list of pairs that each start with a string becomes a JSON object, and
  // other lists become an array, so size is an array and level an object.
  const Case cases[] = {
      {"a negative seed", "seed", -1},
      {"a size too large", "size", {100000, 960}},
      {"a size that is text", "size", "540x960"},
      {"a moment before year one", "clock", -5},
      {"a save that is not base64", "save", "***"},
      {"a level of an unknown mode", "level", {{"mode", "Arcade"}, {"number", 1}}},
      {"level zero", "level", {{"mode", "Classic"}, {"number", 0}}},
      {"settings that are a list", "settings", nlohmann::json::array()},
      {"a version of a page", "version", std::string(500, 'v')},
      {"a panel that is a number", "devTools", 1},
  };
  const nlohmann::json good = ReplayStart{}.ToHeader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so a bad value from the case before cannot cause the refusal.
    nlohmann::json header = good;
    header[c.field] = c.value;
    std::string error;
    EXPECT_FALSE(ReplayStart::FromHeader(header, &error));
    // The closing quote is left out of the search, so a message naming something inside the field,
    // such as 'level.number', would match as well.
    EXPECT_NE(error.find(std::string("field '") + c.field), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace quorb
