// Special balls on a chain laid out by hand: what a match beside each kind does, what each bonus
// does to it, a gap closing over two of a kind, two kinds side by side, the potion's filling and
// cracking, the dark energy's jumps and the gum's growth, and the strand between gum balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "SpecialBallScenario.h"
#include "bonuses/special/CoverBall.h"
#include "bonuses/special/GrowingBallsController.h"
#include "bonuses/special/GrowingLineBall.h"
#include "bonuses/special/TeleportatingObject.h"
#include "bonuses/special/TeleportatingObjectController.h"
#include "core/GameManager.h"
#include "platform/random/Random.h"
#include "pool/PoolManager.h"
#include "platform/render/Renderer.h"
#include "support/Announcer.h"

namespace quorb::testing {
namespace {

using C = BallColor;
using K = SpecialBallType;
using platform::Vec3;

// What became of a special ball's chain ball.
enum class Outcome { StaysSpecial, TurnsPlain, Removed };

// Puts the expected outcome into words for the failure messages, which otherwise would show only
// the enum's number.
const char* Name(Outcome o) {
  switch (o) {
    case Outcome::StaysSpecial: return "stays special";
    case Outcome::TurnsPlain: return "turns plain";
    case Outcome::Removed: return "removed";
  }
  // Reached only by a value outside the three enumerators; it gives every path a return value.
  return "";
}

// Shared set-up of the chain tests. A test calls Play, lays balls by hand, triggers something,
// then reads each ball's outcome and the logged removals. Table tests call Restart and then Play
// for every case, so no ball, controller or removal carries over. Ball pointers from before a
// Restart must not be used after it.
class SpecialBallsTest : public ::testing::Test {
 protected:
  SpecialBallScenario sb;
  PlayFieldScenario& s() { return sb.s(); }
  GameManager& gm() { return sb.gm(); }

  // One reported removal: how many balls went together, and the combo value passed with them. The
  // tests take a combo of 1 as the mark of an external removal, such as a popped gum ball.
  struct Removal {
    size_t balls;
    int combo;
  };
  // In the order reported, so in the match test entry 0 is the matched run and entry 1 the gum
  // ball that popped beside it.
  std::vector<Removal> removals;
  // Subscribed once per test and kept across Restart, which replaces only the scenario. The spans
  // are views that own nothing, so the handler keeps just the count and the combo.
  platform::Subscription removalLog = GameManager::ballsLineDestroyed.Subscribe(
      [this](std::span<const Vec3> at, std::span<const BallConfig>, int combo, bool) {
        removals.push_back({at.size(), combo});
      });

  void Play() { sb.bonus->PlayEmpty(); }
  void Restart() {
    removals.clear();
    sb.Restart();
  }
  // Chain membership is tested first and by pointer alone, so a ball that has left the chain is
  // reported as removed whatever its config still says. Only a ball still in the chain is then
  // split into special or plain.
  Outcome OutcomeOf(const Ball* b) {
    if (!sb.InChain(b)) return Outcome::Removed;
    return b->ballConfig().ballType == BallType::Special ? Outcome::StaysSpecial : Outcome::TurnsPlain;
  }
  // The level's first colour (a flask's) and another of the level.
  BallColor First() { return gm().selectedColors[0]; }
  // Needs a level with at least two colours. Tests use it where a ball or run must differ from the
  // colour a flask accepts.
  BallColor Other() { return gm().selectedColors[1]; }
  // Fires one bonus the way a player would: into the inventory, loaded, shot, landed. It returns
  // void because the ASSERT macros need that; a failed one leaves only this helper, and the
  // calling test carries on with the failure recorded.
  void Fire(BonusType type) {
    BonusesManager::AddItemToLevelInventory(type, 1);
    BonusesManager::ActivateBonusFromInventory(type);
    ASSERT_EQ(BonusesManager::loadedBonusType(), type);
    sb.bonus->sc.shooter().Shoot();
    ASSERT_TRUE(sb.bonus->RunUntilLanded());
    // Lets two more frames pass after the landing before the caller looks at the chain.
    s().RunFrames(2);
  }
  // Fills a flask exactly to the brim. Triggering with the flask's own colour makes each call
  // count as a portion, and the loop stops as soon as the flask can be destroyed by a hit, so no
  // crack is made yet. Returns null when the ball carries no flask.
  PotionBall* Fill(Ball* potionBall) {
    auto* potion = dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(potionBall));
    if (!potion) return nullptr;
    while (!potion->canBeDestroyedByHit()) potionBall->TriggerSpecialBall(false, potion->colorForCheck());
    return potion;
  }
};

TEST_F(SpecialBallsTest, EachKindSetUpAsItsKindWithItsOwnColourAndLook) {
  Play();
  const K kinds[] = {K::Slime, K::DarkEnergy, K::BubbleGum, K::Potion};
  double head = 24;
  for (K kind : kinds) {
    SCOPED_TRACE(SpecialBallTypeName(kind));
    Ball* b = sb.Lay({{C::Green, kind}}, head).front();
    // Heads at 24, 21, 18 and 15 keep the four balls apart, and laying them from the front
    // backwards makes the chain indices used below follow the order of `kinds`.
    head -= 3;
    EXPECT_EQ(b->ballConfig(), (BallConfig{BallType::Special, C::Green, BonusType::None, kind}));
    EXPECT_EQ(b->ballVisual(), nullptr) << "the special ball's template gives the look";
    SpecialBall* special = SpecialBallScenario::SpecialOf(b);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->CurrBall, b);
    EXPECT_EQ(special->transform()->parent(), b->transform());
    // The colour used for checks is the level's first for all four kinds, even though each ball
    // here was laid as green. The two colours are separate things.
    EXPECT_EQ(special->colorForCheck(), First());
    EXPECT_TRUE(special->specialBallController()->BelongsToThisController(special));
  }
  auto* slime = dynamic_cast<CoverBall*>(SpecialBallScenario::SpecialOf(sb.chain()[0]));
  ASSERT_NE(slime->ballVisualInstantiated(), nullptr) << "the plain look inside the slime";
  EXPECT_NEAR(slime->ballVisualInstantiated()->transform()->localScale().x, CoverBall::INNER_SCALE, 1e-6);
  auto* dark = dynamic_cast<TeleportatingObject*>(SpecialBallScenario::SpecialOf(sb.chain()[1]));
  ASSERT_NE(dark->ballVisualInstantiated(), nullptr);
  EXPECT_NEAR(dark->ballVisualInstantiated()->transform()->localScale().x, TeleportatingObject::INNER_SCALE, 1e-6);
  auto* potion = dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(sb.chain()[3]));
  const auto& liquid = *std::find_if(SpecialBallsSetup::LiquidColors().begin(), SpecialBallsSetup::LiquidColors().end(),
                                     [&](const PotionBall::ballLiquidColor& l) { return l.color == First(); });
  EXPECT_EQ(potion->currRenderer->material()->GetColor(PotionBall::BottomColor), liquid.bottomColor)
      << "the flask holds the liquid of the level's first colour";
  // The fill value runs downwards: an empty flask stands at maxFillValue and a full one at
  // minFillValue.
  EXPECT_NEAR(potion->FillValue(), potion->maxFillValue, 1e-6) << "nothing added yet";
  for (platform::GameObject* crack : potion->cracks) EXPECT_FALSE(crack->activeSelf());
}

TEST_F(SpecialBallsTest, AMatchBesideASpecialBallTellsItTheRunsColour) {
  struct Case {
    const char* name;
    K kind;
    // Chooses both colours of a case: when true the run takes First and the special ball Other,
    // when false the reverse. The special ball therefore never shares the run's colour and cannot
    // be counted into it.
    bool runOfFirstColour;  // the removed run has the flask's colour
    Outcome outcome;
    int potionPortions;     // for a flask: portions in it afterwards
  };
  const Case cases[] = {
      {"a slime ball unwraps into a plain ball of its colour", K::Slime, false, Outcome::TurnsPlain, 0},
      {"a dark-energy ball discharges into a plain ball", K::DarkEnergy, true, Outcome::TurnsPlain, 0},
      {"a gum ball pops out of the chain", K::BubbleGum, false, Outcome::Removed, 0},
      {"a flask fills with a match of its colour", K::Potion, true, Outcome::StaysSpecial, 1},
      {"a flask takes nothing from another colour", K::Potion, false, Outcome::StaysSpecial, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Play();
    // A flask compares the run with its check colour, First, and not with its ball's colour. In
    // the row that fills, the run is First and the ball is Other, yet one portion is added; in the
    // row after it the ball itself is First, the run is Other, and nothing is added.
    const BallColor run = c.runOfFirstColour ? First() : Other();
    const BallColor own = c.runOfFirstColour ? Other() : First();
    // Head first: a blue-or-other ball, three of the run's colour, the special ball, a last one.
    const std::vector<Ball*> balls =
        sb.Lay({{C::Magenta}, {run}, {run}, {run}, {own, c.kind}, {C::Magenta}});
    Ball* special = balls[4];
    // Index 2 is the middle of the run at indices 1 to 3, so the check has to reach out both ways
    // to find all three balls, and it meets the special ball at index 4.
    sb.CheckAround(balls[2]);
    // At least one and not exactly one, because a gum ball that pops adds a second entry.
    ASSERT_GE(removals.size(), 1u);
    EXPECT_EQ(removals[0].balls, 3u) << "the run goes, the special ball is not one of it";
    EXPECT_EQ(OutcomeOf(special), c.outcome) << Name(c.outcome);
    if (c.outcome == Outcome::TurnsPlain) {
      EXPECT_EQ(special->ballConfig().ballColor, own);
      ASSERT_NE(special->ballVisual(), nullptr) << "its plain look is back";
      // Read before any frame runs, while the returned look is still small; 1.2 seconds later it
      // must be at full size.
      EXPECT_LT(special->ballVisual()->transform()->localScale().x, 1.0f) << "and grows back";
      s().RunSeconds(1.2f);
      EXPECT_NEAR(special->ballVisual()->transform()->localScale().x, 1.0f, 1e-4);
    }
    if (c.outcome == Outcome::Removed) {
      ASSERT_EQ(removals.size(), 2u);
      EXPECT_EQ(removals[1].balls, 1u);
      EXPECT_EQ(removals[1].combo, 1) << "an external removal";
    }
    if (c.kind == K::Potion) {
      auto* potion = dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(special));
      ASSERT_NE(potion, nullptr);
      EXPECT_EQ(potion->colorAdded(), c.potionPortions);
    }
  }
}

TEST_F(SpecialBallsTest, EachBonusOnASpecialBall) {
  struct Case {
    const char* name;
    K kind;
    BonusType bonus;
    // The flask is filled to the brim before the shot, so the bonus meets one that a hit can
    // destroy instead of one still taking portions.
    bool fullFlask;
    Outcome outcome;
  };
  const Case cases[] = {
      {"a bomb unwraps a slime ball and does not remove it", K::Slime, BonusType::Bomb, false, Outcome::TurnsPlain},
      {"a laser unwraps a slime ball", K::Slime, BonusType::Laser, false, Outcome::TurnsPlain},
      {"a colour bomb leaves a slime ball wrapped", K::Slime, BonusType::ColorBomb, false, Outcome::StaysSpecial},
      {"a bomb discharges a dark-energy ball", K::DarkEnergy, BonusType::Bomb, false, Outcome::TurnsPlain},
      {"a laser discharges a dark-energy ball", K::DarkEnergy, BonusType::Laser, false, Outcome::TurnsPlain},
      {"a colour bomb leaves dark energy", K::DarkEnergy, BonusType::ColorBomb, false, Outcome::StaysSpecial},
      {"a bomb pops a gum ball", K::BubbleGum, BonusType::Bomb, false, Outcome::Removed},
      {"a laser pops a gum ball", K::BubbleGum, BonusType::Laser, false, Outcome::Removed},
      {"a colour bomb leaves a gum ball", K::BubbleGum, BonusType::ColorBomb, false, Outcome::StaysSpecial},
      {"a bomb adds a portion to a flask", K::Potion, BonusType::Bomb, false, Outcome::StaysSpecial},
      {"a laser adds a portion to a flask", K::Potion, BonusType::Laser, false, Outcome::StaysSpecial},
      {"a bomb bursts a full flask at once", K::Potion, BonusType::Bomb, true, Outcome::Removed},
      {"a laser bursts a full flask at once", K::Potion, BonusType::Laser, true, Outcome::Removed},
      {"a colour bomb leaves a full flask", K::Potion, BonusType::ColorBomb, true, Outcome::StaysSpecial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Play();
    // Right over the gun (distance 20 is x 0), between two plain balls of different colours.
    const std::vector<Ball*> balls = sb.Lay({{C::Blue}, {C::Yellow, c.kind}, {C::Green}}, 20.6);
    Ball* special = balls[1];
    // Looked up before the shot, since a burst flask can no longer be reached through its ball. It
    // stays null for the other kinds.
    PotionBall* potion = c.kind == K::Potion ? dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(special)) : nullptr;
    if (c.fullFlask) {
      ASSERT_NE(Fill(special), nullptr);
    }
    // Taken after any filling, so the later comparison measures only what the shot added.
    const int portions = potion ? potion->colorAdded() : 0;
    Fire(c.bonus);
    EXPECT_EQ(OutcomeOf(special), c.outcome) << Name(c.outcome);
    // Full flasks are left out: the only full one that stays is hit by the colour bomb, which adds
    // no portion.
    if (potion && c.outcome == Outcome::StaysSpecial && !c.fullFlask) {
      EXPECT_EQ(potion->colorAdded(), portions + 1) << "a bonus hit counts as a portion of any colour";
    }
    if (c.outcome == Outcome::TurnsPlain) {
      EXPECT_EQ(special->ballConfig().ballColor, C::Yellow);
    }
  }
}

TEST_F(SpecialBallsTest, AGapClosingOverTwoSpecialBallsOfAKind) {
  struct Case {
    const char* name;
    K kind;
    // Both flasks check against First while their balls are green and yellow, so the burst cannot
    // come from matching ball colours.
    bool fullFlasks;
    Outcome outcome;  // of both balls that meet
  };
  const Case cases[] = {
      {"slime balls stay wrapped", K::Slime, false, Outcome::StaysSpecial},
      {"dark energy stays", K::DarkEnergy, false, Outcome::StaysSpecial},
      {"gum balls stay", K::BubbleGum, false, Outcome::StaysSpecial},
      {"flasks still filling stay", K::Potion, false, Outcome::StaysSpecial},
      {"full flasks burst", K::Potion, true, Outcome::Removed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Play();
    const std::vector<Ball*> front = sb.Lay({{C::Blue}, {C::Green, c.kind}}, 24);
    // The front pair stands at 24 and one spacing behind it, and the rear pair starts four
    // spacings behind 24. The two empty places between them, at two and three spacings, are the
    // gap that has to close.
    const std::vector<Ball*> rear = sb.Lay({{C::Yellow, c.kind}, {C::Blue}}, 24 - 4 * s().size());
    if (c.fullFlasks) {
      ASSERT_NE(Fill(front[1]), nullptr);
      ASSERT_NE(Fill(rear[0]), nullptr);
    }
    // Sets by hand the state a placed shot leaves, with the head ball as the ball of interest, so
    // that CheckLines can run without a shot. The cleared flag then tells that the field has
    // finished, and outcomes are read only after that.
    sb.track().placingBall = true;
    sb.track().newBallDict = front[0];
    gm().CheckLines(s().spline(0), false);
    ASSERT_TRUE(s().RunUntil([&] { return !sb.track().placingBall; }, 5));
    EXPECT_EQ(OutcomeOf(front[1]), c.outcome) << Name(c.outcome);
    EXPECT_EQ(OutcomeOf(rear[0]), c.outcome) << Name(c.outcome);
  }
}

TEST_F(SpecialBallsTest, TwoKindsSideBySide) {
  struct Case {
    const char* name;
    K ahead, behind;      // the two special balls, the first borders the run
    // When true the run is at indices 2 to 4 with a special ball on each side. When false it is at
    // 1 to 3 and only `ahead` touches it, with `behind` one place further back.
    bool runBetween;      // the run lies between them (both border it)
    Outcome aheadOutcome, behindOutcome;
  };
  const Case cases[] = {
      {"only the special ball that borders the run is told", K::Slime, K::BubbleGum, false, Outcome::TurnsPlain,
       Outcome::StaysSpecial},
      {"a gum ball beside the run pops, the slime behind it stays", K::BubbleGum, K::Slime, false, Outcome::Removed,
       Outcome::StaysSpecial},
      {"a run between a slime and a gum ball sets off both", K::Slime, K::BubbleGum, true, Outcome::TurnsPlain,
       Outcome::Removed},
      {"a run between dark energy and a flask: one discharged, one filled", K::DarkEnergy, K::Potion, true,
       Outcome::TurnsPlain, Outcome::StaysSpecial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Play();
    // The run has the first colour because the flask in the last row fills only with that. Both
    // special balls are laid in the other colour to stay out of the run.
    const BallColor run = First();
    std::vector<Ball*> balls;
    Ball *ahead, *behind, *interest;
    if (c.runBetween) {
      balls = sb.Lay({{C::Magenta}, {Other(), c.ahead}, {run}, {run}, {run}, {Other(), c.behind}, {C::Magenta}});
      ahead = balls[1], behind = balls[5], interest = balls[3];
    } else {
      balls = sb.Lay({{C::Magenta}, {run}, {run}, {run}, {Other(), c.ahead}, {Other(), c.behind}, {C::Magenta}});
      ahead = balls[4], behind = balls[5], interest = balls[2];
    }
    sb.CheckAround(interest);
    EXPECT_EQ(OutcomeOf(ahead), c.aheadOutcome) << Name(c.aheadOutcome);
    EXPECT_EQ(OutcomeOf(behind), c.behindOutcome) << Name(c.behindOutcome);
    if (c.behind == K::Potion) {
      EXPECT_EQ(dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(behind))->colorAdded(), 1);
    }
  }
}

TEST_F(SpecialBallsTest, AFlaskFillsThenCracksThenBursts) {
  Play();
  Ball* b = sb.Lay({{C::Green}, {C::Red, K::Potion}, {C::Blue}}, 24)[1];
  auto* potion = dynamic_cast<PotionBall*>(SpecialBallScenario::SpecialOf(b));
  ASSERT_NE(potion, nullptr);
  // Has to be set before the set-up is repeated on the next line, so that the flask is prepared
  // for three portions.
  potion->ballCountBeforeDestroy = 3;
  potion->OnSpecialBallInitialized();  // the flask's set-up again, with three portions to fill
  const BallColor own = potion->colorForCheck();
  // Any colour unlike the flask's own will do: if the flask takes red this is blue, otherwise it
  // is red.
  const BallColor other = own == C::Red ? C::Blue : C::Red;

  b->TriggerSpecialBall(false, other);
  EXPECT_EQ(potion->colorAdded(), 0) << "another colour adds nothing";
  float lastFill = potion->FillValue();
  for (int i = 1; i <= 3; ++i) {
    b->TriggerSpecialBall(false, own);
    EXPECT_EQ(potion->colorAdded(), i);
    EXPECT_NE(potion->FillValue(), lastFill) << "the liquid rises";
    lastFill = potion->FillValue();
    // False after the first and second portion, true after the third, matching the count set
    // above.
    EXPECT_EQ(potion->canBeDestroyedByHit(), i == 3);
  }
  EXPECT_NEAR(potion->FillValue(), potion->minFillValue, 1e-6) << "full";
  // Once the flask is full the colour no longer matters: the first crack comes from a foreign
  // colour and the second from its own. Overlays light up in order, so after crack 1 only overlay
  // 0 shows, and after crack 2 overlays 0 and 1.
  for (int crack = 1; crack <= 2; ++crack) {
    b->TriggerSpecialBall(false, crack == 1 ? other : own);
    ASSERT_TRUE(sb.InChain(b)) << "crack " << crack << " holds";
    EXPECT_EQ(potion->crackCount(), crack);
    for (size_t i = 0; i < potion->cracks.size(); ++i)
      EXPECT_EQ(potion->cracks[i]->activeSelf(), static_cast<int>(i) < crack) << "crack overlay " << i;
  }
  // Empties the log so that the burst must be the single entry that follows.
  removals.clear();
  b->TriggerSpecialBall(false, other);
  EXPECT_FALSE(sb.InChain(b)) << "the third crack bursts it";
  ASSERT_EQ(removals.size(), 1u);
  EXPECT_EQ(removals[0].combo, 1) << "as an external removal";
  EXPECT_FALSE(potion->IsAlive());
}

TEST_F(SpecialBallsTest, TheFieldKeepsOfferingAFlasksColour) {
  Play();
  const BallColor own = First();
  // No ball is laid in the first colour, so that colour can enter the field's list only through
  // the flask.
  sb.Lay({{Other()}, {Other()}, {Other(), K::Potion}});
  gm().UpdateColors();
  const std::vector<BallColor>& colours = gm().availableColors;
  EXPECT_NE(std::find(colours.begin(), colours.end(), own), colours.end())
      << "the flask's colour counts among the colours on the field";
  EXPECT_NE(std::find(colours.begin(), colours.end(), Other()), colours.end());
}

TEST_F(SpecialBallsTest, DarkEnergyJumpsToANeighbourEverySecondCountedPlacement) {
  struct Case {
    int index;              // of the dark-energy ball in its chain
    // From indices 0, 1 and 2 the only way is one place back; from index 3 both neighbours are
    // open; the last ball, index 5, can only go forward to 4.
    std::vector<int> may;   // where it may jump
  };
  const Case cases[] = {{0, {1}}, {1, {2}}, {2, {3}}, {3, {2, 4}}, {5, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("dark energy at index " + std::to_string(c.index));
    std::vector<int> seen;
    // One round shows one jump, so a two-sided case needs several to show both sides. The seeds
    // are fixed at 1 to 12, which makes the result the same on every run.
    for (int round = 0; round < 12; ++round) {
      Restart();
      Play();
      std::vector<Ball*> balls = sb.Lay({{C::Red}, {C::Green}, {C::Blue}, {C::Yellow}, {C::Magenta}, {C::Red}}, 24);
      sb.Make(K::DarkEnergy, balls[static_cast<size_t>(c.index)]);
      // Seeded after the chain and the dark energy are in place, so random draws made during
      // set-up cannot shift the one that picks the side.
      platform::Random::InitState(static_cast<std::uint64_t>(round) + 1);  // a draw of its own each round
      Announcer::BallPlaced();
      ASSERT_EQ(balls[static_cast<size_t>(c.index)]->ballConfig().ballType, BallType::Special) << "one is not enough";
      Announcer::BallPlaced();
      // Stays -1 if no laid ball is special, which is in no case's list and so fails the check
      // below.
      int at = -1;
      for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i]->ballConfig().ballType == BallType::Special) at = static_cast<int>(i);
      ASSERT_TRUE(std::find(c.may.begin(), c.may.end(), at) != c.may.end()) << "jumped to " << at;
      const Ball* old = balls[static_cast<size_t>(c.index)];
      EXPECT_EQ(old->ballConfig().ballType, BallType::Common) << "the old ball is plain again";
      ASSERT_NE(old->ballVisual(), nullptr);
      if (std::find(seen.begin(), seen.end(), at) == seen.end()) seen.push_back(at);
    }
    EXPECT_EQ(seen.size(), c.may.size()) << "every allowed side comes up";
  }

  // After a jump the next placement is not counted: two more counted ones move it again.
  Restart();
  Play();
  std::vector<Ball*> balls = sb.Lay({{C::Red}, {C::Green}, {C::Blue}, {C::Yellow}}, 24);
  // The same controller that Make uses, because the scenario keeps one per kind; its placement
  // count is therefore the one that drives this ball.
  auto* controller = dynamic_cast<TeleportatingObjectController*>(sb.ControllerOf(K::DarkEnergy));
  sb.Make(K::DarkEnergy, balls[0]);
  Announcer::BallPlaced();
  Announcer::BallPlaced();
  ASSERT_EQ(balls[1]->ballConfig().ballType, BallType::Special);
  // Third placement in all. The sequence is: 1 and 2 counted, jump from index 0 to 1; 3 skipped; 4
  // and 5 counted, jump from 1 to 2.
  Announcer::BallPlaced();
  EXPECT_EQ(controller->ballsPlacedCount(), 0) << "not counted";
  Announcer::BallPlaced();
  EXPECT_EQ(balls[1]->ballConfig().ballType, BallType::Special);
  Announcer::BallPlaced();
  EXPECT_EQ(balls[2]->ballConfig().ballType, BallType::Special) << "moved on after two counted placements";
}

TEST_F(SpecialBallsTest, DarkEnergyWithoutAPlainNeighbourStays) {
  Play();
  // Dark energy at index 1 has a slime ball behind it and, once marked below, a glowing ball
  // ahead, so neither neighbour can take it.
  std::vector<Ball*> balls = sb.Lay({{C::Red}, {C::Green, K::DarkEnergy}, {C::Blue, K::Slime}}, 24);
  balls[0]->SetIsBonusBall(true);  // a glowing ball is no candidate either
  // Two placements are enough for a jump elsewhere, so staying put here is due to the neighbours
  // and not to the count.
  Announcer::BallPlaced();
  Announcer::BallPlaced();
  EXPECT_EQ(balls[1]->ballConfig().specialBallType, K::DarkEnergy);
  EXPECT_EQ(balls[0]->ballConfig().ballType, BallType::Common);
}

TEST_F(SpecialBallsTest, GumGrowsEveryThirdCountedPlacementAndBeatsBeforeIt) {
  Play();
  std::vector<Ball*> balls = sb.Lay({{C::Red}, {C::Green}, {C::Blue}, {C::Yellow}, {C::Magenta}}, 24);
  sb.Make(K::BubbleGum, balls[1]);
  int pulses = 0;
  platform::Subscription beat = GrowingBallsController::OnPulse.Subscribe([&] { ++pulses; });
  // Counts gum among the balls laid here, wherever it has spread; each comparison adds 0 or 1.
  auto gum = [&] {
    int n = 0;
    for (const Ball* b : balls) n += b->ballConfig().specialBallType == K::BubbleGum;
    return n;
  };
  s().RunSeconds(2);
  EXPECT_EQ(pulses, 0) << "no beat before a placement";
  Announcer::BallPlaced();
  // Cleared after the placement so that only beats within the next two seconds count: 2 at one a
  // second, and later 4 at two a second.
  pulses = 0;
  s().RunSeconds(2);
  EXPECT_EQ(pulses, 2) << "once a second after one placement";
  Announcer::BallPlaced();
  pulses = 0;
  s().RunSeconds(2);
  EXPECT_EQ(pulses, 4) << "twice a second after two";
  EXPECT_EQ(gum(), 1);
  Announcer::BallPlaced();
  EXPECT_EQ(gum(), 2) << "the third placement spreads the gum";
  EXPECT_EQ(balls[2]->ballConfig().specialBallType, K::BubbleGum) << "a gum ball among the front three spreads back";
  // Three further placements make one more growth, from two gum balls to three: growth adds one
  // ball at a time here and does not double.
  for (int i = 0; i < 3; ++i) Announcer::BallPlaced();
  EXPECT_EQ(gum(), 3);
}

TEST_F(SpecialBallsTest, AGumBallShowsAStrandToTheGumBallOfItsControllerBehindIt) {
  Play();
  std::vector<Ball*> balls = sb.Lay({{C::Red}, {C::Green}, {C::Blue}, {C::Yellow}, {C::Magenta}}, 24);
  sb.Make(K::BubbleGum, balls[1]);
  sb.Make(K::BubbleGum, balls[2]);
  // A gum ball of another controller right behind: no strand to it.
  auto* other = sb.Controller<GrowingBallsController>(SpecialBallsSetup::BUBBLE_GUM_CONTROLLER);
  // Spawned directly through the second controller, because Make would use the cached one and put
  // all three gum balls under the same controller.
  other->SpawnSpecialBall(balls[3], other);
  s().RunFrames(2);
  // Gives null when the ball at that index carries no gum, so it may be used only on indices where
  // gum is still in place.
  auto strand = [&](int i) { return dynamic_cast<GrowingLineBall*>(SpecialBallScenario::SpecialOf(balls[static_cast<size_t>(i)])); };
  EXPECT_TRUE(strand(1)->connected());
  EXPECT_TRUE(strand(1)->slimeConnector->activeSelf());
  EXPECT_FALSE(strand(2)->connected()) << "the next one belongs to another controller";
  EXPECT_FALSE(strand(3)->connected()) << "nothing behind it";
  // The strand goes when the one behind pops.
  balls[2]->TriggerSpecialBall(false, C::Red);
  // With the ball at index 2 gone, the nearest gum behind index 1 belongs to the other controller,
  // so the strand must vanish and not reattach to it.
  s().RunFrames(2);
  EXPECT_FALSE(strand(1)->connected());
  EXPECT_FALSE(strand(1)->slimeConnector->activeSelf());
}

}  // namespace
}  // namespace quorb::testing
