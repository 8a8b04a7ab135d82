// The ball table is read by several builders of one scene; what each gets must follow the file
// as it is when it asks, however often it was read before.
#include <gtest/gtest.h>

#include <string>

#include "core/BallColoredComponentsList.h"
#include "platform/app/Assets.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

std::string Table(const char* name, int count) {
  return std::string(R"({"ballColoredComponents": [{"name": ")") + name +
         R"(", "ballColor": "Red", "ballVisualTemplate": {"Template": "BallVisual_Red", "Count": )" +
         std::to_string(count) + "}}]}";
}

TEST(BallColoredComponentsListTest, EachReadFollowsTheFileAsItIsThen) {
  TempFolder assets;
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(assets.Path(), "", &error)) << error;
  const std::string file = "tables/balls.json";

  assets.Write(file, Table("Red", 40));
  for (int read = 0; read < 2; ++read) {
    const auto list = BallColoredComponentsList::Load(file, &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->ballColoredComponents.at(0).ballVisualTemplate.Count, 40);
  }
  // The same length, other bytes: a new table.
  assets.Write(file, Table("Red", 41));
  auto list = BallColoredComponentsList::Load(file, &error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->ballColoredComponents.at(0).ballVisualTemplate.Count, 41);

  assets.Write(file, "{\"ballColoredComponents\": [");
  error.clear();
  EXPECT_FALSE(BallColoredComponentsList::Load(file, &error));
  EXPECT_NE(error.find("balls.json"), std::string::npos) << error;

  assets.Write(file, Table("Red", 41));
  list = BallColoredComponentsList::Load(file, &error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->ballColoredComponents.at(0).name, "Red");
}

}  // namespace
}  // namespace quorb::testing
