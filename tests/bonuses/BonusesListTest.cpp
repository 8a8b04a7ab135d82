// The bonus table: the shipped one gives every loaded bonus a ball the gun can fire as its
// projectile, and a table that is not one is refused with a line naming the file and the field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bonuses/BonusesList.h"
#include "bonuses/BonusesSetup.h"
#include "core/BallColoredComponentsList.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"

namespace quorb::testing {
namespace {

// Loads the shipped bonus table and ball table and joins them, then feeds hand-written tables to
// the parser. The join goes from a bonus row to its first ball, and from that ball's type, bonus
// and colour to the projectile the gun fires. The parser tests read no asset, since FromJson takes
// parsed JSON and the file name its messages must show. A refusal is an empty result together with
// a text in the error string.
TEST(BonusesListTest, TheShippedTableFiresEveryLoadedBonusAsItsOwnProjectile) {
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  const auto bonuses = BonusesList::Load(BonusesList::TABLE_FILE, &error);
  ASSERT_TRUE(bonuses) << error;
  const auto balls = BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  ASSERT_TRUE(balls) << error;
  // Matches on all three parts of the ball, because colour bombs share their type and bonus and
  // differ by colour. The first matching row decides.
  auto projectileOf = [&](const BallConfig& c) -> std::string {
    for (const BallColoredComponents& row : balls->ballColoredComponents)
      if (row.ballType == c.ballType && row.bonunsType == c.bonusType && row.ballColor == c.ballColor)
        return row.projectileTemplate.Template;
    return "";
  };
  const struct {
    BonusType type;
    const char* projectile;
  } loaded[] = {{BonusType::Bomb, BonusesSetup::BOMB_PROJECTILE},
                {BonusType::ColorBomb, BonusesSetup::COLOR_BOMB_PROJECTILE},
                {BonusType::Laser, BonusesSetup::LASER_PROJECTILE}};
  for (const auto& l : loaded) {
    SCOPED_TRACE(std::string(BonusTypeName(l.type)));
    // Needed because the loop below skips rows of other bonuses, so it would pass without a single
    // check if the table had no row of this type.
    ASSERT_NE(bonuses->First(l.type), nullptr);
    for (const Bonus& row : bonuses->bonuses) {
      if (row.bonunsType != l.type) continue;
      // Entry 0 can be read without a size check because loading refuses a row with an empty ball
      // list.
      EXPECT_EQ(row.ballConfig[0].ballType, BallType::Bonus);
      EXPECT_EQ(projectileOf(row.ballConfig[0]), l.projectile);
    }
  }
  // The set merges repeated colours, so two red colour bombs and none in blue would leave the
  // count one short.
  std::set<BallColor> colourBombs;
  for (const Bonus& row : bonuses->bonuses)
    if (row.bonunsType == BonusType::ColorBomb) colourBombs.insert(row.ballConfig[0].ballColor);
  EXPECT_EQ(colourBombs.size(), BALL_COLORS.size()) << "one colour bomb for every colour that can come first";
}

TEST(BonusesListTest, ATableThatIsNotOneIsRefusedNamingTheField) {
  std::string manyRows = R"({"bonuses": [)";
  // Runs up to and including MAX_ROWS, which makes one row more than the limit. The rows are sound
  // in themselves, so their number is what gets the table refused.
  for (size_t i = 0; i <= BonusesList::MAX_ROWS; ++i)
    manyRows += std::string(i ? "," : "") + R"({"bonunsType": "Bomb", "ballConfig": [{}]})";
  manyRows += "]}";
  const struct {
    const char* name;
    std::string json;
    const char* message;
  } cases[] = {
      {"not an object", "[]", "tables/bonuses.json: "},
      {"no rows", "{}", "field 'bonuses'"},
      {"a field of another table", R"({"bonuses": [], "ballColoredComponents": []})", "ballColoredComponents"},
      {"a row without its bonus", R"({"bonuses": [{"ballConfig": [{}]}]})", "bonuses[0].bonunsType"},
      {"a bonus that does not exist", R"({"bonuses": [{"bonunsType": "Nuke", "ballConfig": [{}]}]})",
       "bonuses[0].bonunsType"},
      {"a row for no bonus", R"({"bonuses": [{"bonunsType": "None", "ballConfig": [{}]}]})", "bonuses[0].bonunsType"},
      {"a bonus with no ball", R"({"bonuses": [{"bonunsType": "Bomb", "ballConfig": []}]})", "bonuses[0].ballConfig"},
      {"a ball of no colour", R"({"bonuses": [{"bonunsType": "Bomb", "ballConfig": [{"ballColor": "Teal"}]}]})",
       "bonuses[0].ballConfig[0].ballColor"},
      {"a ball of a number", R"({"bonuses": [{"bonunsType": "Bomb", "ballConfig": [{"ballType": 1}]}]})",
       "bonuses[0].ballConfig[0].ballType"},
      {"a misspelt field", R"({"bonuses": [{"bonunsType": "Bomb", "ballConfig": [{"colour": "Red"}]}]})",
       "colour"},
      {"too many balls",
       R"({"bonuses": [{"bonunsType": "Bomb", "ballConfig": [{},{},{},{},{},{},{},{},{}]}]})",
       "bonuses[0].ballConfig"},
      {"too many rows", manyRows, "field 'bonuses'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The texts are all well-formed JSON, so the refusal comes from FromJson and not from the JSON
    // parser.
    EXPECT_FALSE(BonusesList::FromJson(nlohmann::json::parse(c.json), BonusesList::TABLE_FILE, &error));
    EXPECT_NE(error.find("tables/bonuses.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(BonusesListTest, ABallRecordTakesItsRowsBonusByDefault) {
  std::string error;
  const auto list = BonusesList::FromJson(
      nlohmann::json::parse(R"({"bonuses": [{"bonunsType": "Laser", "ballConfig": [{"ballColor": "Blue"}]}]})"),
      BonusesList::TABLE_FILE, &error);
  ASSERT_TRUE(list) << error;
  // The record gives a colour alone: its type falls back to Bonus and its bonus to the Laser of
  // the row around it.
  EXPECT_EQ(list->bonuses[0].ballConfig[0], (BallConfig{BallType::Bonus, BallColor::Blue, BonusType::Laser}));
}

}  // namespace
}  // namespace quorb::testing
