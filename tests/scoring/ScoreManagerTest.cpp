// Score and stars: points by removal size, combo and final ball; the floating labels and the
// combo caption; the star divisor and thresholds; what resets the score; labels back in the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Announcer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "scoring/OnBallScores.h"
#include "scoring/ScoreManager.h"
#include "scoring/ScoringSetup.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::Vec3;

// A label as the player sees it.
struct Shown {
  std::string text;
  Vec3 at;
  // Position and scale come from the label's root object, the angle from the text mesh below it.
  float scale;
  float zAngle;
};

class ScoreManagerTest : public PlayFieldTest {
 protected:
  // Built by SetUp into the active scene and only pointed to here.
  ScoreManager* score = nullptr;
  std::vector<int> scoreEvents;
  std::vector<float> progressEvents;
  // Declared after the two vectors, so they are destroyed before them: the callbacks write into
  // those vectors through this.
  platform::Subscription scoreSub, progressSub;

  void SetUp() override {
    // The templates are registered before the scoring objects are built; the label template among
    // them is the one Spares counts in the pool.
    ScoringSetup::RegisterTemplates(s.engine.templates());
    score = ScoringSetup::Build(s.engine.ActiveScene());
    scoreSub = ScoreManager::levelScoresUpdated.Subscribe([this](int v) { scoreEvents.push_back(v); });
    progressSub = ScoreManager::onStarsProgressUpdated.Subscribe([this](float v) { progressEvents.push_back(v); });
  }

  // One track of `balls` balls and `colors` colours, in play.
  void Level(int balls = 10, int colors = 3) {
    // The level record is put together as JSON text, for example {"ballCount": 10, "colors": 3}
    // with the defaults.
    const std::string record =
        R"({"ballCount": )" + std::to_string(balls) + R"(, "colors": )" + std::to_string(colors) + "}";
    // A failed assertion leaves this helper but not the test that called it, so the test goes on
    // and may report further failures of its own.
    ASSERT_TRUE(s.Load(record, s.StraightTracks(1, 60)));
    ASSERT_TRUE(s.StartPlay());
  }

  // Announces a removal without any balls on the track, so a test can pick sizes and combos that
  // would be hard to reach by shooting. The balls lie in a row along x, starting at first.
  static void Destroyed(int count, int combo, bool finalBall, Vec3 first = {0, 0, 0}) {
    std::vector<Vec3> at;
    std::vector<BallConfig> configs;
    for (int i = 0; i < count; ++i) {
      // The balls are 0.6 apart: three of them from x = -2 stand at -2, -1.4 and -0.8.
      at.push_back(first + Vec3{0.6f * static_cast<float>(i), 0, 0});
      // With finalBall set, the whole row is made of final balls, not just its last one.
      configs.push_back({finalBall ? BallType::Final : BallType::Common, BallColor::Red});
    }
    Announcer::BallsLineDestroyed(at, configs, combo, finalBall);
  }

  // Reads the labels off the text meshes themselves. A label in the pool has its text emptied, so
  // empty text is what tells a spare from one in use.
  static std::vector<Shown> Labels() {
    std::vector<Shown> out;
    for (platform::TextMesh* mesh : platform::TextMesh::all()) {
      if (mesh->text.empty()) continue;
      platform::Transform* root = mesh->transform()->parent();
      out.push_back({mesh->text, root->position(), root->localScale().x, mesh->transform()->localEulerAngles().z});
    }
    return out;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Shown& l : Labels()) texts.push_back(l.text);
    // Sorted so that comparisons don't depend on the order in which the meshes are listed; callers
    // sort what they expect too.
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // Labels handed out lower this number and returned ones raise it, so tests compare it with a
  // value taken beforehand.
  static int Spares() { return Pool::PoolManager::SpareCount(ScoringSetup::SCORE_TEXT_TEMPLATE); }
};

// [SECTION] Points of one removal

TEST_F(ScoreManagerTest, ARemovalEarnsItsPointsOnEveryBallAndACaptionWhenChained) {
  struct Case {
    const char* name;
    int balls, combo;
    bool finalBall;
    int earned;
    const char* eachLabel;
    bool caption;
  };
  // Points per ball are a base times the combo. The base is 100 for up to three balls and 10 more
  // for each further one: five balls give 120, at combo 2 that is 240 each and 1200 together;
  // twelve give 190, at combo 11 that is 2,090 each. A final ball has a base of 1000 whatever the
  // length, so four at combo 3 earn 4 times 3,000. The caption needs a combo above 1 and no final
  // ball.
  const Case cases[] = {
      {"three at combo 1", 3, 1, false, 300, "100", false},
      {"one or two balls earn what three do", 2, 1, false, 200, "100", false},
      {"five at combo 2", 5, 2, false, 1200, "240", true},
      {"two at combo 2", 2, 2, false, 400, "200", true},
      {"twelve at combo 11", 12, 11, false, 12 * 2090, "2,090", true},
      {"a final ball", 1, 1, true, 1000, "1,000", false},
      {"a final ball at combo 3, however long, has no caption", 4, 3, true, 12000, "3,000", false},
      {"a final ball at combo 12", 1, 12, true, 12000, "12,000", false},
  };
  Level();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case's labels go back to the pool; coming from a pause, the score is not reset.
    Announcer::StateChanged(GameState::Pause, GameState::Menu);
    ASSERT_TRUE(Labels().empty());
    // Starting from 500 rather than 0 shows that a removal adds to the score instead of replacing
    // it.
    score->SetLevelScores(500);
    // Setting the score raised an event of its own, which must not be counted with the removal's.
    scoreEvents.clear();
    Destroyed(c.balls, c.combo, c.finalBall, {-2, 1, 0});

    EXPECT_EQ(score->levelScores(), 500 + c.earned);
    // The event carries the new total, not the points just earned.
    EXPECT_EQ(scoreEvents, std::vector<int>{500 + c.earned}) << "one event per removal";
    // One label per ball with that ball's own share, so the labels add up to the points earned.
    std::vector<std::string> expected(static_cast<size_t>(c.balls), c.eachLabel);
    const std::string caption = "combo x" + std::to_string(c.combo);
    if (c.caption) expected.push_back(caption);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Texts(), expected);
    for (const Shown& l : Labels()) {
      // Combo 1 gives a scale of 1.1 and combo 11 gives 2.1; the caption grows by the same rule as
      // the points.
      EXPECT_FLOAT_EQ(l.scale, 1 + 0.1f * static_cast<float>(c.combo)) << l.text;
      if (l.text == caption) {
        // Over the middle of the removed balls, raised and brought forward.
        const float middleX = -2 + 0.3f * static_cast<float>(c.balls - 1);
        EXPECT_NEAR(l.at.x, middleX, 1e-4f);
        // The balls lie at y = 1 and z = 0, so the caption is one unit higher and one unit nearer.
        // No frame has run since the removal, so no rise is mixed in.
        EXPECT_NEAR(l.at.y, 2, 1e-4f);
        EXPECT_NEAR(l.at.z, -1, 1e-4f);
        // Angles above 180 are turned into negative ones, so 350 becomes a lean of -10.
        const float lean = l.zAngle > 180 ? l.zAngle - 360 : l.zAngle;
        EXPECT_GE(lean, -15.01f);
        // The lean varies, so only its range is checked: -15 is allowed, with a little room for
        // rounding, while 15 itself is not.
        EXPECT_LT(lean, 14.99f);
      } else {
        EXPECT_NEAR(l.zAngle, 30, 1e-3f);
      }
    }
  }
}

// The same scoring reached through a real shot instead of an announced removal: the positions the
// game reports are recorded and compared with where the labels hang.
TEST_F(ScoreManagerTest, ARealMatchScoresItsThreeBallsWhereTheyWere) {
  Level();
  s.ClearChains();
  s.Freeze();
  gm().SetLevelBallsCount(gm().spawnedBalls() + 100);
  std::vector<Vec3> removedAt;
  platform::Subscription removal = GameManager::ballsLineDestroyed.Subscribe(
      [&removedAt](std::span<const Vec3> at, std::span<const BallConfig>, int, bool) {
        // The span is only a view of the caller's balls, so the positions are copied out while the
        // event runs.
        removedAt.assign(at.begin(), at.end());
      });
  // Two reds between blues: the red shot joins them to make exactly three, and the blues are left
  // with no match of their own.
  s.PlaceChain(0, {BallColor::Blue, BallColor::Red, BallColor::Red, BallColor::Blue}, 20);
  s.Shoot(0, BallColor::Red, 19.3f);
  // The removal comes only after the shot ball has been placed in the chain, so the test waits for
  // that, within a limit.
  ASSERT_TRUE(s.RunUntil([&] { return !s.track(0).placingBall; }, 3));

  EXPECT_EQ(score->levelScores(), 300);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"100", "100", "100"}));
  // Each label rises straight up from where a removed ball stood.
  ASSERT_EQ(removedAt.size(), 3u);
  // Frames have passed since the removal, so the height is only bounded: from the ball's own up to
  // less than RISE_HEIGHT above it. Sideways and in depth the label must not have moved.
  for (const Shown& l : Labels()) {
    const bool overABall = std::any_of(removedAt.begin(), removedAt.end(), [&l](Vec3 ball) {
      return std::abs(l.at.x - ball.x) < 1e-4f && std::abs(l.at.z - ball.z) < 1e-4f && l.at.y >= ball.y - 1e-4f &&
             l.at.y < ball.y + OnBallScores::RISE_HEIGHT;
    });
    EXPECT_TRUE(overABall) << l.at.x << " " << l.at.y;
  }
}

TEST_F(ScoreManagerTest, FlatAmountsAddToTheScore) {
  Level();
  score->AddScores(500);
  score->AddScores(250);
  EXPECT_EQ(score->levelScores(), 750);
  // The event tells the total of 750, not the 250 just added.
  EXPECT_EQ(scoreEvents.back(), 750);
  EXPECT_TRUE(Labels().empty()) << "flat amounts show no label";
}

// [SECTION] Events

TEST_F(ScoreManagerTest, TheScoreAlwaysTellsItsChangeAndTheProgressOnlyARealOne) {
  // The second call changes nothing and still raises an event, whereas progress stays silent when
  // set to the value it already has; it starts at 0, so even the first 0 below raises none.
  score->SetLevelScores(0);
  score->SetLevelScores(0);
  EXPECT_EQ(scoreEvents, (std::vector<int>{0, 0}));
  score->SetStarsProgress(0);
  EXPECT_TRUE(progressEvents.empty());
  score->SetStarsProgress(0.5f);
  score->SetStarsProgress(0.5f);
  EXPECT_EQ(progressEvents, std::vector<float>{0.5f});
}

// [SECTION] Stars

TEST_F(ScoreManagerTest, StarCountThresholds) {
  struct Case {
    const char* name;
    float progress;
    int stars;
  };
  // Three stars need exactly 1, two need 0.8 and one needs 0.35. The neighbouring floats pin the
  // edges: 0.8f is slightly above 0.8 and counts, while 0.35f is slightly below 0.35 and does not.
  // Comparing in another precision or with a strict sign could shift these rows.
  const Case cases[] = {
      {"full progress", 1.0f, 3},
      {"0.99", 0.99f, 2},
      {"exactly the single-precision 0.8", 0.8f, 2},
      {"just below 0.8", 0.79999995f, 1},
      {"the float nearest 0.35 lies below it", 0.35f, 0},
      {"the next float up", 0.35000002f, 1},
      {"nothing", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    score->SetStarsProgress(c.progress);
    EXPECT_EQ(score->GetStarsCountFromTotalBalls(), c.stars);
    // Back to nothing, so each case starts from the same progress.
    score->SetStarsProgress(0);
  }
}

// Checks the divisor from both sides: one point short must stay below full progress, and the exact
// score must reach it.
TEST_F(ScoreManagerTest, FullProgressNeedsTheReferenceScoreTimesTheColourFactorAndTheLevelMultiplier) {
  struct Case {
    const char* name;
    int colors;
    float factor;
  };
  const Case cases[] = {
      {"one colour: factor 1", 1, 1},
      {"three colours", 3, 2},
      {"two colours", 2, 2},
      {"four colours", 4, 1.8f},
      {"five colours: factor 1", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level(10, c.colors);
    // The levels share one score manager, so progress left full by the case before is cleared
    // first.
    score->SetStarsProgress(0);
    score->SetStarsScoresMultiplier(1.5f);
    ASSERT_EQ(gm().totalBallsWithAdd(), 10);
    // Nine plain balls and the final ball of the one track.
    const float full = c.factor * 1900 * 1.5f;
    score->SetLevelScores(static_cast<int>(full) - 1);
    EXPECT_LT(score->GetStarsProgressByScore(), 1.0f);
    score->SetLevelScores(static_cast<int>(full));
    EXPECT_EQ(score->GetStarsProgressByScore(), 1.0f);
    // No frame has run since the score was set, so the star count already rests on the progress
    // just worked out.
    EXPECT_EQ(score->GetStarsCountFromTotalBalls(), 3);
  }
}

TEST_F(ScoreManagerTest, ProgressNeverFallsDuringALevelAndFollowsTheScoreEveryFrame) {
  Level(10, 1);  // full progress at 1900 points
  score->SetLevelScores(950);
  // Setting the score alone doesn't move the progress; the next frame picks it up, here as 950 /
  // 1900 = 0.5.
  s.RunFrames(1);
  EXPECT_FLOAT_EQ(score->starsProgress(), 0.5f);
  score->SetLevelScores(100);
  s.RunFrames(1);
  EXPECT_FLOAT_EQ(score->starsProgress(), 0.5f) << "a lower score leaves the progress where it was";

  // Points added on the level-complete screen still count.
  GameManager::SetCurrGameState(GameState::LevelComplete);
  // 100 + 1800 gives the full 1900. The change to LevelComplete must have kept the 100, or the sum
  // would fall short.
  score->AddScores(1800);
  s.RunFrames(1);
  EXPECT_FLOAT_EQ(score->starsProgress(), 1.0f);
  // The frame with the lower score raised no event, since the progress it left standing hadn't
  // changed.
  EXPECT_EQ(progressEvents, (std::vector<float>{0.5f, 1.0f}));
}

// [SECTION] Reset by state

TEST_F(ScoreManagerTest, WhichStateChangesStartTheScoreAgain) {
  struct Case {
    GameState previous, next;
    bool kept;
  };
  // The pair decides, not the new state alone: InGame keeps the score when coming from Pause but
  // clears it from LevelStarting, and Menu keeps it from Pause but clears it from LevelComplete.
  const Case cases[] = {
      {GameState::Pause, GameState::InGame, true},         {GameState::LevelStarting, GameState::InGame, false},
      {GameState::InGame, GameState::Pause, true},         {GameState::InGame, GameState::LevelComplete, true},
      {GameState::Menu, GameState::Loading, true},         {GameState::InGame, GameState::LevelEnding, false},
      {GameState::LevelEnding, GameState::GameOver, false}, {GameState::LevelComplete, GameState::Menu, false},
      {GameState::Loading, GameState::LevelStarting, false}, {GameState::Pause, GameState::Menu, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameStateName(c.previous)) + " to " + std::string(GameStateName(c.next)));
    score->SetLevelScores(1234);
    score->SetStarsProgress(0.4f);
    Announcer::StateChanged(c.previous, c.next);
    EXPECT_EQ(score->levelScores(), c.kept ? 1234 : 0);
    // Compared exactly: a kept progress is left untouched and not worked out again from the score.
    EXPECT_EQ(score->starsProgress(), c.kept ? 0.4f : 0.0f);
  }
}

// [SECTION] Labels

TEST_F(ScoreManagerTest, ALabelRisesFadesAndGoesBackToThePool) {
  Level();
  const int spares = Spares();
  Destroyed(1, 1, false, {1, 2, 0});
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Spares(), spares - 1);
  // Held by pointer, because Labels() no longer lists the mesh once its text has been emptied.
  platform::TextMesh* mesh = platform::TextMesh::all().back();
  const float life = ScoringSetup::SCORE_TEXT_WAIT_BEFORE_FADE + ScoringSetup::SCORE_TEXT_FADE_TIME;

  s.RunSeconds(ScoringSetup::SCORE_TEXT_WAIT_BEFORE_FADE - 0.1f);
  EXPECT_EQ(mesh->color.a, 1.0f) << "opaque until the fade begins";
  // The first run stopped 0.1 s before the fade, so this one brings the total to exactly the
  // label's life, the wait plus the fade.
  s.RunSeconds(life - ScoringSetup::SCORE_TEXT_WAIT_BEFORE_FADE + 0.1f);
  EXPECT_EQ(mesh->color.a, 0.0f);
  // The label started at y = 2, so by the end of its fade it has risen the full height.
  EXPECT_NEAR(mesh->transform()->parent()->position().y, 2 + OnBallScores::RISE_HEIGHT, 1e-3f);

  // Brings the total to 0.05 s past the moment of pooling. The label has been invisible since the
  // fade ended and is given back only now.
  s.RunSeconds(ScoringSetup::SCORE_TEXT_POOLED_AFTER - life + 0.05f);
  EXPECT_EQ(Spares(), spares);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(ScoreManagerTest, LabelsGoBackWhenALevelStartsAndCarryNothingOfTheirLastUse) {
  Level();
  const int spares = Spares();
  // All spares but the last one out, so that the next labels handed out are used ones.
  Destroyed(spares - 1, 1, false, {0, 0, 0});
  s.RunSeconds(0.7f);  // risen and half faded
  // Comes in mid-fade, so the labels are called back early instead of running out their time.
  Announcer::StateChanged(GameState::Loading, GameState::LevelStarting);
  EXPECT_EQ(Spares(), spares);
  for (platform::TextMesh* mesh : platform::TextMesh::all()) EXPECT_TRUE(mesh->text.empty());

  // The same labels, handed out again, start opaque where they are put and rise from there.
  Destroyed(4, 1, false, {0, -5, 0});
  s.RunFrames(1);
  const std::vector<Shown> shown = Labels();
  ASSERT_EQ(shown.size(), 4u);
  for (const Shown& l : shown) {
    // One frame of rising is allowed for. A leftover from the earlier use would put the label back
    // near y = 0, where it was first shown.
    EXPECT_NEAR(l.at.y, -5, 0.1f) << "no earlier rise carries the label off";
    EXPECT_FLOAT_EQ(l.scale, 1.1f);
  }
  for (platform::TextMesh* mesh : platform::TextMesh::all()) {
    if (!mesh->text.empty()) {
      // These labels were half transparent when they were called back, so the alpha has to be set
      // afresh on each use.
      EXPECT_EQ(mesh->color.a, 1.0f);
    }
  }
}

}  // namespace
}  // namespace quorb::testing
