/*
 * Turns each opening of the second-chance panel into a priced offer that ends bought, declined or
 * closed unanswered. OnEnable stops time and sets the price, the buttons lead to TryRewind or
 * CloseAndAllowLoose, and hiding the main panel brings OnDisable, which sets the time scale again.
 * The answered flag carries the outcome to the next opening.
 */
#include "ui/OutOfTimePopUpController.h"

#include <string>

#include "core/GameManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "progress/MoneyManager.h"

namespace quorb {

namespace {
const platform::Color kAffordable{1, 1, 1, 1};
const platform::Color kTooDear{0.45f, 0.45f, 0.5f, 1};  // multiplies the button's colour
}  // namespace

void OutOfTimePopUpController::Awake() {
  Instance = this;
  // The counters are static and outlive the popup, so each new one starts them again from 0.
  _bought = 0;
  _declined = 0;
  if (auto* b = rewindButton.Get()) rewindClicked = b->onClick.Subscribe(this, &OutOfTimePopUpController::TryRewind);
  if (auto* b = giveUpButton.Get())
    giveUpClicked = b->onClick.Subscribe(this, &OutOfTimePopUpController::CloseAndAllowLoose);
  if (auto* b = viewButton.Get()) viewClicked = b->onClick.Subscribe([this] { ShowPopUp(false); });
  if (auto* b = backButton.Get()) backClicked = b->onClick.Subscribe([this] { ShowPopUp(true); });
  stateChanged = GameManager::gameStateChanged.Subscribe(this, &OutOfTimePopUpController::OnGameStateChanged);
  moneyChanged = MoneyManager::MoneyChanged.Subscribe([this](std::int32_t) { ShowAffordable(); });
}

void OutOfTimePopUpController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void OutOfTimePopUpController::OnGameStateChanged(GameState, GameState current) {
  if (current == GameState::LevelStarting) {
    enableCount = 0;
    answered = true;
  }
}

void OutOfTimePopUpController::OnEnable() {
  platform::Time::SetTimeScale(0);
  // An offer closed unanswered (a pause closes it) comes back at its price.
  if (answered || enableCount == 0) ++enableCount;
  answered = false;
  // First opening: count 1, cost 100. Closed by a pause and reopened: still 1 and 100. Bought or
  // declined, then opened again: 2 and 200.
  cost = COST_STEP * enableCount;
  if (LocalazableUIText* t = costText.Get()) t->SetArgs({std::to_string(cost)});
  ShowAffordable();
  ShowPopUp(true);
}

// A pause that closed the panel keeps its own stillness.
void OutOfTimePopUpController::OnDisable() {
  platform::Time::SetTimeScale(GameManager::currGameState() == GameState::Pause ? 0.0f : 1.0f);
}

void OutOfTimePopUpController::Update() {
  // Left to Update so that OnEnable has finished counting and pricing the offer before it is
  // declined.
  if (declineWhenUnattended) CloseAndAllowLoose();
}

void OutOfTimePopUpController::ShowPopUp(bool active) {
  if (platform::GameObject* p = popupPanel.Get()) p->SetActive(active);
  if (platform::GameObject* v = vewLevelPanel.Get()) v->SetActive(!active);
}

bool OutOfTimePopUpController::CanAfford() const {
  return MoneyManager::Instance && MoneyManager::Instance->MoneyAmount() >= cost;
}

// Runs on each money change too, so gold gained while the offer is open lights the button again.
// Only the colour changes here; the button is not disabled, and a press without the gold ends in
// TryRewind's refusal.
void OutOfTimePopUpController::ShowAffordable() {
  const bool affordable = CanAfford();
  if (platform::GameObject* n = notEnoughGold.Get()) n->SetActive(!affordable);
  if (platform::Button* b = rewindButton.Get()) {
    platform::ColorBlock colors = b->colors;
    colors.normalColor = affordable ? kAffordable : kTooDear;
    b->colors = colors;
  }
}

void OutOfTimePopUpController::TryRewind() {
  // Refused: the gold counters flash, and the offer stays.
  if (!MoneyManager::Instance || !MoneyManager::Instance->TryToSpendMoney(cost)) return;
  ++_bought;
  answered = true;
  if (GameManager* gm = GameManager::Instance) gm->RewindAllLines();
  platform::Time::SetTimeScale(1);
  if (platform::GameObject* p = mainPanel.Get()) p->SetActive(false);
}

void OutOfTimePopUpController::CloseAndAllowLoose() {
  ++_declined;
  answered = true;
  // Set before the panel closes and time restarts, so losing is already allowed when play goes on.
  GameManager::CanLose = true;
  if (platform::GameObject* p = mainPanel.Get()) p->SetActive(false);
}

}  // namespace quorb
