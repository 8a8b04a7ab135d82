// The chests' content table: the shipped one loads and is complete; a table that could break
// play or reach outside assets/ is refused with one line naming the file and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/BallColor.h"
#include "platform/app/Assets.h"
#include "scoring/Chest.h"
#include "scoring/FieldChestsTable.h"

namespace quorb::testing {
namespace {

using nlohmann::json;

// A small table that passes; each refusal below breaks one thing in it.
json Valid() {
  // The entries refer to one another by name: the chest's comboSoul names a soul, its content a
  // reward and its SlamWave a wave. The Combo requirement carries no icon and no wave, and the
  // table still loads, so both may be left out; its presence is what makes comboSoul necessary.
  // The cases below reach in by index, so reordering these lists changes what they break.
  return json::parse(R"({
    "souls": [{"name": "SoulRed"}, {"name": "SoulCombo"}],
    "slamWaves": [{"name": "Wave"}],
    "rewards": [{"name": "Points", "scoresByRarities": [{"rarity": "Common", "scores": 100}]}],
    "chests": [{"name": "Chest", "comboSoul": "SoulCombo", "content": "Points",
                "requirements": [{"Id": "Red", "Count": 4, "Icon": "sprites/a.png", "SlamWave": "Wave"},
                                 {"Id": "Combo", "Count": 2}]}]})");
}

// Each case takes a fresh valid table, makes one change and compares the whole error text, so both
// the rule and its wording are pinned. The valid table is loaded at the end as the control: were
// it refused itself, the refusals above it would prove nothing.
TEST(FieldChestsTableTest, TablesThatCouldBreakPlayAreRefusedNamingFileAndField) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each edits the table
    // in place.
    void (*change)(json&);
    const char* message;
  };
  // Indexes in a message count from 0 and follow the path to the field, as in
  // chests[0].requirements[0].Icon. Names share one space across the lists, which is why a wave
  // called SoulRed collides with the soul of that name.
  const Case cases[] = {
      {"a misspelt list", [](json& t) { t["chest"] = json::array(); }, "c.json: field 'chest': unknown field"},
      {"a name used twice", [](json& t) { t["slamWaves"][0]["name"] = "SoulRed"; },
       "c.json: field 'slamWaves[0].name': 'SoulRed' is named twice in the file"},
      {"a name with a path in it", [](json& t) { t["souls"][0]["name"] = "../Soul"; },
       "c.json: field 'souls[0].name': must be a plain name of letters, digits, '_' or '-' (at most 64)"},
      {"a colour beyond 1", [](json& t) { t["souls"][0]["color"] = {1, 2, 0}; },
       "c.json: field 'souls[0].color': each of red, green and blue must be within 0…1"},
      {"a soul that never arrives", [](json& t) { t["souls"][0]["moveSpeed"] = 0; },
       "c.json: field 'souls[0].moveSpeed': 0 is outside 0.5…100"},
      {"a drift out of bounds", [](json& t) { t["souls"][0]["speedRange"] = {0, 50, 0}; },
       "c.json: field 'souls[0].speedRange': each axis must be within 0…20"},
      {"a wave that never ends", [](json& t) { t["slamWaves"][0]["lifeTime"] = 100; },
       "c.json: field 'slamWaves[0].lifeTime': 100 is outside 0.01…10"},
      {"a reward without points", [](json& t) { t["rewards"][0]["scoresByRarities"] = json::array(); },
       "c.json: field 'rewards[0].scoresByRarities': must list the points of 1 to 8 rarities"},
      {"an unknown rarity", [](json& t) { t["chests"][0]["rarity"] = "Mythic"; },
       "c.json: field 'chests[0].rarity': must be Common, Rare, Epic or Legendary"},
      {"a chest with another file's reward", [](json& t) { t["chests"][0]["content"] = "Gold"; },
       "c.json: field 'chests[0].content': 'Gold' is not a reward of this file"},
      {"a chest without requirements", [](json& t) { t["chests"][0]["requirements"] = json::array(); },
       "c.json: field 'chests[0].requirements': must list 1 to 16 requirements"},
      {"an unknown requirement", [](json& t) { t["chests"][0]["requirements"][0]["Id"] = "Purple"; },
       "c.json: field 'chests[0].requirements[0].Id': must be Red, Green, Blue, Yellow, Magenta or Combo"},
      {"a count of nothing", [](json& t) { t["chests"][0]["requirements"][0]["Count"] = 0; },
       "c.json: field 'chests[0].requirements[0].Count': 0 is outside 1…1000"},
      {"an icon outside assets", [](json& t) { t["chests"][0]["requirements"][0]["Icon"] = "../../etc/x.png"; },
       "c.json: field 'chests[0].requirements[0].Icon': must be a .png under assets/ named by plain names"},
      {"an unknown wave", [](json& t) { t["chests"][0]["requirements"][0]["SlamWave"] = "Boom"; },
       "c.json: field 'chests[0].requirements[0].SlamWave': 'Boom' is not a slam wave of this file"},
      {"combos without a combo soul", [](json& t) { t["chests"][0].erase("comboSoul"); },
       "c.json: field 'chests[0].comboSoul': needed: a requirement counts combos"},
      {"too many souls",
       [](json& t) {
         // Adds MAX_ENTRIES souls to the two already there, so with the limit of 32 that the
         // message names the list ends at 34. The names S0, S1 and so on are all different, so the
         // size is the one rule broken.
         for (int i = 0; i < FieldChestsTable::MAX_ENTRIES; ++i) t["souls"].push_back({{"name", "S" + std::to_string(i)}});
       },
       "c.json: field 'souls': must be a list of at most 32 entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so no change carries over into the next one.
    json table = Valid();
    c.change(table);
    std::string error;
    EXPECT_FALSE(FieldChestsTable::FromJson(table, "c.json", &error));
    // Equality rather than a search: the text must start with the file label passed in and hold
    // nothing besides the one complaint.
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  EXPECT_TRUE(FieldChestsTable::FromJson(Valid(), "c.json", &error)) << error;
}

TEST(FieldChestsTableTest, TheShippedTableGivesEveryChestEveryColourAndCombos) {
  std::string error;
  // The assets folder has to be set before the load, and the icon check at the end resolves its
  // paths through it as well.
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  const auto table = FieldChestsTable::Load(FieldChestsTable::FILE, &error);
  ASSERT_TRUE(table) << error;
  // Stops the test here on a wrong count, so the loop below can't pass by running over an empty
  // list.
  ASSERT_EQ(table->chests.size(), 4u) << "one of each rarity";
  for (const auto& chest : table->chests) {
    SCOPED_TRACE(chest.name);
    // Whatever colours a level draws, the chest has a requirement it can meet.
    for (BallColor c : BALL_COLORS) {
      // A requirement holds its colour as text, so it is matched against the colour's name rather
      // than its enum value.
      const bool has = std::any_of(chest.requirements.begin(), chest.requirements.end(),
                                   [c](const RequiriementElement& r) { return r.Id == BallColorName(c); });
      // An expectation inside the loop rather than an assertion, so one run reports all missing
      // colours of a chest.
      EXPECT_TRUE(has) << BallColorName(c);
    }
    // Combos are counted under an id of their own that is no ball colour, so the colour loop can't
    // cover them.
    EXPECT_TRUE(std::any_of(chest.requirements.begin(), chest.requirements.end(),
                            [](const RequiriementElement& r) { return r.Id == Chest::COMBO_ID; }));
    // A well-formed path may still name nothing, so each icon is looked up on disk; a folder of
    // that name would not count.
    for (const RequiriementElement& r : chest.requirements)
      EXPECT_TRUE(std::filesystem::is_regular_file(platform::Assets::File(r.Icon))) << r.Icon;
  }
}

}  // namespace
}  // namespace quorb::testing
