/*
 * Connects the play field's ports to the game's managers and static services. Awake puts one
 * answer object behind each port and OnDestroy takes them away again; between the two, a call on a
 * port lands in one of the small methods below. They keep no state: a manager is looked up through
 * its static instance at each call, so it may appear after Awake or go before OnDestroy. While it
 * is absent, commands do nothing and queries fall back to zero or to the port's own default.
 */
#include "app/PlayFieldPorts.h"

#include "progress/LevelManager.h"
#include "bonuses/BallOnLineColorizer.h"
#include "bonuses/BonusesManager.h"
#include "scoring/ScoreManager.h"
#include "screens/SkipProvider.h"
#include "screens/UIManager.h"
#include "services/CustomAnalytics.h"
#include "shooter/ActionShoot.h"
#include "ui/UIBonusAppearController.h"
#include "ui/LifesScreenController.h"

namespace quorb {

// The answers are members of this component, so a port must not hold one longer than the component
// lives. A new port needs a Begin here and its matching End in OnDestroy.
void PlayFieldPorts::Awake() {
  gunRegistration.Begin(gun);
  screensRegistration.Begin(screens);
  scoreRegistration.Begin(score);
  skipRegistration.Begin(skip);
  levelRegistration.Begin(level);
  chestsRegistration.Begin(chests);
  fadersRegistration.Begin(faders);
  bonusesRegistration.Begin(bonuses);
  gatesRegistration.Begin(gates);
  analyticsRegistration.Begin(analytics);
  bonusStockRegistration.Begin(bonusStock);
  bubblesRegistration.Begin(bubbles);
  storedLivesRegistration.Begin(storedLives);
  specialBallsRegistration.Begin(specialBalls);
}

void PlayFieldPorts::OnDestroy() {
  gunRegistration.End();
  screensRegistration.End();
  scoreRegistration.End();
  skipRegistration.End();
  levelRegistration.End();
  chestsRegistration.End();
  fadersRegistration.End();
  bonusesRegistration.End();
  gatesRegistration.End();
  analyticsRegistration.End();
  bonusStockRegistration.End();
  bubblesRegistration.End();
  storedLivesRegistration.End();
  specialBallsRegistration.End();
}

int PlayFieldPorts::GunAnswer::ShootCount() const { return ActionShoot::ShootCount; }

void PlayFieldPorts::GunAnswer::CheckColorsByList(std::span<const BallColor> colors) {
  if (ActionShoot::instance) ActionShoot::instance->CheckColorsByList(colors);
}

// The shot event is static, so a listener can subscribe before a gun stands in the scene, whereas
// CheckColorsByList needs the instance.
platform::Subscription PlayFieldPorts::GunAnswer::OnShooted(PortCallback listener) {
  return ActionShoot::onShooted.Subscribe([listener] { listener(); });
}

void PlayFieldPorts::ScreensAnswer::ShowSecondChancePanel() {
  if (UIManager::Instance) UIManager::Instance->ShowSecondChancePanel();
}

platform::Subscription PlayFieldPorts::SkipAnswer::OnSkip(PortCallback listener) {
  return SkipProvider::OnSkip.Subscribe([listener] { listener(); });
}

void PlayFieldPorts::LivesAnswer::AddLifeForStorage(int count, std::string_view source) {
  LifesScreenController::StoreLives(count, source);
}

int PlayFieldPorts::ScoreAnswer::LevelScores() const {
  return ScoreManager::Instance ? ScoreManager::Instance->levelScores() : 0;
}

// Without a score manager the multiplier is dropped, not kept for one that starts later.
void PlayFieldPorts::ScoreAnswer::SetStarsScoresMultiplier(float multiplier) {
  if (ScoreManager::Instance) ScoreManager::Instance->SetStarsScoresMultiplier(multiplier);
}

// The qualified call in the fallback runs the base class's answer; unqualified, it would call this
// override again without end.
GameMode PlayFieldPorts::LevelAnswer::CurrentGameMode() const {
  return LevelManager::Instance ? LevelManager::Instance->currentGameMode() : LevelInPlay::CurrentGameMode();
}

int PlayFieldPorts::BonusesAnswer::UsedBonuses() const { return BonusesManager::UsedBonuses(); }

void PlayFieldPorts::BonusesAnswer::SpawnBonusOnPos(platform::Vec3 position) {
  if (BonusesManager::Instance) BonusesManager::Instance->SpawnBonusOnPos(position);
}

void PlayFieldPorts::GatesAnswer::BindColorGate(platform::GameObject* object, platform::TrackSpline* track) {
  BallOnLineColorizer::BindColorGate(object, track);
}

// Exactly one of the two paths takes the items, so a reward is not added twice.
void PlayFieldPorts::BonusStockAnswer::AddItemToPermanentInventoryInventory(const std::map<BonusType, int>& items) {
  if (!BonusesManager::Instance) {
    PermanentBonusStock::AddItemToPermanentInventoryInventory(items);
    return;
  }
  // The map holds each type once, so Set needs no summing: an entry with count 2 becomes one Set
  // with 2.
  BonusMap<int> added;
  for (const auto& [type, count] : items) added.Set(type, count);
  BonusesManager::AddItemToPermanentInventoryInventory(added);
}

bool PlayFieldPorts::BubblesAnswer::NeedDelayForBonusBubbleAnimation() const {
  return UIBonusAppearController::NeedDelayForBonusBubbleAnimation();
}

void PlayFieldPorts::AnalyticsAnswer::CustomEvent(std::string_view eventName, const AnalyticsContents& contents) {
  CustomAnalytics::CustomEvent(eventName, contents);
}

}  // namespace quorb
