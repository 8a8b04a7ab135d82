#include "app/PlayFieldPorts.h"

#include "screens/UIManager.h"
#include "shooter/ActionShoot.h"

namespace quorb {

void PlayFieldPorts::Awake() {
  gunRegistration = platform::Port<ShooterLink>::Registration{gun};
  screensRegistration = platform::Port<SecondChancePanel>::Registration{screens};
}

void PlayFieldPorts::OnDestroy() {
  gunRegistration.End();
  screensRegistration.End();
}

int PlayFieldPorts::GunAnswer::ShootCount() const { return ActionShoot::ShootCount; }

void PlayFieldPorts::GunAnswer::CheckColorsByList(std::span<const BallColor> colors) {
  if (ActionShoot::instance) ActionShoot::instance->CheckColorsByList(colors);
}

platform::Subscription PlayFieldPorts::GunAnswer::OnShooted(ShotListener listener) {
  return ActionShoot::onShooted.Subscribe([listener] { listener.call(listener.target); });
}

void PlayFieldPorts::ScreensAnswer::ShowSecondChancePanel() {
  if (UIManager::Instance) UIManager::Instance->ShowSecondChancePanel();
}

}  // namespace quorb
