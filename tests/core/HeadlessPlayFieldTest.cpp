// The play field as the headless game runs it: the game scene built with the play field, a
// level requested at start, and the status line's fields after a fixed number of frames.
#include <gtest/gtest.h>

#include "app/PlayFieldStatus.h"
#include "app/StatusLine.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "pool/PoolManager.h"
#include "presentation/FieldChestTemplates.h"
#include "presentation/TrackEffectTemplates.h"

namespace quorb {
namespace {

// One headless run: `frames` fixed steps of 1/60 s with the level requested at start.
nlohmann::ordered_json RunHeadless(GameMode mode, int level, int frames, std::uint64_t seed) {
  platform::Random::InitState(seed);
  nlohmann::ordered_json line;
  {
    platform::Engine engine;
    platform::TweenSystem tweens{engine};
    // The shipped levels place chests and track effects.
    FieldChestTemplates::Register(engine.templates());
    TrackEffectTemplates::Register(engine.templates());
    PlayFieldSetup::RegisterTemplates(engine);
    engine.RegisterScene("Game", [](platform::Scene& scene) {
      platform::GameObject* pool = platform::GameObject::Create("PoolManagerHost", &scene);
      pool->SetActive(false);
      pool->AddComponent<Pool::PoolManager>();
      pool->SetActive(true);
      PlayFieldSetup::Build(scene);
    });
    PlayFieldSetup::RequestLevel(mode, level);
    StatusLine::Clear();
    StatusLine::Add("state", [] { return "Menu"; });  // the app's own field, replaced in place
    PlayFieldStatus::Register();
    engine.LoadScene("Game");
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);
    line = StatusLine::Build();
    StatusLine::Clear();
  }
  return line;
}

class HeadlessPlayFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  }
};

TEST_F(HeadlessPlayFieldTest, TheStatusLineReportsTheLevelInPlay) {
  const auto line = RunHeadless(GameMode::Classic, 2, 600, 7);
  EXPECT_EQ(line.begin().key(), "state") << "the replaced field keeps its place";
  EXPECT_EQ(line["mode"], "Classic");
  EXPECT_EQ(line["level"], 2);
  EXPECT_EQ(line["state"], "InGame");
  EXPECT_EQ(line["levelBallsCount"], 55);
  EXPECT_GT(line["spawnedBalls"].template get<int>(), 20);
  ASSERT_EQ(line["ballsOnTracks"].size(), 2u);
  ASSERT_EQ(line["distanceReached"].size(), 2u);
  int onTracks = 0;
  for (const auto& n : line["ballsOnTracks"]) onTracks += n.template get<int>();
  EXPECT_EQ(onTracks, line["spawnedBalls"].template get<int>()) << "nothing removed without shots";
  for (const auto& d : line["distanceReached"]) {
    EXPECT_GT(d.template get<float>(), 0.0f);
    EXPECT_LT(d.template get<float>(), 1.0f);
  }
  EXPECT_EQ(line["totalComboPerLevel"], 0);
}

TEST_F(HeadlessPlayFieldTest, TheSameSeedGivesTheSameRun) {
  // Both runs share one process, so the comparison would also expose state left over from the
  // first. Comparing the dumped text covers the order of the fields as well as their values.
  const auto a = RunHeadless(GameMode::NewOrder, 3, 900, 42);
  const auto b = RunHeadless(GameMode::NewOrder, 3, 900, 42);
  EXPECT_EQ(a.dump(), b.dump());
}

TEST_F(HeadlessPlayFieldTest, ARefusedLevelLeavesTheGameInTheMenu) {
  // With the level refused, the run still completes its 200 frames and the status line still has
  // its fields, with mode null and no tracks listed.
  const auto line = RunHeadless(GameMode::Classic, 99, 200, 1);
  EXPECT_EQ(line["state"], "Menu");
  EXPECT_TRUE(line["mode"].is_null());
  EXPECT_TRUE(line["ballsOnTracks"].empty());
}

}  // namespace
}  // namespace quorb
