// Files the game reads but did not make: only regular files are read, at once and within a byte
// limit, whatever stands under the name; and a whole-file write gets past anything left under its
// temporary name.
#include "platform/storage/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/storage/AtomicFile.h"
#include "StorageTestSupport.h"

namespace quorb::platform {
namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
namespace fs = std::filesystem;

// Small enough to write files on both sides of it. The reason "larger than 16 bytes" below spells
// the number out, so the two change together.
constexpr std::size_t kLimit = 16;

TEST(RegularFile, ReadsRegularFilesWithinTheLimitAndRefusesAllElseAtOnce) {
  TempFolder tmp;
  WriteBytes(tmp.File("empty"), "");
  WriteBytes(tmp.File("at-limit"), std::string(kLimit, 'a'));
  WriteBytes(tmp.File("over-limit"), std::string(kLimit + 1, 'b'));
  fs::create_symlink(tmp.File("at-limit"), tmp.File("link-to-file"));
  // Nobody opens the pipe for writing, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
  // Reading this device never reaches an end. The case expects NotRegular, not TooLarge: it is
  // refused for its kind, not after counting bytes.
  fs::create_symlink("/dev/zero", tmp.File("zero"));
  fs::create_directories(tmp.File("folder"));
  using P = RegularFile::Problem;
  const struct {
    const char* name;
    std::string path;
    P problem;
    const char* reason;
    std::size_t bytes;
  } cases[] = {
      {"an empty file", tmp.File("empty"), P::None, "", 0},
      {"a file of exactly the limit", tmp.File("at-limit"), P::None, "", kLimit},
      {"a link to a regular file", tmp.File("link-to-file"), P::None, "", kLimit},
      {"one byte too many", tmp.File("over-limit"), P::TooLarge, "larger than 16 bytes", 0},
      {"a named pipe (would block for ever)", tmp.File("pipe"), P::NotRegular,
       "not a regular file (a folder, pipe or device)", 0},
      {"a link to an endless device", tmp.File("zero"), P::NotRegular, "not a regular file (a folder, pipe or device)",
       0},
      {"a folder", tmp.File("folder"), P::NotRegular, "not a regular file (a folder, pipe or device)", 0},
      {"nothing", tmp.File("none"), P::Missing, "No such file or directory", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    // Starts at a value no case expects, so a Read that leaves it unset fails, on success too,
    // where None must be written.
    P problem = P::Unreadable;
    const auto bytes = RegularFile::Read(c.path, kLimit, &reason, &problem);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(bytes.has_value(), c.problem == P::None);
    if (bytes) {
      EXPECT_EQ(bytes->size(), c.bytes);
    }
    // Reading only the ends refuses the same files for the same reasons.
    std::string endsReason;
    // Two and three bytes are asked for, yet the limit applies to the whole file: the 17-byte one
    // is refused although five bytes would do.
    const auto ends = RegularFile::ReadEnds(c.path, 2, 3, kLimit, &endsReason);
    EXPECT_EQ(ends.has_value(), c.problem == P::None);
    EXPECT_EQ(endsReason, c.reason);
    if (ends) {
      // The size is that of the whole file, 16 for the one at the limit, not the five bytes asked
      // for.
      EXPECT_EQ(ends->size, c.bytes);
    }
  }
}

TEST(RegularFile, TheEndsOfAFileAreItsFirstAndLastBytesOrTheWholeOfAShortOne) {
  TempFolder tmp;
  const std::string digits = "0123456789";
  WriteBytes(tmp.File("digits"), digits);
  // The file has 10 bytes. With 2 + 3 = 5 the ends stay apart; 5 + 5 = 10 already covers
  // everything, so head takes the whole text, tail stays empty and no byte comes twice.
  const struct {
    std::size_t head, tail;
    const char* wantHead;
    const char* wantTail;
    bool whole;
  } cases[] = {
      {2, 3, "01", "789", false},
      {0, 4, "", "6789", false},
      {9, 0, "012345678", "", false},
      {5, 5, "0123456789", "", true},  // no longer than the two together: whole
      {8, 8, "0123456789", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.head) + " + " + std::to_string(c.tail));
    const auto ends = RegularFile::ReadEnds(tmp.File("digits"), c.head, c.tail, 1 << 10);
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->head, c.wantHead);
    EXPECT_EQ(ends->tail, c.wantTail);
    EXPECT_EQ(ends->whole, c.whole);
    EXPECT_EQ(ends->size, digits.size());
  }
}

// Files of the kernel's own folders claim a size of 0 yet have content: the limit is counted, the
// claim is not trusted either way.
TEST(RegularFile, AClaimedSizeOfZeroIsNotTrusted) {
  const auto status = RegularFile::Read("/proc/self/status", 1 << 20);
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("Name:"), std::string::npos);
  std::string reason;
  // The content is longer than 8 bytes, so the limit has to act while reading; a check of the
  // claimed 0 alone would let it pass.
  EXPECT_FALSE(RegularFile::Read("/proc/self/status", 8, &reason));
  EXPECT_EQ(reason, "larger than 8 bytes");
}

TEST(RegularFile, AWholeFileWriteReplacesWhateverStandsUnderItsTemporaryName) {
  TempFolder tmp;
  const std::string target = tmp.File("GameData.quorb");
  const struct {
    const char* name;
    void (*make)(const std::string& temp);
  } cases[] = {
      {"a named pipe", [](const std::string& temp) { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
      {"a link to a device", [](const std::string& temp) { fs::create_symlink("/dev/null", temp); }},
      {"a link to another file",
       [](const std::string& temp) {
         WriteBytes(temp + ".victim", "keep");
         fs::create_symlink(temp + ".victim", temp);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This must be the temporary name AtomicFile uses, or the obstacle is never met. Each write
    // has to leave it free again, since mkfifo and create_symlink fail on a name that exists.
    c.make(target + ".tmp");
    std::string error;
    EXPECT_TRUE(AtomicFile::Write(target, "new", &error)) << error;
    EXPECT_EQ(ReadBytes(target), "new");
    // symlink_status looks at the link itself, so even a leftover link whose target is gone would
    // be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target + ".tmp")));
  }
  // Had the write gone through the link, this file would now hold "new".
  EXPECT_EQ(ReadBytes(target + ".tmp.victim"), "keep");
}

}  // namespace
}  // namespace quorb::platform
