/*
 * Checks the generic enum and sequence helpers against fixed values, and the log helper's tags by
 * collecting its lines through a log listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tools/EnumExtension.h"
#include "tools/EnumerableExtension.h"
#include "tools/LogUtility.h"

namespace quorb {
namespace {

enum class Fruit { Apple, Pear, Plum };

TEST(GenericHelpers, IsMatchesAnyOfTheOthers) {
  EXPECT_TRUE(EnumExtension::Is(Fruit::Pear, Fruit::Apple, Fruit::Pear));
  EXPECT_FALSE(EnumExtension::Is(Fruit::Plum, Fruit::Apple, Fruit::Pear));
}

TEST(GenericHelpers, IndexOfFindsTheFirstMatchOrMinusOne) {
  const std::vector<int> v{4, 7, 7, 9};
  // The 7 at index 1 wins over the equal one at index 2.
  EXPECT_EQ(EnumerableExtension::IndexOf(v, [](int x) { return x == 7; }), 1);
  EXPECT_EQ(EnumerableExtension::IndexOf(v, [](int x) { return x > 100; }), -1);
  // The predicate accepts everything, so -1 can only come from the sequence being empty.
  EXPECT_EQ(EnumerableExtension::IndexOf(std::vector<int>{}, [](int) { return true; }), -1);
}

TEST(GenericHelpers, JoinWithAndWithoutClosure) {
  const std::vector<std::string> words{"a", "b", "c"};
  EXPECT_EQ(EnumerableExtension::Join(words, ", "), "a, b, c");
  EXPECT_EQ(EnumerableExtension::Join(std::vector<std::string>{}, ", "), "");
  const std::vector<int> nums{1, 2};
  // The function maps each item before joining: 1 and 2 become "10" and "20".
  EXPECT_EQ(EnumerableExtension::Join(nums, "-", [](int n) { return std::to_string(n * 10); }), "10-20");
}

TEST(GenericHelpers, LogUtilityTagsItsLines) {
  std::vector<std::string> lines;
  platform::Log::SetListener([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
  LogUtility::Log("GameManager", "start");
  LogUtility::LogBold("Pool", "grow");
  // The listener holds a reference to the local `lines`, so it must be removed before the test
  // returns.
  platform::Log::SetListener(nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[GameManager] start");
  EXPECT_EQ(lines[1], "<b>[Pool]</b> grow");
}

}  // namespace
}  // namespace quorb
