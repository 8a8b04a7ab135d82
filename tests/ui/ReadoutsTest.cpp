// The HUD's smaller read-outs on their own: the score counting up on a text mesh, the clock of a
// running time pause, the colour bomb's picture following the level's first colour, and the
// level number's punch when it rises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/GameSceneLoader.h"
#include "localization/LocalazableUIText.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreManager.h"
#include "scoring/ScoringSetup.h"
#include "support/PlayFieldScenario.h"
#include "ui/TimedBonusShower.h"
#include "ui/UISwitchColorBombSprite.h"
#include "ui/UiLevelText.h"
#include "ui/UiScoreShowerTextMesh.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

// These tests put one HUD read-out at a time on an object inside a running play field and watch it
// follow the game. A test changes the score, the time pause, the chosen colours or the level,
// usually lets some frames pass, and then reads the text, fill, picture or tween that resulted.
// The fixture builds the score manager into the scenario's active scene, so the scenario member
// has to be declared before it. Where a component acts on activation, its object is made inactive,
// wired up and only then switched on.
class ReadoutsTest : public ::testing::Test {
 protected:
  PlayFieldScenario s;
  ScoreManager* scores = ScoringSetup::Build(s.engine.ActiveScene());

  // The text mesh goes on first and the object stays inactive until both components are there, so
  // the shower finds its mesh when it is activated.
  UiScoreShowerTextMesh* ScoreMesh() {
    GameObject* o = GameObject::Create("ScoreMesh");
    o->SetActive(false);
    o->AddComponent<platform::TextMesh>();
    auto* shower = o->AddComponent<UiScoreShowerTextMesh>();
    o->SetActive(true);
    return shower;
  }
  static const std::string& Shown(const UiScoreShowerTextMesh* m) {
    return m->gameObject()->GetComponent<platform::TextMesh>()->text;
  }
};

TEST_F(ReadoutsTest, TheScoreCountsUpWithinHalfASecondAndRestartsFromWhereItStood) {
  UiScoreShowerTextMesh* mesh = ScoreMesh();
  EXPECT_EQ(Shown(mesh), "0");
  scores->SetLevelScores(1000);
  // A quarter of a second is half of the counting time, so the value must lie strictly between 0
  // and 1000 here.
  s.RunSeconds(0.25f);
  const int halfway = mesh->currScore();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1000) << "still counting";
  scores->SetLevelScores(12345);
  EXPECT_EQ(mesh->currScore(), halfway) << "a new score counts on from the value reached";
  // The second count gets its own half second, from the halfway value to 12345, however much
  // longer that distance is.
  s.RunSeconds(0.5f);
  EXPECT_EQ(mesh->currScore(), 12345);
  EXPECT_EQ(Shown(mesh), "12,345");

  // No frame runs between the new score and the check below, so the text has to be written during
  // the SetLevelScores call itself.
  mesh->gameObject()->SetActive(false);
  scores->SetLevelScores(2000000);
  EXPECT_EQ(Shown(mesh), "2,000,000") << "a hidden counter shows the score at once";
}

TEST_F(ReadoutsTest, ALoadedLevelShowsNoScoreAndCountsDownFromTheLastOne) {
  UiScoreShowerTextMesh* mesh = ScoreMesh();
  scores->SetLevelScores(900);
  // Longer than the half-second count, so 900 has been reached before the level is loaded.
  s.RunSeconds(0.6f);
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
  // Read before the reset below, so the target of 0 has to come from the load and not from
  // SetLevelScores.
  EXPECT_EQ(mesh->targetScore(), 0);
  scores->SetLevelScores(0);  // the score keeper's own reset
  s.RunSeconds(0.6f);
  EXPECT_EQ(mesh->currScore(), 0);
  EXPECT_EQ(Shown(mesh), "0");
}

TEST_F(ReadoutsTest, TheTimePauseClockEmptiesAndHidesItsIconAtTheEnd) {
  ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
  ASSERT_TRUE(s.StartPlay());
  GameObject* o = GameObject::Create("Clock");
  o->SetActive(false);
  auto* image = o->AddComponent<platform::Image>();
  GameObject* icon = GameObject::Create("Icon");
  auto* clock = o->AddComponent<TimedBonusShower>();
  clock->image = image;
  clock->icon = icon;
  o->SetActive(true);
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_FALSE(icon->activeSelf()) << "nothing runs";
  // With a pause of 5 seconds, 2.5 seconds leave a fill of 0.5; the tolerance of 0.02 stands for
  // 0.1 seconds of the pause. The further 3.6 seconds bring the total to 6.1, past its end.
  s.gm().StartTimedSpeedChange(5, 0);
  s.RunSeconds(2.5f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
  EXPECT_TRUE(icon->activeSelf());
  s.RunSeconds(3.6f);
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(ReadoutsTest, TheColourBombPictureIsThatOfTheLevelsFirstColour) {
  GameObject* o = GameObject::Create("ColourBomb");
  auto* image = o->AddComponent<platform::Image>();
  auto* sw = o->AddComponent<UISwitchColorBombSprite>();
  sw->targetSprite = image;
  sw->sprites = {{BallColor::Red, "red.png"}, {BallColor::Blue, "blue.png"}};
  // Blue comes first although its picture is second in the list, so the picture must be found by
  // colour and not by position. Green as the second colour shows that only the first one counts.
  for (BallColor first : {BallColor::Blue, BallColor::Red}) {
    s.gm().selectedColors = {first, BallColor::Green};
    s.RunFrames(1);
    EXPECT_EQ(image->sprite, first == BallColor::Blue ? "blue.png" : "red.png");
  }
  // The loop ended on Red, so red.png is the picture that has to survive a colour missing from the
  // list.
  s.gm().selectedColors = {BallColor::Green};
  s.RunFrames(1);
  EXPECT_EQ(image->sprite, "red.png") << "a colour without a picture leaves the last one";
}

TEST_F(ReadoutsTest, TheLevelNumberPunchesOnlyWhenItRises) {
  GameObject* o = GameObject::Create("LevelText");
  o->SetActive(false);
  o->AddComponent<platform::Text>();
  auto* key = o->AddComponent<LocalazableUIText>();
  key->key = "level_number";
  auto* level = o->AddComponent<UiLevelText>();
  level->useAnimation = true;
  level->animationObj = o->transform();
  // With no offset the text's argument is the level number itself, so level 3 gives "3".
  level->offset = 0;
  // The rows depend on their order, because one component lives through all four and remembers the
  // last level shown: first showing, same number, a rise from 2 to 3, a fall to 1. The last row
  // also needs the punch of the third to be over.
  const struct {
    int number;
    bool punch;
  } shows[] = {{2, false}, {2, false}, {3, true}, {1, false}};
  for (const auto& show : shows) {
    SCOPED_TRACE(show.number);
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(1), show.number));
    o->SetActive(true);
    EXPECT_EQ(level->lastLevel(), show.number);
    EXPECT_EQ(key->currArgs, std::vector<std::string>{std::to_string(show.number)});
    EXPECT_EQ(platform::Tween::IsTweening(o->transform()), show.punch) << "the first showing never punches";
    o->SetActive(false);
  }
}

}  // namespace
}  // namespace quorb::testing
