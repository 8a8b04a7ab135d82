// A save interrupted at any moment (the process killed mid-write) leaves a file that loads and
// holds the old record or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "ProgressTestSupport.h"
#include "progress/NrbfReader.h"

namespace quorb {
namespace {

using testing::FixturePath;
using testing::FolderFileStorage;
using testing::ReadFile;
using testing::TempFolder;

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewRecord) {
  TempFolder folder;
  // A large record, so that a write takes long enough to be caught in the middle.
  GameProgressData record = *NrbfReader::Read(ReadFile(FixturePath("large.quorb")));
  record.goldAmount = 0;
  FolderFileStorage store(folder.Path());
  ASSERT_TRUE(store.WriteObject(record));

  std::mt19937 random(20240611);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int rounds = 0;
  std::int32_t lastSeen = 0;
  for (; rounds < 40 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the next gold amounts, one after another, until killed.
      FolderFileStorage writer(folder.Path());
      GameProgressData next = record;
      for (std::int32_t gold = lastSeen + 1; gold < lastSeen + 100000; ++gold) {
        next.goldAmount = gold;
        writer.WriteObject(next);
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 15000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    GameProgressData loaded;
    ASSERT_TRUE(store.ReadObject(loaded)) << "round " << rounds;
    // The old record, or one of those saved after it; the rest of it intact.
    EXPECT_GE(loaded.goldAmount, lastSeen) << "round " << rounds;
    lastSeen = loaded.goldAmount;
    record.goldAmount = loaded.goldAmount;
    ASSERT_EQ(loaded, record) << "round " << rounds;
  }
  EXPECT_GE(rounds, 10);
  EXPECT_GT(lastSeen, 0) << "no save ever completed";
}

}  // namespace
}  // namespace quorb
