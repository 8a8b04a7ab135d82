/*
 * Tests a store of typed settings kept in one JSON file, working on real files. A test usually
 * puts bytes or an obstacle at the path, opens a store, reads or sets values, saves, and then
 * checks the disk, the log or a second store opened on the same path. Setters change memory and
 * Save writes it out. Open's result decides what follows: true for a missing or damaged file, with
 * the store starting empty, and false for a path that cannot be read, after which Save refuses to
 * write.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "StorageTestSupport.h"

namespace quorb::platform {
namespace {

using storage_test::Exists;
using storage_test::LogCapture;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Declared before file, whose initialiser uses it: members are built in order of declaration.
  TempFolder folder;
  std::string file = folder.File("settings.json");
};

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
  {
    // This store is destroyed at the end of the block, before the second one opens the file.
    auto store = std::make_unique<SettingsStore>();
    ASSERT_TRUE(store->Open(file));
    store->SetInt("locale", 30);
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    // 0.1f is not exactly a tenth, and the check below uses ==, so the saved text must carry
    // enough digits to give the same float back.
    store->SetFloat("volume", 0.1f);
    store->SetFloat("negative", -1234.5f);
    store->SetString("DevSettings", R"({"godMode":true})");
    store->SetString("name", "Ёжик \"quoted\"\nline");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Save());
  }
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.GetInt("locale"), 30);
  EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reopened.GetFloat("negative"), -1234.5f);
  EXPECT_EQ(reopened.GetString("DevSettings", "{}"), R"({"godMode":true})");
  EXPECT_EQ(reopened.GetString("name"), "Ёжик \"quoted\"\nline");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetInt("gone", 7), 7);

  reopened.DeleteAll();
  ASSERT_TRUE(reopened.Save());
  SettingsStore emptied;
  ASSERT_TRUE(emptied.Open(file));
  EXPECT_FALSE(emptied.HasKey("locale"));
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndIsOnlyWrittenBySave) {
  LogCapture log;
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_FALSE(store.HasKey("locale"));
  EXPECT_EQ(store.GetInt("locale", 10), 10);
  store.SetInt("locale", 15);
  EXPECT_TRUE(store.HasKey("locale"));
  EXPECT_EQ(store.GetInt("locale", 10), 15);
  EXPECT_FALSE(Exists(file));
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(Exists(file));
  EXPECT_TRUE(log.Warnings().empty());
  EXPECT_TRUE(log.Errors().empty());
}

// Values as a hand edit or another type's setter left them; each read asks for one type.
TEST_F(SettingsStoreTest, AReadOfTheWrongTypeGivesTheDefault) {
  WriteBytes(file, R"({"int": 3, "negative": -4, "float": 1.5, "whole float": 2.0, "string": "s",
                       "bool": true, "null": null, "huge": 5000000000, "tiny": -5000000000,
                       "list": [1], "object": {"a": 1}})");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // No key holds -9, -9.0 or "def", so those mean the default came back. Ints and floats do not
  // stand in for each other: 3 is no float and 2.0 is no int. 5000000000 is a whole number but
  // lies beyond INT_MAX, 2147483647, so it is refused rather than cut down.
  const Case cases[] = {
      {"int", 3, -9.0f, "def"},
      {"negative", -4, -9.0f, "def"},
      {"float", -9, 1.5f, "def"},
      {"whole float", -9, 2.0f, "def"},
      {"string", -9, -9.0f, "s"},
      {"bool", -9, -9.0f, "def"},
      {"null", -9, -9.0f, "def"},
      {"huge", -9, -9.0f, "def"},
      {"tiny", -9, -9.0f, "def"},
      {"list", -9, -9.0f, "def"},
      {"object", -9, -9.0f, "def"},
      {"absent", -9, -9.0f, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -9), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, -9.0f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "def"), c.asString);
  }
  // A setter replaces whatever type the key held.
  store.SetString("int", "now text");
  EXPECT_EQ(store.GetInt("int", -9), -9);
  EXPECT_EQ(store.GetString("int"), "now text");
}

TEST_F(SettingsStoreTest, ValuesOfKindsItDoesNotWriteAreKeptBySave) {
  WriteBytes(file, R"({"bool": true, "list": [1, 2], "locale": 10})");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("locale", 14);
  ASSERT_TRUE(store.Save());
  // Compared as parsed values, so spacing and the order of names in the saved file do not matter.
  const auto saved = nlohmann::json::parse(ReadBytes(file));
  EXPECT_EQ(saved, nlohmann::json::parse(R"({"bool": true, "list": [1, 2], "locale": 14})"));
}

TEST_F(SettingsStoreTest, ADamagedFileGivesDefaultsOneWarningAndIsKeptAside) {
  // The length is given because the bytes contain a NUL, where a plain C string would end. The 12
  // are the 11 written characters and the literal's own closing NUL.
  const std::string nulBytes("{\"a\"\0\x01\xff: 1}", 12);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated object", R"({"locale": 10, "DevSettings": "{)"},
      {"not an object", "[1, 2, 3]"},
      {"a bare string", "\"locale\""},
      {"empty file", ""},
      {"binary", nulBytes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    WriteBytes(path, c.bytes);

    LogCapture log;
    SettingsStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("locale", 10), 10);
    EXPECT_FALSE(store.HasKey("locale"));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(path), std::string::npos);
    EXPECT_TRUE(log.Errors().empty());

    // Open moves the damaged file to a new name with this prefix, which frees the old path and
    // leaves the bytes unchanged.
    const auto aside = dir.Entries("settings.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(aside[0]), std::string::npos) << "the warning says where the file went";
    EXPECT_EQ(ReadBytes(dir.File(aside[0])), c.bytes);
    EXPECT_FALSE(Exists(path));

    // Starting over writes a fresh file and leaves the kept one alone.
    store.SetInt("locale", 30);
    ASSERT_TRUE(store.Save());
    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("locale"), 30);
    EXPECT_EQ(ReadBytes(dir.File(aside[0])), c.bytes);
  }
}

TEST_F(SettingsStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
  WriteBytes(file, "first {");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  // The first Open has moved the file away, so this creates a new one. The second kept name must
  // differ from the first even when the clock has not moved on.
  WriteBytes(file, "second {");
  ASSERT_TRUE(store.Open(file));
  const auto aside = folder.Entries("settings.json.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{ReadBytes(folder.File(aside[0])), ReadBytes(folder.File(aside[1]))};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first {", "second {"}));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
  // A folder where the file should be: nothing can be read, and Save must not replace it.
  std::filesystem::create_directory(file);
  WriteBytes(file + "/inside", "keep");
  LogCapture log;
  SettingsStore store;
  EXPECT_FALSE(store.Open(file));
  EXPECT_EQ(log.Errors().size(), 1u);
  store.SetInt("locale", 3);
  EXPECT_EQ(store.GetInt("locale"), 3) << "the store still works in memory";
  EXPECT_FALSE(store.Save());
  // The capture adds up: one error from Open and one from the refused Save.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(ReadBytes(file + "/inside"), "keep");
}

TEST_F(SettingsStoreTest, AFailedSaveReportsOneErrorAndFalse) {
  const std::string sub = folder.File("sub");
  std::filesystem::create_directory(sub);
  SettingsStore store;
  ASSERT_TRUE(store.Open(sub + "/settings.json"));
  store.SetInt("locale", 3);
  // Works because Open wrote nothing: remove takes a folder only when it is empty.
  std::filesystem::remove(sub);
  WriteBytes(sub, "a file now");  // the folder's place is taken, so no temporary file can be made

  // Created after the set-up, so the count covers Save alone.
  LogCapture log;
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(sub), std::string::npos);
  EXPECT_EQ(ReadBytes(sub), "a file now");
}

TEST_F(SettingsStoreTest, NonFiniteFloatsReadBackAsAbsentAfterASave) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  // JSON has no NaN or infinity and nlohmann writes null for them; a null read as a float gives
  // the default.
  store.SetFloat("nan", std::nanf(""));
  store.SetFloat("inf", INFINITY);
  ASSERT_TRUE(store.Save());
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.GetFloat("nan", 0.5f), 0.5f);
  EXPECT_EQ(reopened.GetFloat("inf", 0.5f), 0.5f);
}

}  // namespace
}  // namespace quorb::platform

namespace quorb::platform {
namespace {

TEST_F(SettingsStoreTest, APipeInPlaceOfTheFileIsRefusedAtOnceAndNeverWrittenOver) {
  LogCapture log;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  SettingsStore store;
  EXPECT_FALSE(store.Open(file));
  EXPECT_EQ(log.CountContaining("not a regular file"), 1);
  // The refused Open is what must hold Save back: a rename over a pipe would succeed.
  store.SetInt("locale", 10);
  EXPECT_FALSE(store.Save());
}

// A number is read in the type asked for: a double beyond a float's range is no float.
TEST_F(SettingsStoreTest, AFloatBeyondAFloatsRangeGivesTheDefault) {
  // 1e300 is a finite double, but a float ends near 3.4e38. 0.25 is exact in both types, so it can
  // be compared with ==.
  WriteBytes(file, R"({"big": 1e300, "fine": 0.25})");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetFloat("big", 0.5f), 0.5f);
  EXPECT_EQ(store.GetFloat("fine", 0.5f), 0.25f);
}

}  // namespace
}  // namespace quorb::platform
