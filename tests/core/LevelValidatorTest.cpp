// A level's record, template and the ball table together: each can pass alone and the level
// still be unplayable.
#include "core/LevelValidator.h"

#include <gtest/gtest.h>

#include "support/PlayFieldScenario.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

// Checks that a level is refused with the exact reason when its record, its tracks and the ball
// table do not fit together. TableWithout derives faulty tables from a complete one: Final rows
// depend on withFinal alone, other rows are dropped by colour. The first test passes them to
// LevelValidator::Check and compares the whole list of problems, so wording and order count and an
// empty list means playable. The second goes through a real load to see what a refusal leaves
// behind.
BallColoredComponentsList TableWithout(std::initializer_list<BallColor> gone, bool withFinal = true) {
  BallColoredComponentsList table = PlayFieldScenario::Table();
  std::erase_if(table.ballColoredComponents, [&](const BallColoredComponents& row) {
    if (row.ballType == BallType::Final) return !withFinal;
    return std::find(gone.begin(), gone.end(), row.ballColor) != gone.end();
  });
  return table;
}

TEST(LevelValidatorTest, RefusesWhatCouldNotBePlayedWithTheReason) {
  LevelConfig level;
  // Each track takes one final ball, so two balls leave nothing to shoot on two tracks but one
  // ball on a single track. At number 20 this count no longer matters.
  level.ballCount = 2;
  const LevelShape twoTracks{2, true, {}};
  const LevelShape ownColors{1, false, {BallColor::Red, BallColor::Blue}};
  // Colours in a message follow the validator's order, not the order of removal: without Yellow
  // and Red it says Red and Yellow. The empty table gives two problems, so the check goes on after
  // the first.
  const struct {
    const char* name;
    int number;
    LevelShape shape;
    BallColoredComponentsList table;
    std::vector<std::string> problems;
  } cases[] = {
      {"as many balls as tracks: won without a shot", 1, twoTracks, TableWithout({}),
       {"r.json: field 'ballCount': 2 balls on 2 tracks: every track ends with its final ball, so the level would be "
        "won without a shot (it needs at least 3)"}},
      {"from level 20 on every level plays 100 balls", 20, twoTracks, TableWithout({}), {}},
      {"a colour the level's draw may pick is missing", 20, twoTracks, TableWithout({BallColor::Yellow, BallColor::Red}),
       {"t.json: field 'ballColoredComponents': no Common row with a ballVisualTemplate for Red and Yellow, which r.json "
        "may draw: its balls would have no colour"}},
      {"tracks with their own colours need only those", 20, ownColors, TableWithout({BallColor::Yellow}), {}},
      {"an own colour the table lacks", 20, ownColors, TableWithout({BallColor::Blue}),
       {"t.json: field 'ballColoredComponents': no Common row with a ballVisualTemplate for Blue, which r.json may "
        "draw: its balls would have no colour"}},
      {"no final ball", 20, ownColors, TableWithout({}, false),
       {"t.json: field 'ballColoredComponents': no Final row with a ballVisualTemplate: the ball that ends each track "
        "of r.json would have no look"}},
      {"an empty table", 1, LevelShape{1, true, {}}, BallColoredComponentsList{},
       {"t.json: field 'ballColoredComponents': no Common row with a ballVisualTemplate for Red, Green, Blue, Yellow "
        "and Magenta, which r.json may draw: its balls would have no colour",
        "t.json: field 'ballColoredComponents': no Final row with a ballVisualTemplate: the ball that ends each track "
        "of r.json would have no look"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LevelValidator::Check(level, c.number, "r.json", c.shape, c.table, "t.json"), c.problems);
  }
}

// The play field refuses such a level as it refuses a broken file, and changes nothing.
class LevelValidatorFieldTest : public PlayFieldTest {};

TEST_F(LevelValidatorFieldTest, ALevelWonWithoutAShotIsNotLoaded) {
  std::string error;
  EXPECT_FALSE(s.Load(R"({"ballCount": 2})", s.StraightTracks(2), 1, &error));
  EXPECT_EQ(error,
            "levels/Classic/1.json: field 'ballCount': 2 balls on 2 tracks: every track ends with its final ball, so "
            "the level would be won without a shot (it needs at least 3)");
  // Nothing may be left half loaded: no level counts as in play and the game is still in the menu.
  EXPECT_EQ(PlayFieldSetup::LevelInPlay(), std::nullopt);
  EXPECT_EQ(GameManager::currGameState(), GameState::Menu);
  // The smallest count accepted for two tracks is 2 + 1 = 3. Loading it in the same field shows
  // that the refusal does not block a later load.
  EXPECT_TRUE(s.Load(R"({"ballCount": 3})", s.StraightTracks(2), 1, &error)) << error;
}

}  // namespace
}  // namespace quorb::testing
