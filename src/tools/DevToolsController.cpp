/*
 * Runs the developer panel: it connects the controls to their actions, shows or hides the panel
 * and keeps its two switches in the settings store. Awake does the wiring when the tools are
 * available; otherwise Start takes the controller and its open button away. The toggles only
 * change the settings in memory, and Update notices the difference from the last saved copy and
 * writes it out. The grant buttons go straight to the money, lives and bonus code and hold no
 * state here.
 */
#include "tools/DevToolsController.h"

#include <charconv>

#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "platform/events/Port.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "progress/LifesManager.h"
#include "progress/MoneyManager.h"
#include "rewards/ports/LivesStorage.h"

namespace quorb {

#ifdef QUORB_DEV_TOOLS
bool DevToolsController::keptByBuild = true;
#else
bool DevToolsController::keptByBuild = false;
#endif

bool DevToolsController::DisplayUI() const {
  const platform::GameObject* root = uiRoot.Get();
  return root && root->activeSelf();
}

void DevToolsController::SetDisplayUI(bool shown) {
  if (platform::GameObject* root = uiRoot.Get()) root->SetActive(shown);
}

// Start asks Available() again but never wires anything, so a run's request for the tools has to
// be in place before this call.
void DevToolsController::Awake() {
  if (Available()) Initialize();
}

// A build without the tools keeps none of the panel.
void DevToolsController::Start() {
  if (Available()) return;
  SetDisplayUI(false);
  platform::GameObject::Destroy(button.Get());
  platform::GameObject::Destroy(gameObject());
}

void DevToolsController::OnDestroy() {
  // Clears the shared pointer only if it is still this panel's, so a panel that has since taken
  // over keeps its place.
  if (Instance == this) Instance = nullptr;
  // The handlers hold a raw pointer to this controller, and the game state event is static and
  // outlives it, so the subscriptions must go with it.
  stateChanged = {};
  for (auto& w : wired) w = {};
}

void DevToolsController::Initialize() {
  platform::Log::Info("DevTools Initialize");
  Instance = this;
  LoadSettings();
  // Next free slot in the wired array; a missing control takes none. Two toggles, nine action
  // buttons and the open button use at most 12 of the 14 slots, so further controls may need a
  // larger kWired.
  int n = 0;
  const auto onClick = [this, &n](const platform::Handle<platform::Button>& b, void (*action)(DevToolsController&)) {
    if (platform::Button* control = b.Get())
      wired[n++] = control->onClick.Subscribe([this, action] { action(*this); });
  };
  if (platform::Toggle* t = fastBallsToggle.Get())
    wired[n++] = t->onValueChanged.Subscribe([this](bool on) { EnableFastBalls(on); });
  if (platform::Toggle* t = shortLevelToggle.Get())
    wired[n++] = t->onValueChanged.Subscribe([this](bool on) { EnableShortLevel(on); });
  onClick(addGoldButton, [](DevToolsController&) { AddGold(); });
  onClick(removeGoldButton, [](DevToolsController&) { RemoveGold(); });
  onClick(buyDebugBundleButton, [](DevToolsController&) { BuyDebugBundle(); });
  onClick(endInfinityLifesButton, [](DevToolsController&) { EndInfinityLifes(); });
  onClick(addStorageLifesButton, [](DevToolsController&) { AddStorageLife(); });
  onClick(addBonusesButton, [](DevToolsController&) { AddBonuses(); });
  onClick(addLifeButton, [](DevToolsController&) { AddLife(); });
  onClick(removeLifeButton, [](DevToolsController&) { RemoveLife(); });
  onClick(loadSelectedLevelButton, [](DevToolsController& d) { d.LoadSelectedLevel(); });
  // Giving stars and deleting lives do nothing.
  if (platform::GameObject* open = button.Get())
    if (auto* b = open->GetComponent<platform::Button>())
      wired[n++] = b->onClick.Subscribe([this] { SetDisplayUI(!DisplayUI()); });
  stateChanged = GameManager::gameStateChanged.Subscribe(this, &DevToolsController::OnGameStateChange);
}

// Only these two states hide the panel; no state change opens it again.
void DevToolsController::OnGameStateChange(GameState, GameState newGameState) {
  if (newGameState == GameState::InGame || newGameState == GameState::LevelStarting) SetDisplayUI(false);
}

void DevToolsController::Update() {
  if (platform::Input::GetKeyDown(platform::Key::F1)) SetDisplayUI(!DisplayUI());
  // The saved copy starts with both switches off and LoadSettings leaves it alone. If the store
  // holds fastBalls on, the first Update therefore finds a difference, brings the toggles in line
  // and saves once.
  if (settings == savedSettingsState) return;
  // Set without notifying, since the settings already hold this value and the toggle's handler
  // would only write it back.
  if (platform::Toggle* t = fastBallsToggle.Get()) t->SetIsOnWithoutNotify(settings.fastBalls);
  if (platform::Toggle* t = shortLevelToggle.Get()) t->SetIsOnWithoutNotify(settings.shortLevel);
  savedSettingsState = settings;
  SaveSettings();
}

void DevToolsController::LoadSettings() {
  settings = DevSettings::FromJson(platform::SettingsStore::Instance().GetString(DevSettings::PREFS_KEY, "{}"));
}

void DevToolsController::SaveSettings() {
  auto& store = platform::SettingsStore::Instance();
  store.SetString(DevSettings::PREFS_KEY, settings.ToJson());
  store.Save();
}

void DevToolsController::AddGold() {
  if (MoneyManager::Instance) MoneyManager::Instance->AddMoney(GOLD_STEP);
}

void DevToolsController::RemoveGold() {
  if (MoneyManager::Instance) MoneyManager::Instance->TryToSpendMoney(GOLD_STEP);
}

void DevToolsController::BuyDebugBundle() {
  // A missing money or lives manager skips just its own part of the bundle; the bonuses are
  // granted either way.
  if (MoneyManager::Instance) MoneyManager::Instance->AddMoney(BUNDLE_GOLD);
  BonusMap<int> bonuses;
  for (BonusType type : {BonusType::Bomb, BonusType::TimePause, BonusType::ColorBomb, BonusType::Laser,
                         BonusType::Repaint, BonusType::Rewind})
    bonuses.Set(type, BUNDLE_BONUSES);
  BonusesManager::AddItemToPermanentInventoryInventory(bonuses);
  if (LifesManager::Instance) LifesManager::Instance->AddInfinityLifesForMinutes(BUNDLE_INFINITY_MINUTES);
}

void DevToolsController::EndInfinityLifes() {
  if (LifesManager::Instance) LifesManager::Instance->ResetInfinityLifes();
}

// Through the reward chests' port: the lives screen takes them once it stands; until then they go
// into the saved record, where it will find them.
void DevToolsController::AddStorageLife() {
  platform::Port<LivesStorage>::Get().AddLifeForStorage(1, STORED_LIFE_SOURCE);
}

void DevToolsController::AddBonuses() {
  // These go to the level inventory, unlike the bundle's, which go to the permanent one.
  for (BonusType type : {BonusType::Bomb, BonusType::ColorBomb, BonusType::TimePause})
    BonusesManager::AddItemToLevelInventory(type, LEVEL_BONUSES);
}

void DevToolsController::AddLife() {
  if (LifesManager::Instance) LifesManager::Instance->AddLife(1);
}

void DevToolsController::RemoveLife() {
  if (LifesManager::Instance) LifesManager::Instance->RemoveLife();
}

void DevToolsController::LoadSelectedLevel() {
  int level = 0;
  std::from_chars(levelField.data(), levelField.data() + levelField.size(), level);
}

}  // namespace quorb
