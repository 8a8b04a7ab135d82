// The save tool and the JSON it reads and writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "ProgressTestSupport.h"
#include "progress/GameProgressJson.h"
#include "progress/NrbfReader.h"
#include "progress/SaveTool.h"

namespace quorb {
namespace {

using testing::FixturePath;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Runs the save tool in-process and checks its exit code, output and error text, then tests the
// JSON parsing by itself. Each call gets its own streams, gathered in one Result, so no output
// carries over to the next. Expected results come from paired binary and JSON fixtures, while
// files the tool writes go to a temporary folder. Across the tests the codes are 0 for success and
// help, 1 for a file that is refused, and 2 for wrong usage.
struct Result {
  int code;
  std::string out, err;
};

// The arguments start at the command; no program name goes before it.
Result RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = SaveTool::Run(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(SaveTool, ReadWriteAndCheck) {
  TempFolder folder;
  const Result read = RunTool({"read", FixturePath("filled.quorb")});
  EXPECT_EQ(read.code, 0) << read.err;
  EXPECT_EQ(read.out, ReadFile(FixturePath("filled.json")));

  const std::string out = folder.File("out.quorb");
  const Result write = RunTool({"write", FixturePath("shared.json"), out});
  EXPECT_EQ(write.code, 0) << write.err;
  // Compared as JSON, so this checks that the values survive; exact bytes are checked only for the
  // fresh record below.
  EXPECT_EQ(RunTool({"read", out}).out, ReadFile(FixturePath("shared.json")));
  EXPECT_EQ(RunTool({"check", out}).code, 0);
  // What a first start writes comes out byte for byte as the reference formatter writes it.
  EXPECT_EQ(RunTool({"write", FixturePath("fresh.json"), out}).code, 0);
  EXPECT_EQ(ReadFile(out), ReadFile(FixturePath("fresh.quorb")));
}

TEST(SaveTool, BadFilesAndUsage) {
  TempFolder folder;
  const std::string bad = folder.File("bad.quorb");
  std::string bytes = ReadFile(FixturePath("filled.quorb"));
  // The cut falls inside a class name whose declared 225 bytes no longer fit, hence the message
  // expected below. Changing the filled fixture can move the cut and so change that message.
  bytes.resize(bytes.size() / 2);
  WriteFile(bad, bytes);

  for (const char* command : {"read", "check"}) {
    const Result r = RunTool({command, bad});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("bad.quorb: the length of a class name (225 bytes) runs past the end"), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunTool({"check", folder.File("missing.quorb")}).code, 1);

  const std::string json = folder.File("bad.json");
  WriteFile(json, "{\"appVersion\": 1}");
  const Result w = RunTool({"write", json, folder.File("never.quorb")});
  EXPECT_EQ(w.code, 1);
  EXPECT_NE(w.err.find("appVersion must be a string or null"), std::string::npos) << w.err;
  // A refused input must leave no output file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder.File("never.quorb")));

  // No command, a command without its file, and an unknown command all count as wrong usage, kept
  // apart from the 1 of a bad file.
  EXPECT_EQ(RunTool({}).code, 2);
  EXPECT_EQ(RunTool({"read"}).code, 2);
  EXPECT_EQ(RunTool({"frobnicate", "x"}).code, 2);
  EXPECT_EQ(RunTool({"--help"}).code, 0);
}

TEST(GameProgressJson, RejectsRecordsOfTheWrongShape) {
  const std::string good = ReadFile(FixturePath("filled.json"));
  // Replaces the first match in a fresh copy, so the cases don't affect each other; the
  // expectation names a pattern the fixture no longer contains.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  // Each edited case breaks one thing in a good record, so the error can have only that cause. The
  // range cases sit one past the limit: 2147483648 for Int32 and 9223372036854775808 for Int64.
  // Turning key 10 into 0 makes the second pair repeat the first, so the error names index 1.
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"not JSON", "{", "not valid JSON: line 1, column 2"},
      {"not an object", "[]", "must be a JSON object"},
      {"unknown field", with("{", "{\"extra\":1,"), "unknown field \"extra\""},
      {"missing field", with("\"goldAmount\":12345,", ""), "missing field \"goldAmount\""},
      {"out of Int32", with("\"goldAmount\":12345", "\"goldAmount\":2147483648"), "goldAmount is out of range"},
      {"fraction", with("\"goldAmount\":12345", "\"goldAmount\":1.5"), "goldAmount must be an integer"},
      {"tick count past Int64", with("\"lifesCooldown\":638400000000000000", "\"lifesCooldown\":9223372036854775808"),
       "lifesCooldown is out of range"},
      {"repeated key", with("[[0,8],[10,2]]", "[[0,8],[0,2]]"), "lastPlayedLevelDictionary[1] repeats a key"},
      {"pair of three", with("[[0,8],[10,2]]", "[[0,8,1]]"), "must be a [key, value] pair"},
      {"stored life of another shape", with("{\"lifeSource\":\"level_chest\"}", "{\"source\":\"x\"}"), "lifes[1] must be null"},
      {"number as statistic key", with("[\"Session\",42]", "[1,42]"), "statistic[0] key must be a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(GameProgressJson::FromJson(c.text, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(GameProgressJson, KeyOrderAndSpacingDoNotMatter) {
  const std::string canonical = ReadFile(FixturePath("filled.json"));
  std::string reordered = "{ \"lastPlayedLevelClassic\" : 14 ,\n" + canonical.substr(1);
  // Removes the field's original copy, 28 characters with its leading comma, so that the key is
  // not given twice. The copy put in front has spaces around its colon and no comma before it, so
  // the search passes over it.
  reordered.replace(reordered.find(",\"lastPlayedLevelClassic\":14"), 28, "");
  std::string error;
  const auto d = GameProgressJson::FromJson(reordered, &error);
  ASSERT_TRUE(d) << error;
  // Writing restores the fixed field order and spacing, so the whole text can be compared.
  EXPECT_EQ(GameProgressJson::ToJson(*d), canonical);
}

}  // namespace
}  // namespace quorb

namespace quorb {
namespace {

// A pipe would block an ordinary read for ever and a device never ends: the tool refuses both
// at once, for each file it reads.
TEST(SaveTool, PipesAndEndlessDevicesAreRefusedAtOnce) {
  TempFolder folder;
  const std::string pipe = folder.File("pipe"), zero = folder.File("zero");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The path itself is a link, so the tool must judge what it leads to.
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& file : {pipe, zero}) {
    // For write the file under test is the JSON input, so all three commands are tried on the side
    // they read.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"read", file}, {"check", file}, {"write", file, folder.File("out.quorb")}}) {
      SCOPED_TRACE(args[0] + " " + file);
      const Result r = RunTool(args);
      EXPECT_EQ(r.code, 1);
      EXPECT_NE(r.err.find(file + ": not a regular file"), std::string::npos) << r.err;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.quorb")));
}

}  // namespace
}  // namespace quorb
