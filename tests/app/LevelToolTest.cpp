// The level checker for level authors: the game's own checks, one line per problem naming the
// file and the field, on a copy of the shipped content.
#include "app/LevelTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempFolder.h"

namespace quorb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tests drive the checker as a command line would: SetUp copies the assets folder, a test may
// damage files of the copy through Read and Write, and Run calls the tool with arguments and hands
// back its exit code and captured text. The fixture is rebuilt for each test, so one test's damage
// does not reach the next.
struct Result {
  int code;
  std::string out, err;
};

class LevelToolTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(QUORB_TEST_ASSETS_DIR, assets, fs::copy_options::recursive); }

  Result Run(std::vector<std::string> args) const {
    std::ostringstream out, err;
    const int code = LevelTool::Run(args, out, err);
    return {code, out.str(), err.str()};
  }
  std::string File(const std::string& relative) const { return assets + "/" + relative; }
  json Read(const std::string& relative) const { return json::parse(std::ifstream(File(relative))); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a later
  // Run reads it.
  void Write(const std::string& relative, const json& j) const { std::ofstream(File(relative)) << j.dump(1); }

  testing::TempFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string assets = folder.File("assets");
};

TEST_F(LevelToolTest, TheShippedContentHasNoProblem) {
  // The order in which a directory is listed is unspecified, which does no harm here because no
  // output is expected.
  std::vector<std::string> args{"check"};
  for (const char* sub : {"levels/NewOrder", "levels/Classic", "level_templates", "tables"})
    for (const auto& e : fs::directory_iterator(File(sub))) args.push_back(e.path().string());
  const Result r = Run(args);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

TEST_F(LevelToolTest, EveryProblemIsOneLineNamingTheFileAndTheField) {
  // Level 2 of NewOrder plays two tracks: one ball for both, and a table without Magenta.
  json record = Read("levels/NewOrder/2.json");
  record["ballCount"] = 1;
  Write("levels/NewOrder/2.json", record);
  json table = Read("tables/ball_components.json");
  // A reference, so the rows erased below are gone from table when it is written back.
  json& rows = table["ballColoredComponents"];
  // Goes from the last row to the first, because erase moves the later rows down and a forward
  // loop would skip one. With 3 rows i is 2, 1, 0, and the test before the decrement ends the loop
  // before the unsigned index is used wrapped.
  for (size_t i = rows.size(); i-- > 0;)
    if (rows[i]["ballColor"] == "Magenta") rows.erase(i);
  Write("tables/ball_components.json", table);
  json tmpl = Read("level_templates/classic_01_square.json");
  tmpl["setter"]["levelSpeed"] = 0;
  Write("level_templates/classic_01_square.json", tmpl);
  std::ofstream(File("levels/Classic/two.json")) << "{}";

  const Result r = Run({"check", File("levels/NewOrder/2.json"), File("level_templates/classic_01_square.json"),
                        File("levels/Classic/two.json"), File("README.md"), File("levels/Classic/1.json")});
  EXPECT_EQ(r.code, 1);
  // The whole text is compared, so order and repeats count. Lines follow the order of the
  // arguments, the table's line comes with the record that draws from it although the table was
  // not passed, and the template's line appears twice because two arguments lead to it.
  EXPECT_EQ(r.out,
            "levels/NewOrder/2.json: field 'ballCount': 1 ball on 2 tracks: every track ends with its final ball, so "
            "the level would be won without a shot (it needs at least 3)\n"
            "tables/ball_components.json: field 'ballColoredComponents': no Common row with a ballVisualTemplate for "
            "Magenta, which levels/NewOrder/2.json may draw: its balls would have no colour\n"
            "level_templates/classic_01_square.json: field 'setter.levelSpeed': 0 is outside 0.05…10\n"
            "levels/Classic/two.json: the file name must be the level's number (1, 2, …)\n" +
                File("README.md") + ": not a level record, level template or table of an assets folder\n"
            // Classic 1 uses the slowed template: the game refuses it with the template's line.
            "level_templates/classic_01_square.json: field 'setter.levelSpeed': 0 is outside 0.05…10\n");
}

// Code 2 keeps a wrong call (no command, no files, an unknown command) apart from code 1, which
// means that problems were found in the files.
TEST_F(LevelToolTest, UsageMistakesExit2) {
  EXPECT_EQ(Run({}).code, 2);
  EXPECT_EQ(Run({"check"}).code, 2);
  EXPECT_EQ(Run({"verify", File("levels/NewOrder/1.json")}).code, 2);
  EXPECT_EQ(Run({"--help"}).code, 0);
}

}  // namespace
}  // namespace quorb
