// Files made by the reference BinaryFormatter (tools/nrbf-fixtures): our reader must read each
// to the JSON the reference wrote beside it, our writer must write what our reader reads back to
// the same values, and for the records built the way the game builds them, byte for byte what
// the reference wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "ProgressTestSupport.h"
#include "progress/GameProgressJson.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

namespace quorb {
namespace {

using testing::FixturePath;
using testing::ReadFile;

const char* const kFixtures[] = {"fresh",        "filled", "old-level-only", "old-per-mode", "nulls",   "unknown-mode",
                                 "large",        "strings", "shared",        "cleared",      "other-library"};

std::set<std::string> CanonicalFixtures() {
  std::set<std::string> names;
  std::istringstream lines(ReadFile(FixturePath("canonical.txt")));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) names.insert(line);
  }
  return names;
}

TEST(NrbfFixtures, ReadToTheReferenceJsonAndWriteBack) {
  const std::set<std::string> canonical = CanonicalFixtures();
  EXPECT_GE(canonical.size(), 6u);
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadFile(FixturePath(std::string(name) + ".quorb"));
    const std::string expectedJson = ReadFile(FixturePath(std::string(name) + ".json"));
    std::string error;
    const std::optional<GameProgressData> record = NrbfReader::Read(bytes, &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(GameProgressJson::ToJson(*record), expectedJson);

    const std::optional<GameProgressData> fromJson = GameProgressJson::FromJson(expectedJson, &error);
    ASSERT_TRUE(fromJson) << error;
    EXPECT_EQ(*fromJson, *record);

    const std::string written = NrbfWriter::Write(*record);
    const std::optional<GameProgressData> reread = NrbfReader::Read(written, &error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(*reread, *record);
    if (canonical.count(name)) {
      EXPECT_TRUE(written == bytes) << "our bytes differ from the reference's";
    }
  }
}

TEST(NrbfFixtures, SpotValuesOfTheFilledRecord) {
  const std::optional<GameProgressData> d = NrbfReader::Read(ReadFile(FixturePath("filled.quorb")));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->goldAmount, 12345);
  EXPECT_EQ(d->lifesCooldown.ticks, 638400000000000000LL);
  EXPECT_EQ(d->currentGameMode, GameMode::Classic);
  ASSERT_TRUE(d->lifes);
  ASSERT_EQ(d->lifes->size(), 5u);  // its item array holds 8: the spare room is not part of the list
  EXPECT_EQ((*d->lifes)[2]->lifeSource, "star_chest");
  EXPECT_FALSE((*d->lifes)[3]);
  EXPECT_FALSE((*d->lifes)[4]->lifeSource);
  EXPECT_EQ(d->statistic->at("Привет"), 1);
  EXPECT_EQ(d->permanentInventory->at(BonusType::TimePause), 6);
}

// Every prefix of a file is cut short somewhere: each must give an error naming an offset,
// never a crash, a hang or a record.
TEST(NrbfFixtures, EveryTruncationIsAnError) {
  for (const char* name : {"filled", "shared"}) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadFile(FixturePath(std::string(name) + ".quorb"));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      std::string error;
      const auto record = NrbfReader::Read(std::string_view(bytes).substr(0, n), &error);
      ASSERT_FALSE(record) << "a prefix of " << n << " bytes was accepted";
      ASSERT_NE(error.find(" at offset "), std::string::npos) << error;
    }
  }
}

// A damaged byte anywhere gives an error or, where it only changes a value, a record that our
// writer and reader carry unchanged; never a crash or a hang.
TEST(NrbfFixtures, SingleByteCorruptionsAreHandledCleanly) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t rejected = 0, accepted = 0;
  for (const char* name : {"filled", "cleared"}) {
    const std::string original = ReadFile(FixturePath(std::string(name) + ".quorb"));
    for (std::size_t i = 0; i < original.size(); ++i) {
      const auto b = static_cast<unsigned char>(original[i]);
      for (unsigned char damaged : {static_cast<unsigned char>(b ^ 0x01), static_cast<unsigned char>(b ^ 0x80),
                                    static_cast<unsigned char>(0x00), static_cast<unsigned char>(0xFF)}) {
        if (damaged == b) continue;
        std::string bytes = original;
        bytes[i] = static_cast<char>(damaged);
        std::string error;
        const auto record = NrbfReader::Read(bytes, &error);
        if (!record) {
          ++rejected;
          ASSERT_NE(error.find(" at offset "), std::string::npos) << error;
          continue;
        }
        ++accepted;
        const auto again = NrbfReader::Read(NrbfWriter::Write(*record));
        ASSERT_TRUE(again && *again == *record) << name << " byte " << i;
      }
    }
  }
  EXPECT_GT(rejected, accepted);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
}  // namespace quorb
