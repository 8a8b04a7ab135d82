#pragma once
// The play field, the gun and the bonuses of BonusScenario with the special balls' templates and
// counter: a test lays a chain by hand on the straight track (distance 20 is x 0, over the gun)
// and puts special balls on it through a controller of the game's own templates, placed as a
// level template places one.
#include <memory>
#include <vector>

#include "BonusScenario.h"
#include "bonuses/special/PotionBall.h"
#include "bonuses/special/SpecialBall.h"
#include "bonuses/special/SpecialBallsCounter.h"
#include "bonuses/special/SpecialBallsSetup.h"
#include "bonuses/special/SpecialBallsSpawner.h"
#include "core/SpecialBallsPlacement.h"

namespace quorb::testing {

class SpecialBallScenario {
 public:
  std::unique_ptr<BonusScenario> bonus = std::make_unique<BonusScenario>();

  SpecialBallScenario() { Prepare(); }

  // A fresh scene, for the next case of a table.
  void Restart() {
    bonus.reset();
    bonus = std::make_unique<BonusScenario>();
    Prepare();
  }

  PlayFieldScenario& s() { return bonus->s; }
  GameManager& gm() { return s().gm(); }
  Track& track() { return s().track(0); }
  std::vector<Ball*>& chain() { return s().chain(0); }

  // A controller of one of the kinds' templates that makes no runs of its own.
  template <typename C = SpecialBallsSpawner>
  C* Controller(const char* templateName) {
    platform::GameObject* holder = platform::GameObject::Create("TestSpecialBalls");
    holder->AddComponent<SpecialBallsPlacement>()->parts = 0;
    platform::GameObject* o =
        platform::GameObject::Instantiate(templateName, {}, platform::Quat::Identity(), holder->transform());
    return o ? o->GetComponent<C>() : nullptr;
  }

  // The controller of a kind (one per kind and scene).
  SpecialBallsSpawner* ControllerOf(SpecialBallType kind) {
    SpecialBallsSpawner*& c = controllers[static_cast<size_t>(Slot(kind))];
    if (!c) c = Controller(TemplateOf(kind));
    return c;
  }
  static const char* TemplateOf(SpecialBallType kind) {
    switch (kind) {
      case SpecialBallType::Slime: return SpecialBallsSetup::SLIME_SPAWNER;
      case SpecialBallType::DarkEnergy: return SpecialBallsSetup::DARK_ENERGY_CONTROLLER;
      case SpecialBallType::BubbleGum: return SpecialBallsSetup::BUBBLE_GUM_CONTROLLER;
      default: return SpecialBallsSetup::POTION_SPAWNER;
    }
  }

  // Plain balls, head first, one spacing apart from `head` on; a ball whose entry is a special
  // kind becomes a special ball of that kind (its colour from `colors`).
  struct Entry {
    BallColor color;
    SpecialBallType kind = SpecialBallType::None;
  };
  std::vector<Ball*> Lay(std::initializer_list<Entry> headToTail, double head = 21.2) {
    std::vector<Ball*> out;
    for (const Entry& e : headToTail) {
      Ball* b = s().PlaceBall(0, BallConfig{BallType::Common, e.color}, head);
      if (e.kind != SpecialBallType::None) Make(e.kind, b);
      out.push_back(b);
      head -= s().size();
    }
    return out;
  }
  SpecialBall* Make(SpecialBallType kind, Ball* ball) {
    SpecialBallsSpawner* c = ControllerOf(kind);
    return c ? c->SpawnSpecialBall(ball, c) : nullptr;
  }

  // The play field's match check around `interest`, as after a placed shot.
  void CheckAround(Ball* interest) {
    track().placingBall = true;
    track().newBallDict = interest;
    gm().CheckBalls(s().spline(0), false);
  }
  bool InChain(const Ball* b) { return std::find(chain().begin(), chain().end(), b) != chain().end(); }
  static SpecialBall* SpecialOf(const Ball* b) {
    return b->ballConfig().ballType == BallType::Special ? b->specialBallLink : nullptr;
  }

 private:
  static int Slot(SpecialBallType kind) { return static_cast<int>(kind) / 10 - 1; }
  void Prepare() {
    SpecialBallsSetup::RegisterTemplates(s().engine.templates());
    SpecialBallsSetup::Build(s().engine.ActiveScene());
    controllers.fill(nullptr);
  }
  std::array<SpecialBallsSpawner*, 4> controllers{};
};

}  // namespace quorb::testing
