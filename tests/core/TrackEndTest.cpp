// The head at the track end (opening with the chains, shutting on a loss, bursting on a win,
// skip) and the danger tube along a track close to its end.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ports/BonusBubbles.h"
#include "core/ports/SkipSignal.h"
#include "platform/events/Port.h"
#include "core/DangerSplineShower.h"
#include "platform/render/MeshRenderer.h"
#include "core/SplineComponentsInstantiating.h"
#include "core/SplineEndController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"
#include "support/EventStandIn.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::Vec3;

// Tests the head at each track's end, from its gradual opening to its burst, and the tube that
// warns of danger along a track. Play freezes a running level and places chains at chosen
// fractions of their tracks, which makes progress a fixed input; kTrackLength turns the fractions
// into distances. Decoration then finds the head or tube belonging to a track. The tests go on to
// change the game state or run time and read the head's fields. The bubbles flag is set before a
// win, as it decides whether the burst waits.
constexpr float kTrackLength = 40;  // StraightTracks' default

class TrackEndTest : public PlayFieldTest {
 protected:
  // Built on the base fixture's engine, which exists by then because base classes are constructed
  // first. The burst test relies on it for the shards' movement.
  platform::PhysicsSystem physics{s.engine};
  bool bubbles = false;
  // Stands in for the HUD's bonus bubbles: the test says whether they fly.
  struct Bubbles : BonusBubbles {
    explicit Bubbles(bool* f) : flying(f) {}
    // A pointer, so a test can flip the flag after registration and the next question gets the new
    // answer.
    bool* flying;
    bool NeedDelayForBonusBubbleAnimation() const override { return *flying; }
  } bubblesAnswer{&bubbles};
  platform::Port<BonusBubbles>::Registration bubblesRegistration{bubblesAnswer};

  // A level in play with frozen chains: track i's head ball stands at progress[i] of its track.
  void Play(std::initializer_list<float> progress, int level = 1) {
    ASSERT_TRUE(s.Load(R"({"ballCount": 50})", s.StraightTracks(static_cast<int>(progress.size())), level));
    ASSERT_TRUE(s.StartPlay());
    // Frozen chains keep the progress a test asked for while it runs for seconds. The level's own
    // chains must go before new ones are placed, or they would count towards the progress too.
    s.Freeze();
    s.ClearChains();
    int i = 0;
    for (float p : progress) {
      // A progress of 0 leaves the track without a chain, yet i still advances so that later
      // values keep their track. For 0.8 the head ball lands at 0.8 * 40 = 32.
      if (p > 0) s.PlaceChain(i, {BallColor::Red, BallColor::Blue}, p * kTrackLength);
      ++i;
    }
    // Lets the new chains take effect before a test reads the heads.
    s.RunFrames(1);
  }
  // Searches the decorations created for the track and gives the first T found in one of them.
  // Handles whose object is gone are skipped, and null means there was no match.
  template <typename T>
  T* Decoration(int track) {
    auto* setUp = s.spline(track)->gameObject()->GetComponent<SplineComponentsInstantiating>();
    for (const auto& h : setUp->instantiatedSplineComponents())
      if (platform::GameObject* o = h.Get())
        if (T* c = o->GetComponentInChildren<T>(true)) return c;
    return nullptr;
  }
  SplineEndController& Head(int track = 0) { return *Decoration<SplineEndController>(track); }
  // Both halves of the swap must be seen: the whole head hidden and the first shard shown.
  static bool Exploded(SplineEndController& h) {
    return !h.dragonHeadMesh->activeSelf() && h.shards.front()->gameObject()->activeSelf();
  }
};

TEST_F(TrackEndTest, OpeningTargetFollowsTheLeadingChainsProgress) {
  Play({0.1f});
  SplineEndController& head = Head();
  struct Case {
    float progress, target;
  };
  // The handler is called directly, so each progress is tried without moving a chain. Of the
  // values tried, those up to 0.6 keep the mouth shut and those from 0.845 open it fully; -1
  // counts as shut.
  for (const Case c : {Case{0, 0}, Case{0.5f, 0}, Case{0.6f, 0}, Case{0.67f, 0.5f}, Case{0.845f, 1}, Case{0.85f, 1},
                       Case{1, 1}, Case{-1, 0}}) {
    head.BallOnDistanceReached(c.progress);
    EXPECT_NEAR(head.targetOpenValue, c.target, 1e-4f) << "progress " << c.progress;
  }
}

TEST_F(TrackEndTest, MouthOpensAtHalfASecondTowardsTheFurthestChain) {
  Play({0.3f, 0.9f});  // the second track leads
  // This head's own chain is only at 0.3, so a target of 1 can come only from the other track's
  // 0.9.
  SplineEndController& head = Head(0);
  EXPECT_TRUE(head.eyes.front()->gameObject()->activeSelf()) << "eyes on in play";
  EXPECT_FLOAT_EQ(head.targetOpenValue, 1) << "every head follows the furthest chain of the level";
  s.RunSeconds(1);
  EXPECT_NEAR(head.currOpenValue, 0.5f, 0.02f);
  EXPECT_TRUE(head.light->enabled());
  // Light, orb and claws are compared with the current open value and not with 0.5, so frame
  // timing does not blur these checks. At 0.5 they would stand at intensity 30, scale 1.5 and
  // angles of 30 and 15 degrees.
  EXPECT_NEAR(head.light->intensity, 60 * head.currOpenValue, 1e-3f);
  EXPECT_NEAR(head.glowingOrbTransf->localScale().x, 3 * head.currOpenValue, 1e-4f);
  EXPECT_NEAR(head.claws[0]->localEulerAngles().x, 60 * head.currOpenValue, 0.05f);
  EXPECT_NEAR(head.claws[1]->localEulerAngles().x, 30 * head.currOpenValue, 0.05f);
  EXPECT_NEAR(head.claws[1]->localEulerAngles().z, 180, 0.05f) << "y and z kept from creation";
}

TEST_F(TrackEndTest, ASpeedUpOpensFurtherAndFaster) {
  // This progress gives a target of 0.5, low enough for the further 0.15 to show in full.
  Play({0.67f});
  SplineEndController& head = Head();
  gm().ShortSpeedUp();
  s.RunFrames(1);
  ASSERT_TRUE(gm().IsLineSpeedingUp());
  EXPECT_NEAR(head.targetOpenValue, 0.65f, 1e-3f) << "0.5 from the progress, 0.15 more, not accumulating";
  // Measured as a difference, because the mouth has already opened a little. In 0.2 s the usual
  // 0.5 per second would add only 0.1.
  const float before = head.currOpenValue;
  s.RunSeconds(0.2f);
  EXPECT_NEAR(head.currOpenValue - before, 0.2f, 0.02f) << "1 per second";
}

TEST_F(TrackEndTest, LosingShutsTheMouthAtFivePerSecond) {
  Play({0.95f});
  SplineEndController& head = Head();
  // Two seconds at 0.5 per second open the mouth fully, so the shutting below starts from 1.
  s.RunSeconds(2);
  ASSERT_NEAR(head.currOpenValue, 1, 1e-4f);
  GameManager::SetCurrGameState(GameState::GameOver);
  // Set by the state change itself, before a frame has run.
  EXPECT_TRUE(head.ended);
  // From 1, 0.1 s at 5 per second leaves 0.5. The whole way takes 1 / 5 = 0.2 s, so after 0.25 s
  // the mouth is shut.
  s.RunSeconds(0.1f);
  EXPECT_NEAR(head.currOpenValue, 0.5f, 0.02f);
  s.RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(head.currOpenValue, 0);
  EXPECT_FALSE(head.light->enabled());
  EXPECT_FALSE(Exploded(head));
}

TEST_F(TrackEndTest, WinningBurstsTheHeadIntoFlyingShards) {
  Play({0.5f});
  SplineEndController& head = Head();
  std::vector<Vec3> before;
  // Rest positions, to be matched exactly once the head is whole again.
  for (platform::Rigidbody* shard : head.shards) before.push_back(shard->transform()->localPosition());
  GameManager::SetCurrGameState(GameState::LevelComplete);
  s.RunFrames(1);
  ASSERT_TRUE(Exploded(head)) << "no bonus bubbles to wait for: at the next tween update";
  EXPECT_TRUE(head.ended);
  EXPECT_TRUE(head.endParticles->activeSelf());
  EXPECT_FALSE(head.eyes.front()->gameObject()->activeSelf());
  EXPECT_EQ(head.glowingOrbTransf->localScale(), Vec3::Zero());
  s.RunFrames(2);
  for (size_t i = 0; i < head.shards.size(); ++i) {
    platform::Rigidbody* shard = head.shards[i];
    EXPECT_FALSE(shard->isKinematic());
    // The shards' parent stands for the middle of the head. A positive dot product means the
    // velocity points away from it, whatever the speed.
    const Vec3 away = shard->transform()->position() - shard->transform()->parent()->position();
    const Vec3 v = shard->velocity();
    EXPECT_GT(v.x * away.x + v.y * away.y + v.z * away.z, 0) << "shard " << i << " flies away from the head's middle";
  }

  // The next level starts with the head whole and closed again.
  GameManager::SetCurrGameState(GameState::LevelStarting);
  // No frame runs between the state change and these checks, so the reset has to happen within it.
  EXPECT_FALSE(head.ended);
  EXPECT_TRUE(head.dragonHeadMesh->activeSelf());
  for (size_t i = 0; i < head.shards.size(); ++i) {
    EXPECT_FALSE(head.shards[i]->gameObject()->activeSelf());
    // Kinematic again, so physics leaves the shards at their rest places.
    EXPECT_TRUE(head.shards[i]->isKinematic());
    EXPECT_EQ(head.shards[i]->transform()->localPosition(), before[i]);
  }
}

TEST_F(TrackEndTest, WithBonusBubblesTheBurstWaitsThreeRealSeconds) {
  Play({0.5f});
  SplineEndController& head = Head();
  bubbles = true;
  GameManager::SetCurrGameState(GameState::LevelComplete);
  platform::Time::SetTimeScale(0);  // a real-time wait goes on regardless
  // The two checks lie at 2.9 s and 3.1 s, either side of the wait. A wait in game time would
  // never end at scale 0, so the second check also proves that real time counts.
  s.RunSeconds(2.9f);
  EXPECT_FALSE(Exploded(head));
  s.RunSeconds(0.2f);
  EXPECT_TRUE(Exploded(head));
  // The time scale is shared by the whole process, so it is put back for the tests that follow.
  platform::Time::SetTimeScale(1);
}

// Level number, and whether a skip bursts the pending head at once.
class TrackEndSkipTest : public TrackEndTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(TrackEndSkipTest, SkipBurstsAPendingHeadAtOnceFromLevelFour) {
  const auto [level, burstsAtOnce] = GetParam();
  // Stands in for the skip button.
  struct Skip : SkipSignal {
    EventStandIn<> button{"OnSkip"};
    platform::Subscription OnSkip(PortCallback listener) override {
      return button.event.Subscribe([listener] { listener(); });
    }
  } skipAnswer;
  platform::Port<SkipSignal>::Registration skipRegistration{skipAnswer};
  EventStandIn<>& skip = skipAnswer.button;
  // Bubbles keep the burst pending. Without them the head would burst in the frame after the win,
  // leaving the skip nothing to hurry.
  bubbles = true;
  Play({0.5f}, level);
  SplineEndController& head = Head();
  GameManager::SetCurrGameState(GameState::LevelComplete);
  s.RunFrames(1);
  skip.Raise();
  EXPECT_EQ(Exploded(head), burstsAtOnce);
  // Longer than the 3 s wait, so a head that ignored the skip has burst by now and one that obeyed
  // it stays burst.
  s.RunSeconds(3.1f);
  EXPECT_TRUE(Exploded(head)) << "left to run at its time";
}

// Levels 3 and 4 sit on either side of the threshold; 1 and 12 try it further away.
INSTANTIATE_TEST_SUITE_P(Levels, TrackEndSkipTest,
                         ::testing::Values(std::pair{1, false}, std::pair{3, false}, std::pair{4, true},
                                           std::pair{12, true}));

TEST_F(TrackEndTest, DangerTubeShowsForTracksCloseToTheirEnd) {
  Play({0.8f, 0.5f, 0});  // the third track's chain is empty
  // Called twice in a row, since a repeated call must not list the same track a second time.
  SplineEndController::GetDangerousSplines();
  ASSERT_EQ(SplineEndController::GetDangerousSplines().size(), 1u);
  EXPECT_EQ(SplineEndController::GetDangerousSplines()[0], s.spline(0));
  s.track(2).distanceReached = 0.9f;  // an old value: no chain, no danger shown
  s.RunSeconds(0.6f);
  EXPECT_TRUE(Decoration<DangerSplineShower>(0)->visible());
  EXPECT_FALSE(Decoration<DangerSplineShower>(1)->visible());
  EXPECT_FALSE(Decoration<DangerSplineShower>(2)->visible());
  EXPECT_EQ(Decoration<DangerSplineShower>(0)->splineComp, s.spline(0)) << "watches its own track";
  // The tube's own colour has faded in over the fade time; the others' stay clear.
  auto alpha = [this](int track) {
    return Decoration<DangerSplineShower>(track)->gameObject()->GetComponent<platform::MeshRenderer>()->material()->color().a;
  };
  EXPECT_GT(alpha(0), 0.4f);
  EXPECT_EQ(alpha(1), 0.0f);

  s.ClearChains();
  // The new head ball stands at 0.2 * 40 = 8, well back from the earlier 32.
  s.PlaceChain(0, {BallColor::Red}, 0.2f * kTrackLength);
  s.RunFrames(2);
  // The flag and the drawn colour change separately: visible() turns false within two frames,
  // while alpha still has to fade.
  EXPECT_FALSE(Decoration<DangerSplineShower>(0)->visible()) << "the chain was pulled back";
  EXPECT_GT(alpha(0), 0.0f) << "fading out, not gone at once";
  // Two frames of the fade are already over, so one more full fade time is enough to reach exactly
  // 0.
  s.RunSeconds(DangerSplineShower::FADE_TIME);
  EXPECT_EQ(alpha(0), 0.0f);
}

}  // namespace
}  // namespace quorb::testing
