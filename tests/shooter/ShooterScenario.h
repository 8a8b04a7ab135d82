#pragma once
// The play field with the shooter in one scene: physics, the UI system and a camera framing
// the play plane as the game scene does, and the ball table's rows with the plain projectile
// and aim lines.
#include <gtest/gtest.h>

#include <memory>

#include "core/BallColoredComponentsManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "shooter/ActionShoot.h"
#include "shooter/Player.h"
#include "shooter/PyrelProjectileScript.h"
#include "shooter/ShooterSetup.h"
#include "shooter/UIShootButton.h"
#include "support/PlayFieldScenario.h"

namespace quorb::testing {

class ShooterScenario {
 public:
  static constexpr float kFrame = PlayFieldScenario::kFrame;

  PlayFieldScenario s;
  platform::PhysicsSystem physics{s.engine};
  platform::UiSystem ui{s.engine};

  static BallColoredComponentsList Table() {
    BallColoredComponentsList table = PlayFieldScenario::Table();
    for (BallColoredComponents& row : table.ballColoredComponents) {
      if (row.ballType != BallType::Common) continue;
      row.projectileTemplate = {ShooterSetup::PROJECTILE_TEMPLATE, 4};
      row.lineObject = "TestLine_" + row.name;
    }
    return table;
  }

  ShooterScenario() {
    platform::Screen::SetSize(540, 960);
    ShooterSetup::RegisterTemplates(s.engine.templates());
    ShooterSetup::RegisterAimLines(s.engine.templates(), Table());
    // A second table manager takes over the lookups with the shooter's rows.
    platform::GameObject* rows = platform::GameObject::Create("ShooterRows");
    rows->SetActive(false);
    rows->AddComponent<BallColoredComponentsManager>()->ballColoredComponentsList = Table();
    rows->SetActive(true);
    platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 1.875f, -19.5f});
    cameraObject->AddComponent<platform::Camera>()->fieldOfView = 60;
    ShooterSetup::Build(s.engine.ActiveScene(), Table());
  }

  ActionShoot& shooter() const { return *ActionShoot::instance; }
  platform::Transform* gun() const { return Player::Instance->PlayerGun()->transform(); }
  platform::Camera* camera() const { return platform::Camera::main(); }

  // A level of one straight track along x at height `y`, from x = -20 to 20; the level's
  // colours are the given ones.
  bool LoadStraight(GameMode mode, int number = 1, float y = 0, int colors = 3) {
    nlohmann::json t;
    t["tracks"] = {{{"points", {{-20, y, 0}, {20, y, 0}}}}};
    t["spawnPositions"] = {{{"spawnObject", "Player"}, {"position", {0, -6, 0}}}};
    t["introRunner"] = {{"delay", 2.0f}, {"speed", 20}, {"points", {{0, 5, 0}, {2, 5, 0}}}};
    const std::string record = R"({"ballCount": 30, "colors": )" + std::to_string(colors) + "}";
    return s.Load(record, t.dump(), number, nullptr, mode);
  }

  // The screen point (pixels) over a world point of the play plane.
  platform::Vec2 Screen(platform::Vec3 world) const {
    const platform::Vec3 p = camera()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void Press(platform::Vec2 at) { ui.InjectPointer(platform::PointerKind::Down, at); }
  void Drag(platform::Vec2 to) { ui.InjectPointer(platform::PointerKind::Move, to); }
  void Release(platform::Vec2 at) { ui.InjectPointer(platform::PointerKind::Up, at); }

  // The projectile launched last, if it is still tracked.
  PyrelProjectileScript* LastProjectile() const {
    return shooter().currProjectiles.empty() ? nullptr : shooter().currProjectiles.back();
  }
};

}  // namespace quorb::testing
