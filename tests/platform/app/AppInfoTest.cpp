/*
 * Checks the build facts and the device id, which is made once and kept in the data folder's
 * device_id file. The id tests point DataFolder at a temporary folder, ask for the id and compare
 * it with the file. The data folder is shared by the whole process, so it has to be set before the
 * id is asked for. A well-formed stored id is used as it is; a damaged one is replaced with a
 * warning.
 */
#include "platform/app/AppInfo.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../storage/StorageTestSupport.h"
#include "platform/storage/DataFolder.h"

namespace quorb::platform {
namespace {

using storage_test::LogCapture;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// regex_match covers the whole string, so a trailing newline or a 33rd digit fails.
bool LooksLikeId(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

void UseDataFolder(const TempFolder& folder) {
  std::string error;
  ASSERT_TRUE(DataFolder::Init(folder.Path(), &error)) << error;
}

TEST(AppInfo, BuildFactsComeFromTheBuild) {
  EXPECT_TRUE(std::regex_match(AppInfo::Version(), std::regex("[0-9]+(\\.[0-9]+)*"))) << AppInfo::Version();
#ifdef QUORB_DEV_BUILD
  EXPECT_TRUE(AppInfo::IsDevelopmentBuild());
#else
  EXPECT_FALSE(AppInfo::IsDevelopmentBuild());
#endif
}

TEST(AppInfo, TheDeviceIdIsMadeOnceAndReadBackLater) {
  TempFolder first, second;
  UseDataFolder(first);
  const std::string id = AppInfo::DeviceId();
  EXPECT_TRUE(LooksLikeId(id)) << id;
  EXPECT_EQ(AppInfo::DeviceId(), id);
  EXPECT_EQ(ReadBytes(first.File("device_id")), id + "\n");

  UseDataFolder(second);
  const std::string other = AppInfo::DeviceId();
  EXPECT_TRUE(LooksLikeId(other));
  EXPECT_NE(other, id) << "another installation, another id";

  // Back in the first folder the old id must return, so the id follows the folder's file and not
  // the process.
  UseDataFolder(first);
  EXPECT_EQ(AppInfo::DeviceId(), id);
}

TEST(AppInfo, AnIdWrittenEarlierIsUsedAsItIs) {
  TempFolder folder;
  WriteBytes(folder.File("device_id"), "00112233445566778899aabbccddeeff\n");
  UseDataFolder(folder);
  LogCapture log;
  EXPECT_EQ(AppInfo::DeviceId(), "00112233445566778899aabbccddeeff");
  EXPECT_TRUE(log.Warnings().empty());
}

TEST(AppInfo, ADamagedIdFileIsReplacedWithAWarning) {
  // The binary case gives its length, 4, because a plain literal would end at the leading zero
  // byte and be empty.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"too short", "0011223344"},
      {"too long", "00112233445566778899aabbccddeeff00"},
      {"not hex", "00112233445566778899aabbccddeefg"},
      {"upper case", "00112233445566778899AABBCCDDEEFF"},
      {"binary", std::string("\0\x01\x02\xff", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteBytes(folder.File("device_id"), c.bytes);
    UseDataFolder(folder);
    LogCapture log;
    const std::string id = AppInfo::DeviceId();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(ReadBytes(folder.File("device_id")), id + "\n");
  }
}

}  // namespace
}  // namespace quorb::platform
