#pragma once
// The play field, the gun and the bonus manager in one scene, wired as the game scene wires
// them (the play field's questions answered by the game's own ports): a bonus table of a bomb,
// a colour bomb per colour and a laser, and ball-table rows that fire the bonus projectiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayFieldPorts.h"
#include "bonuses/BonusesManager.h"
#include "bonuses/BonusesSetup.h"
#include "core/BallColoredComponentsManager.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {

class BonusScenario {
 public:
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;
  BonusesManager* manager = nullptr;
  std::vector<BonusType> freed;  // bonuses freed on the field, in order
  platform::Subscription freedLog;
  // The scenario hears the reports itself again: the game's ports answer them with the fan-out.
  platform::Port<PlayFieldAnalytics>::Registration analyticsAnswer;

  static BonusesList Bonuses() {
    BonusesList list;
    list.bonuses.push_back({BonusType::Bomb, {BallConfig{BallType::Bonus, BallColor::Red, BonusType::Bomb}}});
    for (BallColor c : BALL_COLORS)
      list.bonuses.push_back({BonusType::ColorBomb, {BallConfig{BallType::Bonus, c, BonusType::ColorBomb}}});
    list.bonuses.push_back({BonusType::Laser, {BallConfig{BallType::Bonus, BallColor::Red, BonusType::Laser}}});
    return list;
  }

  // The look colour of each plain row, so a glow can tell them apart.
  static platform::Color LookOf(BallColor c) {
    switch (c) {
      case BallColor::Red: return {0.9f, 0.1f, 0.1f, 1};
      case BallColor::Green: return {0.1f, 0.8f, 0.2f, 1};
      case BallColor::Blue: return {0.1f, 0.3f, 0.9f, 1};
      case BallColor::Yellow: return {0.9f, 0.9f, 0.1f, 1};
      case BallColor::Magenta: return {0.8f, 0.2f, 0.8f, 1};
    }
    return platform::Color::White();
  }

  // The gun's rows with looks of their own colour, and one row per bonus ball, fired as the
  // bonus projectile.
  static BallColoredComponentsList Table() {
    BallColoredComponentsList table = ShooterScenario::Table();
    for (BallColoredComponents& row : table.ballColoredComponents) {
      if (row.ballType != BallType::Common) continue;
      row.ballVisualTemplate = {"BonusTestLook_" + row.name, 8};
      row.lookColor = LookOf(row.ballColor);
    }
    for (const Bonus& b : Bonuses().bonuses) {
      BallColoredComponents row;
      row.name = std::string(BonusTypeName(b.bonunsType)) + "_" + std::string(BallColorName(b.ballConfig[0].ballColor));
      row.ballType = BallType::Bonus;
      row.bonunsType = b.bonunsType;
      row.ballColor = b.ballConfig[0].ballColor;
      row.ballVisualTemplate = {"TestLook_Red", 2};
      row.projectileTemplate = {b.bonunsType == BonusType::Bomb        ? BonusesSetup::BOMB_PROJECTILE
                                : b.bonunsType == BonusType::ColorBomb ? BonusesSetup::COLOR_BOMB_PROJECTILE
                                                                       : BonusesSetup::LASER_PROJECTILE,
                                2};
      table.ballColoredComponents.push_back(row);
    }
    return table;
  }

  BonusScenario() {
    platform::GameObject::Create("PlayFieldPorts")->AddComponent<PlayFieldPorts>();
    analyticsAnswer.Begin(s.answers);
    BonusesSetup::RegisterTemplates(s.engine.templates());
    PlayFieldSetup::RegisterBallLooks(s.engine.templates(), Table());
    platform::GameObject* rows = platform::GameObject::Create("BonusRows");
    rows->SetActive(false);
    rows->AddComponent<BallColoredComponentsManager>()->ballColoredComponentsList = Table();
    rows->SetActive(true);
    manager = BonusesSetup::Build(s.engine.ActiveScene(), Bonuses(), Table());
    freedLog = BonusesManager::onBonusAppearedAtPos.Subscribe([this](BonusType t, platform::Vec3) { freed.push_back(t); });
  }

  // A straight level of one track along x at y = 0 (x -20…20: distance 20 is x 0), in play,
  // frozen and emptied so a test lays its own chain; the gun fires straight up from x = 0.
  // Nothing more spawns, so a removal that empties the field wins the level.
  void PlayEmpty(GameMode mode = GameMode::NewOrder) {
    ASSERT_TRUE(sc.LoadStraight(mode));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.ClearChains();
    s.RunSeconds(0.3f);  // past the gun's shot interval
  }
  // Waits until the projectile in flight has struck something (or gone).
  bool RunUntilLanded(float seconds = 2) {
    return s.RunUntil([this] { return sc.shooter().currProjectiles.empty(); }, seconds);
  }
};

}  // namespace quorb::testing
