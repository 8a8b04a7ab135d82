// The local services' record files: whole lines, moved aside at the size limit, and a failure
// that is reported once instead of stopping the game.
#include "platform/services/JsonLinesFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

using platform::JsonLinesFile;

// Reads the file back one record per element, without the newline. A missing file gives an empty
// list, as the stream fails to open.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A missing file counts as 0 bytes: the error_code overload reports the failure instead of
// throwing.
std::uint64_t SizeOf(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

TEST(JsonLinesFileTest, LinesAppendAfterWhatAnEarlierRunWrote) {
  TempFolder folder;
  folder.Write("events.jsonl", "{\"run\":1}\n");
  JsonLinesFile file(folder.File("events.jsonl"));
  ASSERT_TRUE(file.Append({{"run", 2}, {"text", "a\nb"}}));
  // In the raw string, \n is a backslash and an n. A real newline in the file would make Lines()
  // return three elements, not two.
  EXPECT_EQ(Lines(file.Path()), (std::vector<std::string>{R"({"run":1})", R"({"run":2,"text":"a\nb"})"}))
      << "a newline inside a value stays escaped, so each record is one line";
}

TEST(JsonLinesFileTest, TheFileMovesAsideBeforeALineWouldTakeItPastTheLimit) {
  TempFolder folder;
  const std::string line = R"({"n":"0123456789"})";  // 18 bytes and a newline
  // A record takes 18 + 1 = 19 bytes, so the limit is 3 * 19 + 5 = 62: three records fill 57, and
  // a fourth would need 76.
  const std::uint64_t limit = 3 * (line.size() + 1) + 5;
  JsonLinesFile file(folder.File("events.jsonl"), limit);
  // Record 4 moves records 1 to 3 aside; record 7 moves 4 to 6 over them and stands alone in the
  // current file.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(file.Append({{"n", "0123456789"}}));
  EXPECT_EQ(Lines(file.RotatedPath()).size(), 3u) << "the third rotation replaced the first file";
  EXPECT_EQ(Lines(file.Path()).size(), 1u);
  EXPECT_LE(SizeOf(file.Path()), limit);
  EXPECT_LE(SizeOf(file.RotatedPath()), limit);
  EXPECT_EQ(folder.Entries("events").size(), 2u) << "never more than the file and one moved aside";
}

TEST(JsonLinesFileTest, ALineLongerThanTheLimitStandsWholeInAFileOfItsOwn) {
  TempFolder folder;
  // The first record is 8 bytes with its newline and fits in 10. The second is 52, so the first is
  // moved aside before it is written.
  JsonLinesFile file(folder.File("events.jsonl"), 10);
  ASSERT_TRUE(file.Append({{"a", 1}}));
  ASSERT_TRUE(file.Append({{"long", std::string(40, 'x')}}));
  EXPECT_EQ(Lines(file.Path()), (std::vector<std::string>{"{\"long\":\"" + std::string(40, 'x') + "\"}"}));
  EXPECT_EQ(Lines(file.RotatedPath()), (std::vector<std::string>{R"({"a":1})"}));
}

TEST(JsonLinesFileTest, InvalidTextInAValueIsReplacedNotThrown) {
  TempFolder folder;
  JsonLinesFile file(folder.File("events.jsonl"));
  // The byte 0xFF cannot occur in UTF-8; it comes back as U+FFFD, whose bytes are EF BF BD.
  ASSERT_TRUE(file.Append({{"name", std::string("bad \xff byte")}}));
  EXPECT_EQ(Lines(file.Path()), (std::vector<std::string>{"{\"name\":\"bad \xEF\xBF\xBD byte\"}"}));
}

TEST(JsonLinesFileTest, AFileThatCannotBeWrittenIsReportedOnceAndTriedAgain) {
  TempFolder folder;
  LogCapture log;
  JsonLinesFile file(folder.File("gone/events.jsonl"));
  EXPECT_FALSE(file.Append({{"n", 1}}));
  EXPECT_FALSE(file.Append({{"n", 2}}));
  EXPECT_EQ(log.Warnings().size(), 1u);
  std::filesystem::create_directories(folder.File("gone"));
  // The same object must recover by itself. Records 1 and 2 were refused, not queued, so only the
  // third is in the file.
  EXPECT_TRUE(file.Append({{"n", 3}})) << "the folder is back: later lines are kept";
  EXPECT_EQ(Lines(file.Path()), (std::vector<std::string>{R"({"n":3})"}));
}

TEST(JsonLinesFileTest, TheFileIsTheOwnersAlone) {
  TempFolder folder;
  JsonLinesFile file(folder.File("events.jsonl"));
  ASSERT_TRUE(file.Append({{"n", 1}}));
  struct stat st {};
  ASSERT_EQ(::stat(file.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "what the game reports stays the player's";
}

}  // namespace
}  // namespace quorb::testing
