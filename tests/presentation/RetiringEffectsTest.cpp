// Effects that retire themselves: back to the pool after their time, when their particles are
// over, on a change of the game's state or when deactivated; destroyed instead when so set; and
// content that shows on some copies only.
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "presentation/ParticleSystemPooler.h"
#include "presentation/RandomEnabler.h"
#include "presentation/TimedDestroy.h"
#include "support/Announcer.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using Pool::PoolManager;

// All options default to false, so an empty brace list gives an effect that only its timer
// retires, and a test names just the option it turns on.
struct TimedOptions {
  bool onStateChange = false;
  bool onDisable = false;
  bool justDestroy = false;
};

class RetiringEffectsTest : public PlayFieldTest {
 protected:
  // A pooled effect named `name` that retires after 3 s with the given options.
  void Timed(const char* name, TimedOptions o) {
    // The options are captured by value, so the builder stays valid for copies built after this
    // function has returned. The life is not set here: the three seconds come from the component's
    // own default.
    s.engine.templates().Register(name, [o](GameObject& root) {
      auto* t = root.AddComponent<TimedDestroy>();
      t->_destroyOnGameStateChange = o.onStateChange;
      t->_destroyOnDisable = o.onDisable;
      t->justDestroy = o.justDestroy;
    });
    // Two copies to a pool is what the spare counts in the tests rest on: 2 when everything is
    // back, 1 while a copy is out or destroyed.
    PoolManager::AddPoolEntry(name, 2);
  }
  static GameObject* Take(const char* name) { return PoolManager::GetObjectForType(name, false, {}, {}); }
  // Being inactive is not enough: an effect that was merely switched off is inactive too. Only the
  // container as parent shows that the pool has taken it back.
  static bool Resting(GameObject* o) { return !o->activeSelf() && o->transform()->parent() == PoolManager::Container()->transform(); }
};

TEST_F(RetiringEffectsTest, ATimedEffectIsBackInThePoolAfterItsLifeAndItsTimerStartsAgain) {
  Timed("Puff", {});
  GameObject* puff = Take("Puff");
  // 2.9 s and then 0.2 s more bracket the three-second life, with the effect out at 2.9 and back
  // by 3.1.
  s.RunSeconds(2.9f);
  EXPECT_TRUE(puff->activeSelf());
  s.RunSeconds(0.2f);
  EXPECT_TRUE(Resting(puff));
  EXPECT_EQ(PoolManager::SpareCount("Puff"), 2);

  // Handed out again (the pool hands out the spare that rested longest, so take both).
  GameObject* again = Take("Puff");
  GameObject* other = Take("Puff");
  EXPECT_TRUE(again == puff || other == puff);
  // No frame has run since the copies were taken, so zero here means the time of the first life
  // was cleared, not merely small.
  EXPECT_EQ(puff->GetComponent<TimedDestroy>()->currTime(), 0.0f);
  // Had the timer kept its old three seconds, the effect would retire almost at once instead of
  // lasting these 2.9 s.
  s.RunSeconds(2.9f);
  EXPECT_TRUE(puff->activeSelf()) << "a fresh three seconds";
}

TEST_F(RetiringEffectsTest, TheOptionsSayWhenAndHowItRetires) {
  struct Case {
    const char* name;
    TimedOptions options;
    void (*event)(GameObject& effect);
    bool retired;
  };
  // Each trigger appears twice, with its option on and off, so a trigger that retires effects
  // regardless of the option fails the second case.
  const Case cases[] = {
      {"a state change, when asked to", {.onStateChange = true},
       [](GameObject&) { Announcer::StateChanged(GameState::InGame, GameState::Pause); }, true},
      {"a state change, when not", {},
       [](GameObject&) { Announcer::StateChanged(GameState::InGame, GameState::Pause); }, false},
      {"switched off, when asked to", {.onDisable = true}, [](GameObject& e) { e.SetActive(false); }, true},
      {"switched off, when not", {}, [](GameObject& e) { e.SetActive(false); }, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A name of its own for each case, Effect0 to Effect3, keeps a pool filled with an earlier
    // case's options from serving a later one.
    const std::string name = "Effect" + std::to_string(n++);
    Timed(name.c_str(), c.options);
    GameObject* effect = Take(name.c_str());
    c.event(*effect);
    // One frame is far short of the three-second life, so the timer cannot be what retired the
    // effect.
    s.RunFrames(1);
    EXPECT_EQ(Resting(effect), c.retired);
    // The pool began with two copies and one was taken. A return makes 2 again, while an effect
    // filed twice would make 3.
    EXPECT_EQ(PoolManager::SpareCount(name), c.retired ? 2 : 1) << "filed once";
  }
}

TEST_F(RetiringEffectsTest, AnEffectSetToBeDestroyedLeavesThePoolForGood) {
  Timed("Spark", {.justDestroy = true});
  // A handle can still be asked after the object is destroyed, and then gives null; a raw pointer
  // would dangle.
  platform::Handle<GameObject> spark = Take("Spark");
  s.RunSeconds(3.1f);
  EXPECT_EQ(spark.Get(), nullptr);
  // The copy that was never taken is the one left: the destroyed one is neither filed again nor
  // replaced.
  EXPECT_EQ(PoolManager::SpareCount("Spark"), 1);
}

TEST_F(RetiringEffectsTest, AParticleEffectIsBackInThePoolWhenItsLastParticleHasDied) {
  s.engine.templates().Register("Burst", [](GameObject& root) {
    auto* p = root.AddComponent<platform::ParticleSystem>();
    p->main.duration = 0.2f;
    p->main.loop = false;
    p->main.startLifetime = {0.3f};
    // With no steady rate, the five particles of the burst at time 0 are the only ones, so the
    // last dies at about 0.3 s, later than the emission's end at 0.2 s.
    p->emission.rateOverTime = 0;
    p->emission.bursts = {{0, 5}};
    root.AddComponent<ParticleSystemPooler>();
  });
  PoolManager::AddPoolEntry("Burst", 2);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first play" : "played again");
    GameObject* burst = Take("Burst");
    // 0.25 s falls between the emission's end and the last particle's death; the further 0.2 s
    // reaches 0.45 s, past both.
    s.RunSeconds(0.25f);
    EXPECT_TRUE(burst->activeSelf()) << "its emission is over, but its particles still live";
    s.RunSeconds(0.2f);
    EXPECT_TRUE(Resting(burst));
  }
}

TEST_F(RetiringEffectsTest, RandomContentShowsOnCopiesByItsChance) {
  struct Case {
    float chance;
    int minShown, maxShown;  // of 200 copies
  };
  // Chances 0 and 1 must hold exactly. For 0.5 the expected count is 100 with a standard deviation
  // of about 7, so a margin of 30 either way makes a chance failure very rare.
  for (const Case c : {Case{0, 0, 0}, Case{1, 200, 200}, Case{0.5f, 70, 130}}) {
    SCOPED_TRACE(c.chance);
    s.engine.templates().Register("Maybe", [c](GameObject& root) {
      root.AddComponent<RandomEnabler>()->enableChance = c.chance;
    });
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
      GameObject* o = GameObject::Instantiate("Maybe");
      // An active copy adds 1 and an inactive one 0.
      shown += o->activeSelf();
      GameObject::Destroy(o);
    }
    EXPECT_GE(shown, c.minShown);
    EXPECT_LE(shown, c.maxShown);
  }
}

}  // namespace
}  // namespace quorb::testing
