/*
 * Checks how the content folder is chosen and how JSON files are listed, ordered, read and
 * refused. The chosen folder is state shared by all callers of Assets, so a test that depends on
 * it calls Init first. The tests that read files do so through a fixture that points Assets at its
 * own temporary folder and fills it file by file. Problems reach the caller in two ways, and both
 * are checked: a single load returns nothing and fills an error text, while a folder load skips
 * the bad file and logs a warning.
 */
#include "platform/app/Assets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../storage/StorageTestSupport.h"

namespace quorb::platform {
namespace {

using storage_test::LogCapture;
using storage_test::TempFolder;
using storage_test::WriteBytes;
namespace fs = std::filesystem;

std::vector<std::string> Names(const std::vector<JsonAsset>& assets) {
  std::vector<std::string> names;
  for (const auto& a : assets) names.push_back(a.name);
  return names;
}

TEST(Assets, InitTakesTheOptionThenTheFolderBesideTheProgramThenTheSourceTree) {
  TempFolder tmp;
  // No program file is created at either path below, only the folders around them. What decides is
  // whether an assets folder stands beside the program.
  fs::create_directories(tmp.File("given"));
  fs::create_directories(tmp.File("with/assets"));
  fs::create_directories(tmp.File("without"));
  const std::string exeWith = tmp.File("with/quorb");
  const std::string exeWithout = tmp.File("without/quorb");
  const std::string sourceTree = fs::path(QUORB_TEST_ASSETS_DIR).lexically_normal().string();

  // The first case also passes a program that has its own assets folder, so the option really has
  // something to win against. Its trailing slash must be gone from the resulting path.
  const struct {
    const char* name;
    std::string overrideDir;
    std::string exe;
    std::string expected;
  } cases[] = {
      {"the option wins", tmp.File("given/"), exeWith, tmp.File("given")},
      {"beside the program", "", exeWith, tmp.File("with/assets")},
      {"the source tree", "", exeWithout, sourceTree},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ASSERT_TRUE(Assets::Init(c.overrideDir, c.exe, &error)) << error;
    EXPECT_EQ(Assets::Path(), c.expected);
    // File only joins the names: no levels folder was created in the temporary folders, and the
    // path comes back all the same.
    EXPECT_EQ(Assets::File("levels/NewOrder"), c.expected + "/levels/NewOrder");
  }
}

TEST(Assets, AMissingOptionFolderIsAnErrorAndKeepsTheEarlierChoice) {
  TempFolder tmp;
  std::string error;
  // A valid choice comes first, so that there is something to keep. The path is checked after each
  // of the two failures, one for a folder that does not exist and one for a plain file.
  ASSERT_TRUE(Assets::Init(tmp.Path(), "", &error)) << error;
  WriteBytes(tmp.File("a-file"), "x");
  for (const std::string& bad : {tmp.File("nowhere"), tmp.File("a-file")}) {
    SCOPED_TRACE(bad);
    error.clear();
    EXPECT_FALSE(Assets::Init(bad, "", &error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
    EXPECT_EQ(Assets::Path(), tmp.Path());
  }
}

TEST(Assets, NamesSortWithDigitRunsAsNumbers) {
  // Plain text order would put "10" before "2". In the third list the first digit run decides, 2
  // before 10, and the later parts count only when it is equal. Letters compare with capitals
  // first, and numbers too long for an integer type must still sort by value.
  const std::vector<std::vector<std::string>> sortedLists = {
      {"1", "2", "9", "10", "11", "99", "100"},
      {"a", "a1", "a2", "a10", "b", "b1"},
      {"level2_part9", "level2_part10", "level10_part1"},
      {"Classic", "NewOrder", "newOrder"},
      {"18446744073709551616", "18446744073709551617", "100000000000000000000"},  // beyond 64 bits
  };
  for (const auto& sorted : sortedLists) {
    SCOPED_TRACE(sorted.front());
    // Reversing and then moving the first element to the end gives an input that is neither sorted
    // nor simply backwards: 1, 2, 9 becomes 2, 1, 9. The lists must not be empty, since begin() +
    // 1 needs an element.
    std::vector<std::string> shuffled(sorted.rbegin(), sorted.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
    std::sort(shuffled.begin(), shuffled.end(), Assets::NameLess);
    EXPECT_EQ(shuffled, sorted);
  }
  // Equal numbers written differently still have one fixed order (a strict weak ordering).
  EXPECT_NE(Assets::NameLess("007", "7"), Assets::NameLess("7", "007"));
  // A name must not be less than itself, because std::sort has undefined behaviour with a
  // comparison that says so.
  EXPECT_FALSE(Assets::NameLess("7", "7"));
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder
// holding only an empty levels/NewOrder.
class AssetsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Assets::Init(tmp.Path(), "", &error)) << error;
    fs::create_directories(tmp.File("levels/NewOrder"));
  }
  // Creates the parent folders first; those that already exist are no error.
  void Put(const std::string& relative, const std::string& text) {
    fs::create_directories(fs::path(tmp.File(relative)).parent_path());
    WriteBytes(tmp.File(relative), text);
  }
  TempFolder tmp;
};

TEST_F(AssetsFolderTest, LoadJsonFolderReadsEveryJsonFileInNumericOrderAndSkipsBadOnes) {
  // The files are written as 10, 9, 1 and must come back as 1, 9, 10, named without their
  // extension.
  Put("levels/NewOrder/10.json", R"({"ballCount": 100})");
  Put("levels/NewOrder/9.json", R"({"ballCount": 90})");
  Put("levels/NewOrder/1.json", R"({"ballCount": 10})");
  // The value is missing before the comma on the second line, which is the line the warning has to
  // name.
  Put("levels/NewOrder/2.json", "{\n  \"ballCount\": ,\n}");
  Put("levels/NewOrder/notes.txt", "not content");
  Put("levels/NewOrder/.1.json.swp", "editor file");
  Put("levels/NewOrder/.hidden.json", "{}");
  fs::create_directories(tmp.File("levels/NewOrder/3.json"));  // a folder, not a file
  fs::create_directories(tmp.File("levels/NewOrder/sub"));
  Put("levels/NewOrder/sub/4.json", "{}");

  LogCapture log;
  const auto assets = Assets::LoadJsonFolder("levels/NewOrder");
  EXPECT_EQ(Names(assets), (std::vector<std::string>{"1", "9", "10"}));
  ASSERT_EQ(assets.size(), 3u);
  EXPECT_EQ(assets[2].json["ballCount"], 100);
  EXPECT_EQ(assets[2].path, tmp.File("levels/NewOrder/10.json"));

  // Exactly one warning: the broken file is reported, while the text file, the two dot files, the
  // folder called 3.json and the file in the subfolder are passed over silently.
  ASSERT_EQ(log.Warnings().size(), 1u);
  const std::string warning = log.Warnings()[0];
  EXPECT_NE(warning.find("skipped levels/NewOrder/2.json: not valid JSON: line 2"), std::string::npos) << warning;
}

TEST_F(AssetsFolderTest, AMissingOrEmptyFolderGivesAnEmptyList) {
  LogCapture log;
  // This folder does not exist, while the next one was created empty by SetUp. Callers cannot tell
  // the two apart, and neither is logged.
  EXPECT_TRUE(Assets::LoadJsonFolder("levels/Classic").empty());
  EXPECT_TRUE(Assets::LoadJsonFolder("levels/NewOrder").empty());
  EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AssetsFolderTest, LoadJsonReportsTheFileAndWhereItBroke) {
  Put("tables/pool.json", R"({"Count": 40})");
  // The parser expects a comma or bracket after the 3 and meets the 4 instead, the fourth
  // character of the second line.
  Put("tables/broken.json", "[1, 2,\n 3 4]");
  std::string error;
  const auto good = Assets::LoadJson("tables/pool.json", &error);
  ASSERT_TRUE(good.has_value()) << error;
  EXPECT_EQ((*good)["Count"], 40);

  EXPECT_FALSE(Assets::LoadJson("tables/broken.json", &error).has_value());
  // Searching backwards from position 0 can match only at the start, so this compares the prefix
  // and leaves the parser's own wording open.
  EXPECT_EQ(error.rfind("tables/broken.json: not valid JSON: line 2, column 4: ", 0), 0u) << error;

  error.clear();
  EXPECT_FALSE(Assets::LoadJson("tables/none.json", &error).has_value());
  EXPECT_EQ(error, "tables/none.json: cannot be read: No such file or directory");
}

// Content is outside input: whatever stands under a content file's name, the read returns at
// once with one line naming the file relative to the assets folder.
TEST_F(AssetsFolderTest, LoadJsonRefusesPipesDevicesHugeAndDeeplyNestedFilesAtOnce) {
  fs::create_directories(tmp.File("tables"));
  // An ordinary blocking open of a pipe without a writer would wait forever, and the device linked
  // below never ends. The kind of file therefore has to be settled before its content is read.
  ASSERT_EQ(::mkfifo(tmp.File("tables/pipe.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", tmp.File("tables/zero.json"));
  // Valid JSON, an empty array padded to two bytes over the limit, so size is the only reason to
  // refuse it. The nested file is 200000 bytes long, well under that limit, and fails on depth
  // alone.
  Put("tables/huge.json", "[" + std::string(Assets::MAX_JSON_BYTES, ' ') + "]");
  Put("tables/deep.json", std::string(100000, '[') + std::string(100000, ']'));
  // The message must stay on one printable line: the line break is shown as <U+000A> and the byte
  // that is not valid text as a question mark.
  Put("tables/bytes.json", "{\"a\": \n\xff\x01}");
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"tables/pipe.json", "tables/pipe.json: cannot be read: not a regular file (a folder, pipe or device)"},
      {"tables/zero.json", "tables/zero.json: cannot be read: not a regular file (a folder, pipe or device)"},
      {"tables/huge.json", "tables/huge.json: cannot be read: larger than 4194304 bytes"},
      {"tables/deep.json", "tables/deep.json: not valid JSON: nested deeper than 64 levels"},
      {"tables/bytes.json", "tables/bytes.json: not valid JSON: line 2, column 1: syntax error while parsing value - "
                            "invalid literal; last read: '\"a\": <U+000A>?'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(Assets::LoadJson(c.file, &error).has_value());
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
}  // namespace quorb::platform
