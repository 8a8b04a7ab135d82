/*
 * Checks how DataFolder picks, creates and reports the folder for saved data. Resolve only works
 * out a path, from an override or the environment; Init also makes the folder usable and stores
 * the choice that Path() and File() read. That choice and the environment belong to the whole
 * process, so ScopedEnv restores each variable it changes, and the tests work inside temporary
 * folders.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "StorageTestSupport.h"

namespace quorb::platform {
namespace {

using storage_test::Mode;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// Sets (or unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
    // The old value is copied into a string before anything is changed, because the pointer from
    // getenv may not survive a later setenv.
    if (const char* old = std::getenv(name)) saved = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A copy would restore the variable when it was destroyed, while the first object was still
  // meant to be in force.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a pointer and used again in the destructor, so the name must outlive the object. The
  // callers here pass string literals.
  const char* name;
  // No value means the variable was not set before, so the destructor removes it.
  std::optional<std::string> saved;
};

TEST(DataFolder, ResolveTakesTheOverrideThenXdgDataHomeThenHome) {
  const struct {
    const char* name;
    const char* overrideDir;
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  } cases[] = {
      {"override wins", "/srv/quorb-data", "/xdg", "/home/p", "/srv/quorb-data"},
      {"override loses its trailing slashes", "/srv/q//", std::nullopt, "/home/p", "/srv/q"},
      {"relative override kept", "data", std::nullopt, "/home/p", "data"},
      {"absolute XDG_DATA_HOME", "", "/xdg", "/home/p", "/xdg/quorb"},
      {"XDG_DATA_HOME with a trailing slash", "", "/xdg/", "/home/p", "/xdg/quorb"},
      {"XDG_DATA_HOME is the root", "", "/", "/home/p", "/quorb"},
      {"empty XDG_DATA_HOME ignored", "", "", "/home/p", "/home/p/.local/share/quorb"},
      {"relative XDG_DATA_HOME ignored", "", "xdg", "/home/p", "/home/p/.local/share/quorb"},
      {"no XDG_DATA_HOME", "", std::nullopt, "/home/p", "/home/p/.local/share/quorb"},
      {"HOME with a trailing slash", "", std::nullopt, "/home/p/", "/home/p/.local/share/quorb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both objects end with the loop body, so each case starts from the real environment and not
    // from the previous case's values.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Resolve(c.overrideDir), c.expected);
  }
}

TEST(DataFolder, InitMakesMissingFoldersOwnerOnlyAndLeavesNothingBehind) {
  TempFolder tmp;
  // Declared after tmp and so destroyed before it: the variable stops pointing into the temporary
  // folder before that object goes.
  ScopedEnv xdg("XDG_DATA_HOME", tmp.File("share"));
  std::string error;
  ASSERT_TRUE(DataFolder::Init("", &error)) << error;
  const std::string expected = tmp.File("share/quorb");
  EXPECT_EQ(DataFolder::Path(), expected);
  EXPECT_EQ(DataFolder::File("settings.json"), expected + "/settings.json");
  // Neither level existed, so Init has to make both, and the parent gets owner-only access just
  // like the folder itself.
  EXPECT_EQ(Mode(tmp.File("share")), 0700u);
  EXPECT_EQ(Mode(expected), 0700u);
  EXPECT_TRUE(std::filesystem::is_empty(expected)) << "the write check leaves no file";
}

TEST(DataFolder, InitKeepsAnExistingFolderAsItIs) {
  TempFolder tmp;
  const std::string dir = tmp.File("data");
  std::filesystem::create_directory(dir);
  // Set explicitly, because the mode that create_directory gives depends on the process umask.
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  WriteBytes(dir + "/GameData.quorb", "record");
  std::string error;
  ASSERT_TRUE(DataFolder::Init(dir + "/", &error)) << error;
  EXPECT_EQ(DataFolder::Path(), dir);
  EXPECT_EQ(Mode(dir), 0755u);
  EXPECT_EQ(ReadBytes(dir + "/GameData.quorb"), "record");
  EXPECT_EQ(tmp.Entries().size(), 1u);
}

TEST(DataFolder, AFolderThatCannotBeUsedIsOneErrorLineNamingIt) {
  TempFolder tmp;
  WriteBytes(tmp.File("plain-file"), "x");
  std::string error;
  // A successful Init first gives Path() a known value, which the failing cases must leave in
  // place.
  ASSERT_TRUE(DataFolder::Init(tmp.File("good"), &error)) << error;

  const struct {
    const char* name;
    std::string dir;
    const char* reason;
  } cases[] = {
      {"parent is a regular file", tmp.File("plain-file/quorb"), "Not a directory"},
      {"deeper under a regular file", tmp.File("plain-file/a/b"), "Not a directory"},
      {"the folder is a regular file", tmp.File("plain-file"), "not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The string is reused, so text from the previous case must not satisfy the searches below.
    error.clear();
    EXPECT_FALSE(DataFolder::Init(c.dir, &error));
    EXPECT_NE(error.find(c.dir), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(DataFolder::Path(), tmp.File("good")) << "a failed Init keeps the earlier choice";
  }
  EXPECT_EQ(ReadBytes(tmp.File("plain-file")), "x");
}

}  // namespace
}  // namespace quorb::platform
