/*
 * Runs the shop popup from events: a request for a bonus type finds its pack, stops the game's
 * time and fills the popup, and a purchase spends the gold, adds the pack to the permanent stock
 * and closes the popup. The chosen pack links these steps: ShowPopUpForBonusType sets it, and
 * ShowAffordable and TryBuy read it. It is a pointer into bonusSettings, so that vector must not
 * be refilled or resized while a pack is chosen.
 */
#include "ui/BuyBonusIngameController.h"

#include <string>

#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "platform/time/Time.h"
#include "progress/MoneyManager.h"
#include "ui/UIBuyBonusButton.h"

namespace quorb {

namespace {
const platform::Color kPriceColor{1, 0.86f, 0.45f, 1};
const platform::Color kTooDearColor{1, 0.35f, 0.3f, 1};
}  // namespace

std::vector<BonusSetting> BuyBonusIngameController::DefaultSettings() {
  return {
      {BonusType::Rewind, 150, 3, "bonus_rewind_name", "bonus_rewind_desc", "sprites/bonus_rewind.png"},
      {BonusType::Laser, 200, 3, "bonus_laser_name", "bonus_laser_desc", "sprites/bonus_laser.png"},
      {BonusType::Repaint, 200, 3, "bonus_repaint_name", "bonus_repaint_desc", "sprites/bonus_repaint.png"},
  };
}

// The button handles must be set before this runs, because the clicks are hooked up only here.
void BuyBonusIngameController::Awake() {
  Instance = this;
  if (auto* b = buttonBuy.Get()) buyClicked = b->onClick.Subscribe(this, &BuyBonusIngameController::TryBuy);
  if (auto* b = buttonClose.Get()) closeClicked = b->onClick.Subscribe(this, &BuyBonusIngameController::ClosePopUp);
  showAsked = UIBuyBonusButton::OnTryToShowPopUp.Subscribe(this, &BuyBonusIngameController::ShowPopUpForBonusType);
  moneyChanged = MoneyManager::MoneyChanged.Subscribe([this](std::int32_t) { ShowAffordable(); });
  stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState, GameState) {
    if (IsOpen()) ClosePopUp();
  });
}

void BuyBonusIngameController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BuyBonusIngameController::OnEnable() {
  if (platform::GameObject* p = popupPanel.Get()) p->SetActive(false);
}

bool BuyBonusIngameController::IsOpen() const {
  const platform::GameObject* p = popupPanel.Get();
  return p && p->activeSelf();
}

void BuyBonusIngameController::ShowPopUpForBonusType(BonusType type) {
  currentBonusSetting = nullptr;
  for (const BonusSetting& s : bonusSettings)
    if (s.bonusType == type) {
      currentBonusSetting = &s;
      break;
    }
  // A type without a pack leaves here, before the time is stopped, so there is nothing to undo.
  if (!currentBonusSetting) return;
  platform::Time::SetTimeScale(0);
  const BonusSetting& s = *currentBonusSetting;
  if (auto* t = costText.Get()) t->text = std::to_string(s.cost);
  if (auto* t = countText.Get()) t->text = "x" + std::to_string(s.count);
  if (auto* t = nameText.Get()) t->SetKey(s.nameLocalizationKey);
  if (auto* t = descriptionText.Get()) t->SetKey(s.descriptionLocalizationKey);
  if (auto* i = spriteImage.Get()) i->sprite = s.sprite;
  if (platform::GameObject* p = popupPanel.Get()) p->SetActive(true);
  ShowAffordable();
}

void BuyBonusIngameController::ShowAffordable() {
  if (!currentBonusSetting) return;
  // Gold equal to the cost is enough: 150 gold buys a pack at 150. Without a MoneyManager the pack
  // counts as too dear.
  const bool affordable = MoneyManager::Instance && MoneyManager::Instance->MoneyAmount() >= currentBonusSetting->cost;
  if (auto* t = costText.Get()) t->color = affordable ? kPriceColor : kTooDearColor;
  if (platform::GameObject* n = notEnoughGold.Get()) n->SetActive(!affordable);
}

void BuyBonusIngameController::TryBuy() {
  if (!currentBonusSetting || !MoneyManager::Instance) return;
  // The gold goes first: a refused payment returns before the stock grows and leaves the popup
  // open.
  if (!MoneyManager::Instance->TryToSpendMoney(currentBonusSetting->cost)) return;
  BonusesManager::AddItemToPermanentInventoryInventory({{currentBonusSetting->bonusType, currentBonusSetting->count}});
  ClosePopUp();
}

void BuyBonusIngameController::ClosePopUp() {
  // Read before the panel is hidden, since IsOpen looks at the panel's own active flag and would
  // answer false afterwards.
  const bool wasOpen = IsOpen();
  if (platform::GameObject* p = popupPanel.Get()) p->SetActive(false);
  // Only a shop that stood open gives the time back, and the pause keeps its own.
  if (wasOpen && GameManager::currGameState() != GameState::Pause) platform::Time::SetTimeScale(1);
}

}  // namespace quorb
