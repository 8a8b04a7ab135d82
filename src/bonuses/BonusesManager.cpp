/*
 * Keeps the player's bonus stocks and turns a chosen bonus into its effect.
 * ActivateBonusFromInventory either acts and pays at once or puts a ball into the gun, and
 * OnShooted pays when that ball leaves. Update runs a timer that marks chain balls as bonus balls,
 * and the ball's state event attaches or removes the glow marker. The static operations reach the
 * live object through Instance, which Awake sets. A starting level clears its stock first and then
 * moves the selected bonuses into it.
 */
#include "bonuses/BonusesManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "bonuses/BonusBallController.h"
#include "bonuses/ports/SavedBonusStock.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/LevelBonusBalls.h"
#include "core/ports/PlayFieldAnalytics.h"
#include "platform/audio/AudioHub.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"
#include "shooter/ActionShoot.h"

namespace quorb {

using platform::Port;
using platform::Vec3;

namespace {

constexpr const auto& kLevelTypes = LEVEL_BONUS_TYPES;

const BonusMap<int> kNoCounts;
const BonusMap<bool> kNoSelection;

void PlaySound(const char* group) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(group, 1);
}

// One analytics event with one entry: the bonus type's name and the count.
void ReportBonus(const char* event, BonusType type, int count) {
  Port<PlayFieldAnalytics>::Get().CustomEvent(event, {{std::string(BonusTypeName(type)), std::to_string(count)}});
}

}  // namespace

// [SECTION] Stocks

const BonusMap<int>& BonusesManager::levelInventory() { return Instance ? Instance->_levelInventory : kNoCounts; }
const BonusMap<int>& BonusesManager::permanentInventory() {
  return Instance ? Instance->_permanentInventory : kNoCounts;
}
const BonusMap<bool>& BonusesManager::selectedBonusesForLevel() {
  return Instance ? Instance->_selectedBonusesForLevel : kNoSelection;
}
BonusType BonusesManager::loadedBonusType() { return Instance ? Instance->_loadedBonusType : BonusType::None; }
BallConfig BonusesManager::prevBallConfig() { return Instance ? Instance->_prevBallConfig : BallConfig{}; }
int BonusesManager::UsedBonuses() { return Instance ? Instance->_usedBonuses : 0; }
void BonusesManager::SetUsedBonuses(int value) {
  if (Instance) Instance->_usedBonuses = value;
}
const BonusMap<int>& BonusesManager::bonusesUsedByType() { return Instance ? Instance->_usedByType : kNoCounts; }

void BonusesManager::AddItemToLevelInventory(BonusType type, int count) {
  BonusesManager* m = Instance;
  if (!m) return;
  // Awake and ResetInventory give the level stock one entry for each of kLevelTypes and nothing
  // else adds one, so for another type Find returns null and the call ends before the event and
  // the report.
  int* held = m->_levelInventory.Find(type);
  if (!held) return;
  *held += count;
  onLevelInventoryUpdated.Raise(m->_levelInventory);
  ReportBonus("bonus_received_Level", type, count);
}

void BonusesManager::RemoveItemFromLevelInventory(BonusType type, int count) {
  BonusesManager* m = Instance;
  if (!m) return;
  int* held = m->_levelInventory.Find(type);
  // An unknown type leaves before the use counter too. For a known one the stock stops at 0:
  // holding 1 and removing 3 gives max(0, -2) = 0, while the report still carries 3.
  if (!held) return;
  *held = std::max(0, *held - count);
  onLevelInventoryUpdated.Raise(m->_levelInventory);
  ++m->_usedBonuses;
  ReportBonus("bonus_used", type, count);
}

void BonusesManager::AddItemToPermanentInventoryInventory(const BonusMap<int>& items) {
  BonusesManager* m = Instance;
  if (!m) return;
  for (const auto& [type, count] : items) {
    m->_permanentInventory.Set(type, m->_permanentInventory.Get(type) + count);
    ReportBonus("bonus_received_permanent", type, count);
  }
  onPermanentInventoryUpdated.Raise(m->_permanentInventory);
  m->SavePermanent();
}

void BonusesManager::RemoveItemFromPermanentInventory(BonusType type, int count) {
  BonusesManager* m = Instance;
  if (!m) return;
  const int* held = m->_permanentInventory.Find(type);
  // A type with no entry gets one at 0, and the call still raises the event, counts, reports and
  // saves.
  m->_permanentInventory.Set(type, held ? std::max(0, *held - count) : 0);
  onPermanentInventoryUpdated.Raise(m->_permanentInventory);
  ++m->_usedBonuses;
  ReportBonus("bonus_used", type, count);
  m->SavePermanent();
}

void BonusesManager::SelectBonusForLevel(BonusType type, bool selected) {
  if (BonusesManager* m = Instance) m->_selectedBonusesForLevel.Set(type, selected);
}

void BonusesManager::SavePermanent() { Port<SavedBonusStock>::Get().SavePermanentInventory(); }

void BonusesManager::ResetInventory() {
  // Writes zeros instead of clearing the map, because AddItemToLevelInventory ignores a type that
  // has no entry. No event goes out from here; the state handler raises it afterwards.
  for (BonusType t : kLevelTypes) _levelInventory.Set(t, 0);
  _usedBonuses = 0;
  _usedByType.Clear();
}

// Counts effects, while _usedBonuses counts removals. A Bomb brought into a level and fired raises
// _usedBonuses twice, on leaving the permanent stock and on leaving the level stock, but its entry
// here only once.
void BonusesManager::CountUse(BonusType type) { _usedByType.Set(type, _usedByType.Get(type) + 1); }

// [SECTION] Activation

void BonusesManager::ActivateBonusFromInventory(BonusType type) {
  BonusesManager* m = Instance;
  if (!m) return;
  GameManager* gm = GameManager::Instance;
  switch (type) {
    case BonusType::Bomb:
    case BonusType::Laser:
      if (const Bonus* entry = m->bonusesList.First(type)) m->LoadIntoGun(*entry, type);
      return;
    case BonusType::ColorBomb: {
      // The colour bomb takes the level's first colour.
      if (!gm || gm->selectedColors.empty()) return;
      const BallColor color = gm->selectedColors.front();
      // ColorBomb entries are told apart by the colour of their first ball config, so First(type)
      // would not do. Such an entry must hold at least one config for front() to be valid; with no
      // match nothing is loaded.
      for (const Bonus& entry : m->bonusesList.bonuses)
        if (entry.bonunsType == BonusType::ColorBomb && entry.ballConfig.front().ballColor == color) {
          m->LoadIntoGun(entry, type);
          return;
        }
      return;
    }
    case BonusType::Rewind:
      if (!gm) return;
      platform::Log::Info("Bonus Rewind activated");
      gm->RewindAllLines();
      m->CountUse(type);
      RemoveItemFromPermanentInventory(BonusType::Rewind, 1);
      return;
    case BonusType::TimePause:
      if (!gm) return;
      gm->StartTimedSpeedChange(TIME_PAUSE_DURATION, TIME_PAUSE_SPEED_MULTIPLIER);
      m->CountUse(type);
      RemoveItemFromLevelInventory(BonusType::TimePause, 1);
      return;
    case BonusType::Repaint:
      m->Repaint();
      return;
    case BonusType::None:
      return;
  }
}

void BonusesManager::LoadIntoGun(const Bonus& entry, BonusType type) {
  ActionShoot* shooter = ActionShoot::instance;
  if (!shooter) return;
  // A bonus already in the gun goes back first, so the ball kept for a return is always the
  // plain one, and no loaded bonus is ever replaced unpaid.
  if (_loadedBonusType != BonusType::None) ReturnBonusToInventory();
  // The gun's ball must be read before the next line overwrites it, or a return would hand back
  // the bonus itself. With a Bomb loaded over a red ball, choosing Laser first restores red, so
  // red is stored here.
  _prevBallConfig = shooter->ballConfig();
  shooter->SetProjectileConfig(entry.ballConfig.front());
  _loadedBonusType = type;
  PlaySound(PICKED_UP_SOUND);
}

void BonusesManager::ReturnBonusToInventory() {
  BonusesManager* m = Instance;
  if (!m) return;
  if (ActionShoot* shooter = ActionShoot::instance) shooter->SetProjectileConfig(m->_prevBallConfig);
  m->_loadedBonusType = BonusType::None;
}

void BonusesManager::Repaint() {
  platform::Log::Info("Bonus ColorRemover activated");
  GameManager* gm = GameManager::Instance;
  // The early returns in this method come before the use is counted and paid, so a Repaint that
  // cannot recolour costs nothing.
  if (!gm || gm->GetTotalBallCount() == 0 || gm->availableColors.size() <= 1) return;

  // Plain balls per colour, and the order in which the colours were first met.
  std::array<int, BALL_COLORS.size()> counts{};
  std::array<BallColor, BALL_COLORS.size()> met{};
  std::size_t metCount = 0;
  for (const auto& track : gm->tracks())
    for (const Ball* b : track->ballsDictionaries) {
      if (b->ballConfig().ballType != BallType::Common) continue;
      const auto c = static_cast<std::size_t>(b->ballConfig().ballColor);
      if (c >= counts.size()) continue;
      // The old count is tested before the increment, so a colour enters met once, at its first
      // ball, and metCount tells how much of the array is filled.
      if (counts[c]++ == 0) met[metCount++] = b->ballConfig().ballColor;
    }
  if (metCount < 2) return;
  // Highest count first; equal counts keep the order they were met in.
  std::stable_sort(met.begin(), met.begin() + static_cast<std::ptrdiff_t>(metCount),
                   [&counts](BallColor a, BallColor b) {
                     return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
                   });
  // With 5 red, 7 blue and 5 green balls met in that order, the sort gives blue, red, green: blue
  // is most, and red, met before green, is second. Blue balls then turn red.
  const BallColor most = met[0], second = met[1];

  // Guard the stock of the gun as a load would: Repaint advances it by one ball.
  if (_loadedBonusType != BonusType::None) ReturnBonusToInventory();
  int recoloured = 0;
  for (const auto& track : gm->tracks()) {
    for (Ball* b : track->ballsDictionaries) {
      // The break leaves only the current track, but recoloured runs on across tracks, so later
      // ones stop at their first ball. With 12 matching balls on the first track and 15 on the
      // second, 12 and 8 change.
      if (recoloured >= REPAINTED_MAX_COUNT) break;
      const BallConfig& c = b->ballConfig();
      if (c.ballType != BallType::Common || c.ballColor != most) continue;
      b->SetNewConfig(BallConfig{BallType::Common, second, c.bonusType, c.specialBallType}, true);
      ++recoloured;
    }
  }
  PlaySound(COLOR_CHANGED_SOUND);
  gm->UpdateColors();
  if (ActionShoot* shooter = ActionShoot::instance) shooter->RotateBallsAndUpdateNextBallColor();
  CountUse(BonusType::Repaint);
  RemoveItemFromPermanentInventory(BonusType::Repaint, 1);
}

void BonusesManager::OnShooted() {
  const BonusType loaded = _loadedBonusType;
  if (loaded == BonusType::None) return;
  CountUse(loaded);
  if (loaded == BonusType::Laser)
    RemoveItemFromPermanentInventory(BonusType::Laser, 1);
  else
    RemoveItemFromLevelInventory(loaded, 1);
  // Cleared after the payment, so listeners to the stock event can still read which bonus was
  // loaded. Left set, it would make the next plain shot pay again.
  _loadedBonusType = BonusType::None;
}

// [SECTION] Bonus balls

void BonusesManager::TryMakeBonusBall() {
  if (_currWaitTime > 0) {
    _currWaitTime -= platform::Time::deltaTime();
    return;
  }
  // Reset before the checks, so an attempt that makes nothing also waits the full waitTime instead
  // of trying again each frame.
  _currWaitTime = waitTime;
  const GameManager* gm = GameManager::Instance;
  if (!gm || gm->GetTotalBallCount() < MIN_BALLS_FOR_BONUS_BALL) return;
  // A level that teaches without bonuses makes no bonus balls.
  if (!LevelBonusBalls::Frees(std::nullopt)) return;
  const auto& tracks = gm->tracks();
  const Track& track = *tracks[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(tracks.size())))];
  eligibleScratch.clear();
  for (Ball* b : track.ballsDictionaries) {
    const BallType type = b->ballConfig().ballType;
    if (!b->isBonusBall() && (type == BallType::Common || type == BallType::Bonus)) eligibleScratch.push_back(b);
  }
  const int n = static_cast<int>(eligibleScratch.size());
  // The bound used below rounds up: n - n / 2 gives 3 for 5 balls and 1 for a single ball, so the
  // range is not empty once n is above 0.
  if (n == 0) return;
  // Only the front half of the chain: a bonus ball should be within reach before it is gone.
  Ball* chosen = eligibleScratch[static_cast<std::size_t>(platform::Random::Range(0, n - n / 2))];
  _bonusBalls.push_back(chosen);
  chosen->SetIsBonusBall(true);
}

void BonusesManager::OnBonusBallStateChanged(Ball* ball) {
  if (ball->isBonusBall()) {
    platform::GameObject* marker = Pool::PoolManager::GetObjectForType(
        bonusBallTemplate.Template, false, ball->transform()->position(), ball->transform()->rotation());
    if (!marker) return;
    marker->transform()->SetParent(ball->transform(), false);
    marker->transform()->SetLocalPosition(Vec3::Zero());
    marker->transform()->SetLocalRotation(platform::Quat::Identity());
    marker->transform()->SetLocalScale(Vec3::One());
    if (auto* controller = marker->GetComponent<BonusBallController>()) controller->ActivateBonusForTime(ball, bonusTime);
    return;
  }
  std::erase(_bonusBalls, ball);
  // A pooled ball keeps its marker inactive under it: look there too.
  if (auto* controller = ball->gameObject()->GetComponentInChildren<BonusBallController>(true))
    Pool::PoolManager::PoolObject(controller->gameObject());
}

void BonusesManager::ForgetBonusBalls() {
  while (!_bonusBalls.empty()) {
    Ball* b = _bonusBalls.back();
    // Popped before it is unmarked: the handler for that change erases the ball from the same
    // list, and the loop must shrink the list even for a ball that is no longer marked.
    _bonusBalls.pop_back();
    if (b->isBonusBall()) b->SetIsBonusBall(false);
  }
}

void BonusesManager::SpawnBonusOnPos(Vec3 position) {
  // An empty row is refilled with two of each type the level frees. With all three level types
  // freed that makes six entries, and the next six bonuses bring each type exactly twice.
  if (_bonusesRow.empty())
    for (const auto& entry : _levelInventory)
      if (LevelBonusBalls::Frees(entry.first)) _bonusesRow.insert(_bonusesRow.end(), 2, entry.first);
  if (_bonusesRow.empty()) return;
  // The row's last entry comes out only when it is the last one left.
  const int size = static_cast<int>(_bonusesRow.size());
  const int k = size > 1 ? platform::Random::Range(0, size - 1) : 0;
  const BonusType type = _bonusesRow[static_cast<std::size_t>(k)];
  _bonusesRow.erase(_bonusesRow.begin() + k);
  onBonusAppearedAtPos.Raise(type, position);
  PlaySound(APPEARED_SOUND);
}

// [SECTION] Lifecycle

void BonusesManager::Awake() {
  if (Instance && Instance != this) platform::Log::Warning("[BonusesManager] a second manager takes over");
  Instance = this;
  for (BonusType t : kLevelTypes) _levelInventory.Set(t, 0);
  for (BonusType t : kLevelTypes) _selectedBonusesForLevel.Set(t, false);
  _permanentInventory = Port<SavedBonusStock>::Get().SavedPermanentInventory();
  if (!bonusBallTemplate.Template.empty())
    Pool::PoolManager::AddPoolEntry(bonusBallTemplate.Template, bonusBallTemplate.Count);
  if (!bonusBallexploded.Template.empty())
    Pool::PoolManager::AddPoolEntry(bonusBallexploded.Template, bonusBallexploded.Count);
  shotSubscription = ActionShoot::onShooted.Subscribe([this] { OnShooted(); });
  bonusBallSubscription = Ball::OnBonusBallStateChanged.Subscribe([this](Ball* b) { OnBonusBallStateChanged(b); });
  stateSubscription = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState next) { GameManagerOnGameStateChanged(previous, next); });
  // The state event tells of changes only, so a manager that wakes in a running level has to ask
  // once.
  _working = GameManager::currGameState() == GameState::InGame;
}

void BonusesManager::OnDestroy() {
  // A second manager may have taken over before this one goes, and its pointer must survive.
  if (Instance == this) Instance = nullptr;
}

void BonusesManager::Update() {
  if (_working) TryMakeBonusBall();
}

void BonusesManager::GameManagerOnGameStateChanged(GameState, GameState next) {
  if (next == GameState::LevelStarting) {
    _currWaitTime = waitTime;
    ForgetBonusBalls();
    // The reset has to come before the selected bonuses are added, or it would wipe them. Each
    // mark is dropped after the move, so a choice serves one level.
    ResetInventory();
    for (auto& [type, selected] : _selectedBonusesForLevel) {
      if (!selected) continue;
      AddItemToLevelInventory(type, 1);
      RemoveItemFromPermanentInventory(type, 1);
      selected = false;
    }
    // Needed even with nothing selected, as ResetInventory empties the stock silently.
    onLevelInventoryUpdated.Raise(_levelInventory);
  }
  // A bonus left in the gun when play ends was never fired: it stays in its stock, and the
  // next level's first shot must not pay for it.
  if (next != GameState::InGame && next != GameState::Pause) _loadedBonusType = BonusType::None;
  // Pause keeps a loaded bonus but stops TryMakeBonusBall, so the wait does not run down until
  // play resumes.
  _working = next == GameState::InGame;
}

}  // namespace quorb
