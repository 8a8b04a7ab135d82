/*
 * Checks command-line parsing in two ways: a table of argument lists that must be accepted or
 * refused with a fitting error, and one list whose parsed values are read back. Both tests build
 * argv from strings they own, with the program's name first, as main would receive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace quorb {
namespace {

// `args` leaves out the program's name, which the test puts in front. `errorHas` is a piece of the
// expected error and is looked at only when `ok` is false.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  bool ok;
  const char* errorHas;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, AcceptsOrNamesTheBadFlag) {
  const ParseCase& c = GetParam();
  std::vector<std::string> storage{"quorb"};
  storage.insert(storage.end(), c.args.begin(), c.args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `storage`, so it must be complete by now; a later
  // insertion could move the strings and leave argv dangling.
  for (auto& s : storage) argv.push_back(s.data());
  CommandLine cmd;
  std::string error;
  EXPECT_EQ(cmd.Parse(static_cast<int>(argv.size()), argv.data(), &error), c.ok) << error;
  if (!c.ok) {
    // Matching a piece leaves the rest of the wording free to change, as long as the flag is still
    // named.
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
  }
}

// A flag standing where a value belongs counts as a missing value: "--level --headless" must blame
// --level. The replay rows refuse a seed, a data folder, the bot and the panel, yet accept
// --headless. Row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(ParseCase{"Headless", {"--headless", "--frames", "60", "--seed", "7"}, true, ""},
                      ParseCase{"ModeAndLevel", {"--mode", "Classic", "--level", "3"}, true, ""},
                      ParseCase{"Size", {"--screenshot", "a.png", "--size", "300x400"}, true, ""},
                      ParseCase{"UnknownFlag", {"--fly"}, false, "--fly"},
                      ParseCase{"MissingValue", {"--frames"}, false, "--frames needs a value"},
                      ParseCase{"MissingLevelBeforeAFlag", {"--level", "--headless"}, false, "--level needs a value"},
                      ParseCase{"MissingFolderBeforeAFlag", {"--data-dir", "--headless"}, false,
                                "--data-dir needs a value"},
                      ParseCase{"NegativeFrames", {"--frames", "-1"}, false, "--frames"},
                      ParseCase{"BadMode", {"--mode", "Arcade"}, false, "--mode"},
                      ParseCase{"BadSize", {"--size", "12"}, false, "--size"},
                      ParseCase{"LevelZero", {"--level", "0"}, false, "--level"},
                      ParseCase{"TrailingJunkInNumber", {"--seed", "12ab"}, false, "--seed"},
                      ParseCase{"RecordAHeadlessRun", {"--headless", "--autoplay", "--record", "run.replay"}, true, ""},
                      ParseCase{"ReplayHeadless", {"--replay", "run.replay", "--headless"}, true, ""},
                      ParseCase{"ReplayWithItsOwnSeed", {"--replay", "run.replay", "--seed", "2"}, false, "--replay"},
                      ParseCase{"ReplayIntoTheDataFolder", {"--replay", "r", "--data-dir", "d"}, false, "--replay"},
                      ParseCase{"ReplayWithTheBot", {"--replay", "r", "--autoplay"}, false, "--replay"},
                      ParseCase{"ReplayWithThePanel", {"--replay", "r", "--dev"}, false, "--replay"},
                      ParseCase{"RecordAScreenshot", {"--record", "r", "--screenshot", "a.png"}, false, "--record"},
                      ParseCase{"Screen", {"--screenshot", "a.png", "--screen", "second-chance"}, true, ""},
                      ParseCase{"UnknownScreen", {"--screen", "credits"}, false, "--screen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, KeepsTheValues) {
  std::vector<std::string> storage{"quorb", "--size", "300x400", "--mode", "NewOrder", "--level", "2", "--seed", "9"};
  std::vector<char*> argv;
  for (auto& s : storage) argv.push_back(s.data());
  CommandLine cmd;
  std::string error;
  // Fatal on failure, since the fields mean nothing after a refused parse.
  ASSERT_TRUE(cmd.Parse(static_cast<int>(argv.size()), argv.data(), &error));
  EXPECT_EQ(cmd.width, 300);
  EXPECT_EQ(cmd.height, 400);
  EXPECT_EQ(cmd.mode, "NewOrder");
  EXPECT_EQ(cmd.level, 2);
  // Checked before the dereference below, which would be undefined on an empty optional.
  ASSERT_TRUE(cmd.seed.has_value());
  EXPECT_EQ(*cmd.seed, 9u);
}

}  // namespace
}  // namespace quorb
