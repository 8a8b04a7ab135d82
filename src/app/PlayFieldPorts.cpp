#include "app/PlayFieldPorts.h"

#include "scoring/ScoreManager.h"
#include "screens/UIManager.h"
#include "shooter/ActionShoot.h"

namespace quorb {

void PlayFieldPorts::Awake() {
  gunRegistration = platform::Port<ShooterLink>::Registration{gun};
  screensRegistration = platform::Port<SecondChancePanel>::Registration{screens};
  scoreRegistration = platform::Port<LevelScore>::Registration{score};
}

void PlayFieldPorts::OnDestroy() {
  gunRegistration.End();
  screensRegistration.End();
  scoreRegistration.End();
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

int PlayFieldPorts::ScoreAnswer::LevelScores() const {
  return ScoreManager::Instance ? ScoreManager::Instance->levelScores() : 0;
}

void PlayFieldPorts::ScoreAnswer::SetStarsScoresMultiplier(float multiplier) {
  if (ScoreManager::Instance) ScoreManager::Instance->SetStarsScoresMultiplier(multiplier);
}

}  // namespace quorb
