// Spawning: final balls on one and two tracks, the colour modes, per-track colours, and the
// level's colour choice across replays.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

// Tests load a level from small JSON records, let it spawn until the counter reaches the level's
// count, and then read the chains. Colours are drawn at random per level, so they are compared by
// their place in selectedColors, not by name.
class GameManagerSpawningTest : public PlayFieldTest {
 protected:
  // The count includes final balls: a level of 10 on one track is nine common balls and one final
  // ball.
  bool AllSpawned() { return gm().spawnedBalls() >= gm().levelBallsCount(); }
  // A colour that is not in the list yields the list's size, so a check for a smaller index also
  // fails for foreign colours.
  int IndexInSelected(BallColor c) {
    const auto& sel = gm().selectedColors;
    return static_cast<int>(std::find(sel.begin(), sel.end(), c) - sel.begin());
  }
};

TEST_F(GameManagerSpawningTest, OneTrackSpawnsNineCommonBallsThenOneFinalAndReportsProgress) {
  std::vector<float> progress;
  int spawnedEvents = 0;
  auto p = GameManager::LevelProgressUpdated.Subscribe([&](float v) { progress.push_back(v); });
  auto b = GameManager::BallSpawned.Subscribe([&](Ball*) { ++spawnedEvents; });
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(1)));
  // Anything reported while loading is dropped, so that the list holds one value per spawn. The
  // final ball counts here too: ten values from 0.1 to 1.0, against nine BallSpawned events.
  progress.clear();
  ASSERT_TRUE(s.StartPlay());
  ASSERT_TRUE(s.RunUntil([&] { return AllSpawned(); }, 5));
  s.RunFrames(1);

  const auto& chain = s.chain(0);
  ASSERT_EQ(chain.size(), 10u);
  for (size_t i = 0; i + 1 < chain.size(); ++i) EXPECT_EQ(chain[i]->ballConfig().ballType, BallType::Common);
  EXPECT_EQ(chain.back()->ballConfig().ballType, BallType::Final);
  EXPECT_TRUE(s.track(0).ballsLineEndObject);
  EXPECT_EQ(spawnedEvents, 9) << "no event for the final ball";
  ASSERT_EQ(progress.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(progress[static_cast<size_t>(i)], (i + 1) / 10.0f);
  for (size_t i = 1; i < chain.size(); ++i)
    EXPECT_NEAR(chain[i - 1]->position() - chain[i]->position(), s.size(), 1e-4) << "each spawn waits for room";
}

// Each chain must end with a final ball and both together must hold two, which leaves exactly one
// per track. How the ten balls are divided between the tracks is left open; only their sum is
// checked.
TEST_F(GameManagerSpawningTest, TwoTracksEachEndWithExactlyOneFinalBall) {
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(2)));
  ASSERT_TRUE(s.StartPlay());
  ASSERT_TRUE(s.RunUntil([&] { return AllSpawned(); }, 5));
  int finals = 0;
  for (int t = 0; t < 2; ++t) {
    ASSERT_FALSE(s.chain(t).empty());
    EXPECT_EQ(s.chain(t).back()->ballConfig().ballType, BallType::Final) << "track " << t;
    for (Ball* ball : s.chain(t)) finals += ball->ballConfig().ballType == BallType::Final;
  }
  EXPECT_EQ(finals, 2);
  EXPECT_EQ(s.chain(0).size() + s.chain(1).size(), 10u);
}

// Both sequences fit a draw counter n that starts at 1. Sequence gives n mod 3, hence 1, 2, 0.
// Pattern gives (n / 3) mod 3, so its first run has two entries (n = 1, 2) and the later ones
// three.
TEST_F(GameManagerSpawningTest, ColourModesGiveTheirIndexSequences) {
  struct Case {
    const char* mode;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {"Sequence", {1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}},
      {"Pattern", {0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A fresh field per mode (the old one goes first: one play field at a time).
    scenario.reset();
    scenario = std::make_unique<PlayFieldScenario>();
    PlayFieldScenario& f = *scenario;
    const std::string record = std::string(R"({"ballCount": 12, "colors": 3, "genMode": ")") + c.mode + "\"}";
    ASSERT_TRUE(f.Load(record, f.StraightTracks(1)));
    ASSERT_TRUE(f.StartPlay());
    ASSERT_TRUE(f.RunUntil([&] { return f.gm().spawnedBalls() >= 12; }, 5));
    std::vector<int> got;
    // Colors lists the chain from its head, and the ball spawned first is furthest ahead, so this
    // is also the order of the draws.
    for (BallColor color : f.Colors(0)) {
      const auto& sel = f.gm().selectedColors;
      got.push_back(static_cast<int>(std::find(sel.begin(), sel.end(), color) - sel.begin()));
    }
    got.pop_back();  // the final ball's colour is drawn too, but it is the 12th draw
    EXPECT_EQ(got, c.indices);
  }
}

TEST_F(GameManagerSpawningTest, ATrackWithItsOwnColoursSpawnsOnlyThoseTheOtherTheLevelsColours) {
  // Two tracks; only the first names its own single colour.
  nlohmann::json t = nlohmann::json::parse(s.StraightTracks(2));
  t["tracks"][0]["colors"] = {"Magenta"};
  ASSERT_TRUE(s.Load(R"({"ballCount": 30, "colors": 2})", t.dump()));
  ASSERT_TRUE(s.StartPlay());
  ASSERT_TRUE(s.RunUntil([&] { return AllSpawned(); }, 8));
  // The final ball is part of this list as well, so it too must take its colour from the track's
  // own list.
  for (BallColor c : s.Colors(0)) EXPECT_EQ(c, BallColor::Magenta);
  for (BallColor c : s.Colors(1)) EXPECT_LT(IndexInSelected(c), 2) << "track 1 draws from the level's colours";
  // Only a track that names its own colours gets an entry; track 1 falls back to the level's.
  ASSERT_EQ(gm().splinesSettings().size(), 1u);
}

TEST_F(GameManagerSpawningTest, ReplayKeepsTheChosenColoursAnotherLevelChoosesAfresh) {
  const std::string track = s.StraightTracks(1);
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", track, 1));
  const std::vector<BallColor> first = gm().selectedColors;
  ASSERT_EQ(first.size(), 3u);
  // A fresh draw could match the first one by chance, so the reload is repeated. The comparison
  // covers the order of the colours as well as the set.
  for (int replay = 0; replay < 3; ++replay) {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", track, 1));
    EXPECT_EQ(gm().selectedColors, first);
  }
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 2})", track, 2));
  EXPECT_EQ(gm().selectedColors.size(), 2u);
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", track, 1));
  // Only the number is checked, since a new draw may well choose the same three colours again.
  EXPECT_EQ(gm().selectedColors.size(), 3u) << "level 1 after level 2 is not a replay";
}

TEST_F(GameManagerSpawningTest, TheColourDrawGivesDistinctColoursInRandomOrder) {
  for (int count = 1; count <= 5; ++count) {
    const auto colors = GameManager::GetRandomColorsListByCount(count);
    ASSERT_EQ(colors.size(), static_cast<size_t>(count));
    // A sorted copy puts equal colours side by side, where adjacent_find would report them.
    std::vector<BallColor> sorted = colors;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  }
  EXPECT_EQ(GameManager::GetRandomColorsListByCount(7).size(), 5u) << "five colours are all there are";
}

TEST_F(GameManagerSpawningTest, TheShooterDrawsFromTheLevelsColoursThenFromTheColoursLeft) {
  ASSERT_TRUE(s.Load(R"({"ballCount": 6, "colors": 4})", s.StraightTracks(1)));
  ASSERT_TRUE(s.StartPlay());
  s.RunFrames(1);
  EXPECT_EQ(s.shooterColors, gm().selectedColors) << "balls remain to be spawned";
  ASSERT_TRUE(s.RunUntil([&] { return AllSpawned(); }, 5));
  // Collects each colour once, in the order of its first common ball from the head.
  // availableColors must match in that order, and the final ball's colour does not count.
  std::vector<BallColor> onTrack;
  for (Ball* b : s.chain(0))
    if (b->ballConfig().ballType == BallType::Common &&
        std::find(onTrack.begin(), onTrack.end(), b->ballConfig().ballColor) == onTrack.end())
      onTrack.push_back(b->ballConfig().ballColor);
  EXPECT_EQ(gm().availableColors, onTrack);
  EXPECT_EQ(s.shooterColors, gm().availableColors);

  // A ball re-coloured outside the level's colours counts as present.
  const BallColor outside = [&] {
    // The level uses four of the five colours, so the loop finds the one left over; the return
    // after it is there only to give every path a value.
    for (BallColor c : BALL_COLORS)
      if (std::find(gm().selectedColors.begin(), gm().selectedColors.end(), c) == gm().selectedColors.end()) return c;
    return BallColor::Red;
  }();
  Ball* first = s.chain(0).front();
  first->colorChanged = true;
  first->SetNewConfig(BallConfig{BallType::Common, outside}, true);
  // No frame runs after SetNewConfig, so the list must be brought up to date within that call.
  EXPECT_NE(std::find(gm().availableColors.begin(), gm().availableColors.end(), outside), gm().availableColors.end());
}

}  // namespace
}  // namespace quorb::testing
