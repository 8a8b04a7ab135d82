// The end a run reports: that of its last level, even when levels before it ended otherwise.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/Announcer.h"
#include "app/RunResult.h"
#include "core/GameManager.h"
#include "platform/time/Time.h"

namespace quorb {
namespace {

using S = GameState;

struct Case {
  const char* name;
  std::vector<S> states;  // one second of game time passes before each
  const char* result;     // nullptr: the last level is still going
  double gameTime;        // reported at the end of the sequence
};

const std::vector<S> kLost = {S::Loading, S::LevelStarting, S::InGame, S::LevelEnding, S::GameOver};
const std::vector<S> kWon = {S::Loading, S::LevelStarting, S::InGame, S::LevelComplete};

std::vector<S> Then(std::vector<S> a, const std::vector<S>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Case kCases[] = {
    {"Lost", kLost, "lost", 5},
    {"LostThenWon", Then(kLost, kWon), "won", 9},
    {"WonThenLost", Then(kWon, kLost), "lost", 9},
    {"LostThenPlayingAgain", Then(kLost, {S::Loading, S::LevelStarting, S::InGame}), nullptr, 8},
    {"WonThenLoadingTheNext", Then(kWon, {S::Loading}), nullptr, 5},
    {"LostThenBackInTheMenu", Then(kLost, {S::Loading, S::Menu}), nullptr, 7},
    {"RestartedWithoutALoadingScreen", Then(kLost, {S::LevelStarting, S::InGame}), nullptr, 7},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunResultTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunResultTest, TellsOfTheLastLevel) {
  const Case& c = GetParam();
  platform::TimeState clock;
  RunResult run;
  run.Listen(clock);
  EXPECT_FALSE(run.ended()) << "no level yet";
  S previous = S::Menu;
  for (S next : c.states) {
    clock.time += 1;
    testing::Announcer::StateChanged(previous, next);
    previous = next;
  }
  clock.time += 0.5;  // the run goes on a little after its last change
  EXPECT_EQ(run.result() ? std::string(run.result()) : "(none)", c.result ? std::string(c.result) : "(none)");
  EXPECT_EQ(run.ended(), c.result != nullptr);
  EXPECT_DOUBLE_EQ(run.gameTime(), c.result ? c.gameTime : c.gameTime + 0.5) << "the end's time, or now";
}

INSTANTIATE_TEST_SUITE_P(Runs, RunResultTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorb
