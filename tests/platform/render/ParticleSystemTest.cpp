/*
 * Steps a particle system at a fixed 60 frames a second and checks when it emits, when its
 * particles die and when it reports that it stopped. Make builds the system while its object is
 * inactive, subscribes a listener that counts the stops and notes the game time, and then
 * activates it; Run advances the engine by whole frames. No renderer is added, so the tests cover
 * the simulation alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Visuals.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RenderParticlesTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(bool loop, float rate, float lifetime, float duration = 1) {
    GameObject* go = GameObject::Create("fx");
    go->SetActive(false);  // configure before it starts playing
    ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = duration;
    ps->main.startLifetime = lifetime;
    ps->emission.rateOverTime = rate;
    sub = ps->onStopped.Subscribe([this](ParticleSystem&) {
      ++stopped;
      stoppedAt = Time::time();
    });
    go->SetActive(true);
    return ps;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s is 30 frames even if the division gives
    // slightly less.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine.Frame(kFrame);
  }

  // Members are destroyed in reverse order: sub goes before the engine, and the counters that the
  // listener writes outlive both.
  int stopped = 0;
  float stoppedAt = -1;
  Engine engine;
  ParticleSystem* ps = nullptr;
  Subscription sub;
};

TEST_F(RenderParticlesTest, NonLoopingSystemReportsStoppedOnceWhenItsLastParticleDies) {
  Make(false, 10, 0.5f, 1);
  Run(0.5f);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_GT(ps->particleCount(), 0);
  Run(0.75f);  // emitting ended at 1 s; the last particles live until about 1.5 s
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(stopped, 0);
  Run(0.5f);
  EXPECT_EQ(stopped, 1);
  // Emission ends at 1 s and the last particle lives 0.5 s more.
  EXPECT_NEAR(stoppedAt, 1.5f, 0.05f);
  EXPECT_TRUE(ps->isStopped());
  Run(1);
  EXPECT_EQ(stopped, 1) << "reported once per play";
}

TEST_F(RenderParticlesTest, StopEndsALoopingSystemAfterItsParticlesDie) {
  Make(true, 30, 0.3f);
  Run(2);
  EXPECT_EQ(stopped, 0) << "a looping system plays on";
  ps->Stop();
  const float stopTime = Time::time();
  // 0.25 s is shorter than the lifetime of 0.3 s, so the newest particles are still alive; the
  // further 0.1 s takes the total past it.
  Run(0.25f);
  EXPECT_EQ(stopped, 0) << "particles already out finish their lives";
  Run(0.1f);
  EXPECT_EQ(stopped, 1);
  EXPECT_LE(stoppedAt - stopTime, 0.3f + kFrame * 1.5f);
}

TEST_F(RenderParticlesTest, StopAndClearReportsOnTheNextFrame) {
  Make(true, 30, 5);
  Run(0.5f);
  ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(stopped, 0) << "not from inside Stop: the listener may deactivate the object";
  engine.Frame(kFrame);
  EXPECT_EQ(stopped, 1);
}

TEST_F(RenderParticlesTest, EmissionOffPausesWithoutStopping) {
  Make(true, 30, 0.2f);
  Run(0.5f);
  ps->emission.enabled = false;
  // One second is five lifetimes, so the system runs empty and must still count as playing.
  Run(1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(stopped, 0);
  ps->emission.enabled = true;
  Run(0.2f);
  EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(RenderParticlesTest, BurstsAndCapAndTimeScale) {
  Make(false, 0, 1, 2);
  ps->main.maxParticles = 12;
  // Set after activation but before the first frame, so the burst at time 0 still fires. The
  // second would bring 5 + 20 = 25 particles, and the cap of 12 cuts it short while the first five
  // are still alive.
  ps->emission.bursts = {{0, 5}, {0.5f, 20}};
  engine.Frame(kFrame);
  EXPECT_EQ(ps->particleCount(), 5);
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 12) << "the cap holds";
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_EQ(ps->particleCount(), 12) << "game time stands still";
  EXPECT_EQ(stopped, 0);
  Time::SetTimeScale(1);
  Run(2);
  EXPECT_EQ(stopped, 1);
}

TEST_F(RenderParticlesTest, ReactivationPlaysAgainAndReportsAgain) {
  Make(false, 0, 0.2f, 0.1f);
  ps->emission.bursts = {{0, 3}};
  Run(0.5f);
  EXPECT_EQ(stopped, 1);
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Run(0.5f);
  EXPECT_EQ(stopped, 2);
}

// A run that draws nothing keeps the births, ages and deaths of a drawn one: the same counts
// frame by frame and the same end, with random lifetimes, for every shape (each shape draws a
// different number of values for a place nobody sees).
TEST_F(RenderParticlesTest, WithoutMotionParticlesLiveAndDieAsWithIt) {
  for (const ParticleSystem::ShapeType shape :
       {ParticleSystem::ShapeType::Cone, ParticleSystem::ShapeType::Sphere, ParticleSystem::ShapeType::Point}) {
    SCOPED_TRACE(static_cast<int>(shape));
    std::vector<int> counts[2];
    int ends[2] = {};  // the frame of the stop
    for (int pass = 0; pass < 2; ++pass) {
      Visuals::SetDrawn(pass == 0);
      stopped = 0;
      Make(false, 40, 0, 0.5f);
      // Replaces the zero lifetime given to Make before any frame has run.
      ps->main.startLifetime = ParticleSystem::Range(0.1f, 0.9f);
      ps->main.gravityModifier = 1;
      ps->shape.shapeType = shape;
      ps->emission.bursts = {{0.2f, 15}};
      // Both passes need the same seed, or their random lifetimes would differ whatever the
      // drawing flag does.
      ps->SetSeed(12345);
      // 120 frames are 2 s, enough for 0.5 s of emission plus the longest life of 0.9 s.
      for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(kFrame);
        counts[pass].push_back(ps->particleCount());
        // Zero stands for no stop yet, so only the first frame that sees the stop is kept.
        if (stopped == 1 && ends[pass] == 0) ends[pass] = frame;
      }
      EXPECT_EQ(stopped, 1);
      GameObject::Destroy(ps->gameObject());
    }
    // The flag is static and outlives this test, so it is switched on again for whatever runs
    // next.
    Visuals::SetDrawn(true);
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_EQ(ends[0], ends[1]);
  }
}

}  // namespace
}  // namespace quorb::platform
