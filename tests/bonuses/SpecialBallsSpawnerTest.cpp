// The spawner's runs over a real level: how the special balls are split into runs, when a run
// begins and where its balls go; rejected parameters; the level's end with special balls on the
// field; special balls back in the pool when the level is reset; and the level template's entry.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "SpecialBallScenario.h"
#include "core/LevelTemplate.h"
#include "platform/random/Random.h"
#include "pool/PoolManager.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

using K = SpecialBallType;

TEST(SpecialBallsSpawnerChunk, SplitsTheCountIntoRunsOfOneToFive) {
  struct Case {
    int total, parts;
    bool splits;
  };
  const Case cases[] = {{10, 3, true}, {15, 3, true}, {3, 3, true}, {1, 1, true}, {20, 4, true},
                        {11, 2, false}, {2, 3, false}, {5, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.parts));
    std::map<int, int> lengths;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      platform::Random::InitState(seed);
      const std::vector<int> chunks = SpecialBallsSpawner::Chunk(c.total, c.parts);
      if (!c.splits) {
        EXPECT_TRUE(chunks.empty());
        break;
      }
      ASSERT_EQ(chunks.size(), static_cast<size_t>(c.parts));
      EXPECT_EQ(std::accumulate(chunks.begin(), chunks.end(), 0), c.total);
      for (int n : chunks) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, SpecialBallsSpawner::MAX_PART_LENGTH);
        ++lengths[n];
      }
    }
    if (c.total == 10 && c.parts == 3) {
      EXPECT_EQ(lengths.size(), 5u) << "every length from 1 to 5 comes up";
    }
  }
}

class SpecialBallsSpawnerTest : public ::testing::Test {
 protected:
  SpecialBallScenario sb;
  PlayFieldScenario& s() { return sb.s(); }

  // A level of `balls` balls on two straight tracks with one controller entry.
  bool LoadLevel(int balls, const nlohmann::json& entry, int trackCount = 2, std::string* error = nullptr) {
    nlohmann::json t = nlohmann::json::parse(PlayFieldScenario::StraightTracks(trackCount, 60));
    t["specialBalls"] = nlohmann::json::array({entry});
    return s().Load(R"({"ballCount": )" + std::to_string(balls) + R"(, "colors": 4})", t.dump(), 1, error);
  }
};

TEST_F(SpecialBallsSpawnerTest, RunsBeginAtTheirShareOfTheSpawnAndFollowTheBallThatBeganThem) {
  ASSERT_TRUE(LoadLevel(100, {{"controller", SpecialBallsSetup::SLIME_SPAWNER}, {"parts", 3}, {"totalCount", 10}}));
  // Every spawned ball with the count spawned before it and its track, in spawn order.
  struct Spawn {
    Ball* ball;
    int before;
    const platform::TrackSpline* track;
  };
  std::vector<Spawn> spawns;
  platform::Subscription log = GameManager::BallSpawned.Subscribe(
      [&](Ball* b) { spawns.push_back({b, GameManager::Instance->spawnedBalls(), b->track()}); });
  ASSERT_TRUE(s().StartPlay());
  // Spawned balls that are special right after their spawn (nothing triggers them: no shots).
  std::vector<size_t> special;
  ASSERT_TRUE(s().RunUntil([&] { return s().gm().spawnedBalls() >= 100; }, 200));
  for (size_t i = 0; i < spawns.size(); ++i)
    if (spawns[i].ball->ballConfig().specialBallType == K::Slime) special.push_back(i);
  ASSERT_EQ(special.size(), 10u);
  EXPECT_EQ(SpecialBallsCounter::Appeared(K::Slime), 10);

  // Group into runs: each begins right after a plain ball whose spawn found more than its share
  // spawned, and its balls are the next plain balls of that ball's track.
  int runs = 0;
  for (size_t k = 0; k < special.size();) {
    // The ball that began the run: the latest plain ball on the run's track before it.
    size_t first = special[k];
    size_t starter = first;
    do --starter; while (spawns[starter].track != spawns[first].track);
    ++runs;
    const float share = static_cast<float>(runs) / 4.0f;
    EXPECT_GT(static_cast<float>(spawns[starter].before) / 100.0f, share) << "run " << runs << " began too early";
    EXPECT_EQ(spawns[starter].ball->ballConfig().ballType, BallType::Common) << "the ball that begins a run stays plain";
    // The run: the following spawns on that track are special until the run ends.
    size_t j = first;
    while (k < special.size() && special[k] == j) {
      ++k;
      do ++j; while (j < spawns.size() && spawns[j].track != spawns[first].track);
    }
  }
  EXPECT_EQ(runs, 3);

  // The count is the level's: the next level starts from none.
  ASSERT_TRUE(LoadLevel(20, {{"controller", SpecialBallsSetup::SLIME_SPAWNER}, {"parts", 0}}));
  ASSERT_TRUE(s().RunUntil([] { return GameManager::currGameState() == GameState::LevelStarting; }));
  EXPECT_EQ(SpecialBallsCounter::Appeared(K::Slime), 0);
}

TEST_F(SpecialBallsSpawnerTest, RejectedParametersMakeNoSpecialBalls) {
  struct Case {
    int parts, totalCount;
    bool error;
  };
  // The level template refuses these; a controller given them by code says so and makes none.
  const Case cases[] = {{2, 11, true}, {3, 2, true}, {0, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.parts) + " runs of " + std::to_string(c.totalCount));
    sb.Restart();
    LogCapture logs;
    ASSERT_TRUE(LoadLevel(60, {{"controller", SpecialBallsSetup::SLIME_SPAWNER}}));
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* placement = holder->AddComponent<SpecialBallsPlacement>();
    placement->parts = c.parts;
    placement->totalCount = c.totalCount;
    platform::GameObject* o = platform::GameObject::Instantiate(SpecialBallsSetup::POTION_SPAWNER, {},
                                                                platform::Quat::Identity(), holder->transform());
    o->name = "BadPotions";
    holder->SetActive(true);
    EXPECT_EQ(logs.AnyLineContains("Invalid totalCount or parts param! on BadPotions"), c.error);
    ASSERT_TRUE(s().StartPlay());
    ASSERT_TRUE(s().RunUntil([&] { return s().gm().spawnedBalls() >= 60; }, 200));
    EXPECT_EQ(SpecialBallsCounter::Appeared(K::Potion), 0);
  }
}

TEST_F(SpecialBallsSpawnerTest, TheLevelTemplateRefusesRunsItCannotMake) {
  struct Case {
    const char* name;
    nlohmann::json entry;
    const char* message;  // part of the refusal
  };
  const Case cases[] = {
      {"an unknown controller", {{"controller", "NoSuchController"}}, "specialBalls[0].controller"},
      {"more balls than the runs hold", {{"controller", "SlimeSpawner"}, {"parts", 2}, {"totalCount", 11}},
       "'specialBalls[0].totalCount': 11 balls do not split into 2 runs"},
      {"fewer balls than runs", {{"controller", "SlimeSpawner"}, {"parts", 3}, {"totalCount", 2}},
       "specialBalls[0].totalCount"},
      {"too many runs", {{"controller", "SlimeSpawner"}, {"parts", 21}}, "specialBalls[0].parts"},
      {"a misspelt field", {{"controller", "SlimeSpawner"}, {"part", 2}}, "specialBalls[0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(LoadLevel(60, c.entry, 2, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST_F(SpecialBallsSpawnerTest, ALevelIsWonOnlyOnceItsSpecialBallsHaveGone) {
  struct Case {
    K kind;
    bool goesWhenTriggered;  // a gum ball and a full flask leave the chain; the others turn plain
  };
  const Case cases[] = {{K::BubbleGum, true}, {K::Potion, true}, {K::Slime, false}, {K::DarkEnergy, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SpecialBallTypeName(c.kind));
    sb.Restart();
    sb.bonus->PlayEmpty();
    Ball* b = sb.Lay({{BallColor::Green, c.kind}}, 10).front();
    SpecialBall* special = SpecialBallScenario::SpecialOf(b);
    ASSERT_NE(special, nullptr);
    if (c.kind == K::Potion) {
      auto* potion = dynamic_cast<PotionBall*>(special);
      while (!potion->canBeDestroyedByHit()) b->TriggerSpecialBall(true, BallColor::Red);
    }
    s().RunSeconds(1);
    EXPECT_EQ(GameManager::currGameState(), GameState::InGame) << "every ball spawned, but a special ball is left";
    b->TriggerSpecialBall(true, BallColor::Red);  // a bomb's hit
    if (c.goesWhenTriggered) {
      EXPECT_TRUE(s().RunUntil([] { return GameManager::currGameState() == GameState::LevelComplete; }, 10));
    } else {
      EXPECT_EQ(b->ballConfig().ballType, BallType::Common);
      s().RunSeconds(1);
      EXPECT_EQ(GameManager::currGameState(), GameState::InGame) << "the plain ball it became is still to go";
    }
  }
}

TEST_F(SpecialBallsSpawnerTest, SpecialBallsGoBackToThePoolWhenTheLevelIsReset) {
  sb.bonus->PlayEmpty();
  const char* templates[] = {SpecialBallsSetup::SLIME_BALL, SpecialBallsSetup::DARK_ENERGY_BALL,
                             SpecialBallsSetup::BUBBLE_GUM_BALL, SpecialBallsSetup::POTION_BALL};
  std::vector<Ball*> balls = sb.Lay({{BallColor::Red, K::Slime}, {BallColor::Green, K::DarkEnergy},
                                     {BallColor::Blue, K::BubbleGum}, {BallColor::Yellow, K::Potion},
                                     {BallColor::Red, K::Slime}, {BallColor::Green}});
  std::vector<int> spare;
  for (const char* t : templates) spare.push_back(Pool::PoolManager::SpareCount(t));
  const int lookSpares = Pool::PoolManager::SpareCount("BonusTestLook_Red");
  std::vector<SpecialBall*> specials;
  for (Ball* b : balls)
    if (SpecialBall* special = SpecialBallScenario::SpecialOf(b)) specials.push_back(special);
  ASSERT_EQ(specials.size(), 5u);

  s().gm().ResetVariables();
  EXPECT_EQ(Pool::PoolManager::SpareCount(SpecialBallsSetup::SLIME_BALL), spare[0] + 2);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(Pool::PoolManager::SpareCount(templates[i]), spare[i] + 1) << templates[i];
  for (SpecialBall* special : specials) {
    EXPECT_FALSE(special->IsAlive());
    EXPECT_FALSE(special->gameObject()->activeSelf());
    EXPECT_TRUE(special->specialBallController() == nullptr);
  }
  EXPECT_GE(Pool::PoolManager::SpareCount("BonusTestLook_Red"), lookSpares + 2)
      << "the plain looks inside the slime balls and the balls' own looks are back";
  for (Ball* b : balls) EXPECT_EQ(b->specialBallLink, nullptr);
  for (SpecialBallsSpawner* c : {sb.ControllerOf(K::Slime), sb.ControllerOf(K::Potion)})
    EXPECT_TRUE(c->spawnedballs.empty());
}

}  // namespace
}  // namespace quorb::testing
