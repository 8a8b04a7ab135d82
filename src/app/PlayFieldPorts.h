#pragma once
// Where the game's subsystems answer the play field's questions. One of these stands in the game
// scene; while it lives, the gun answers for the shots and the screens offer the second chance.
// Each answer ends with this component, so a scene built again (or a test's scene) starts from
// the neutral answers.
#include "core/ports/SecondChancePanel.h"
#include "core/ports/ShooterLink.h"
#include "platform/events/Port.h"
#include "platform/scene/Component.h"

namespace quorb {

class PlayFieldPorts : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The player's gun of the scene, when it stands.
  class GunAnswer : public ShooterLink {
   public:
    int ShootCount() const override;
    void CheckColorsByList(std::span<const BallColor> colors) override;
    platform::Subscription OnShooted(ShotListener listener) override;
  };
  // The screens' manager of the scene, when it stands.
  class ScreensAnswer : public SecondChancePanel {
   public:
    void ShowSecondChancePanel() override;
  };

  GunAnswer gun;
  ScreensAnswer screens;
  platform::Port<ShooterLink>::Registration gunRegistration;
  platform::Port<SecondChancePanel>::Registration screensRegistration;
};

}  // namespace quorb
