#pragma once
// Everything the player holds in the way of bonuses, and the turning of a bonus into its effect.
//
// Two stocks: the level stock (Bomb, ColorBomb, TimePause for the level in play: empty at each
// level's start but for the bonuses chosen to bring, filled by bonus balls destroyed on the
// chains) and the permanent stock (any bonus, kept across levels in the saved progress; Rewind,
// Laser and Repaint are used from it, the other three can be brought into a level). Bomb,
// ColorBomb and Laser are loaded into the gun in place of its current ball and paid for when
// fired; Rewind, TimePause and Repaint act and are paid for at once. While a level is in play
// the manager now and then marks a chain ball as a glowing bonus ball; destroying it frees a
// bonus, which the HUD flies to its button and credits to the level stock.
//
// One in the game scene. The stocks belong to it and the operations are static, acting on the
// live manager (doing nothing without one), so a scene built again starts from the saved
// progress and nothing is left to reset.
//
// Index of this file:
// [SECTION] Constants
// [SECTION] Events (static)
// [SECTION] Editor-set values
// [SECTION] Stocks (static)
// [SECTION] Activation (static)
// [SECTION] Bonus balls
// [SECTION] Lifecycle
#include <vector>

#include "bonuses/BonusMap.h"
#include "bonuses/BonusesList.h"
#include "core/BallConfig.h"
#include "core/GameState.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "pool/ObjectPoolEntry.h"

namespace quorb {

class Ball;

class BonusesManager : public platform::Component {
 public:
  // [SECTION] Constants
  static constexpr int REPAINTED_MAX_COUNT = 20;          // most balls one Repaint recolours
  static constexpr float TIME_PAUSE_DURATION = 5;         // seconds of play the chains stand still
  static constexpr float TIME_PAUSE_SPEED_MULTIPLIER = 0;
  static constexpr int MIN_BALLS_FOR_BONUS_BALL = 6;      // fewer balls on the field: no bonus ball
  static constexpr const char* PICKED_UP_SOUND = "vfx_bonus_picked_up";
  static constexpr const char* APPEARED_SOUND = "vfx_bonus_appeared";
  static constexpr const char* COLOR_CHANGED_SOUND = "vfx_ball_color_changed";

  static inline BonusesManager* Instance = nullptr;

  // [SECTION] Events (static)
  static inline platform::Event<BonusesManager, const BonusMap<int>&> onLevelInventoryUpdated{
      "onLevelInventoryUpdated"};
  static inline platform::Event<BonusesManager, const BonusMap<int>&> onPermanentInventoryUpdated{
      "onPermanentInventoryUpdated"};
  // A bonus was freed at a world position (it is credited when the HUD's icon arrives).
  static inline platform::Event<BonusesManager, BonusType, platform::Vec3> onBonusAppearedAtPos{
      "onBonusAppearedAtPos"};

  // [SECTION] Editor-set values
  BonusesList bonusesList;
  ObjectPoolEntry bonusBallTemplate;   // the glow marker of a bonus ball
  ObjectPoolEntry bonusBallexploded;   // shown when a bonus ball's time runs out
  float bonusTime = 20;                // seconds a ball stays a bonus ball
  float waitTime = 15;                 // seconds between attempts to make a bonus ball

  // [SECTION] Stocks (static)
  // Empty while no manager lives.
  static const BonusMap<int>& levelInventory();
  static const BonusMap<int>& permanentInventory();
  static const BonusMap<bool>& selectedBonusesForLevel();
  static BonusType loadedBonusType();
  static BallConfig prevBallConfig();
  // Bonus stock changes of the current level (one per removal call), for analytics.
  static int UsedBonuses();
  static void SetUsedBonuses(int value);
  // The bonuses used in the level in play (fired, or acted at once), by type.
  static const BonusMap<int>& bonusesUsedByType();

  // The level stock knows ColorBomb, Bomb and TimePause only: other types change nothing.
  static void AddItemToLevelInventory(BonusType type, int count);
  // Never below 0.
  static void RemoveItemFromLevelInventory(BonusType type, int count);
  // Adds every entry to the permanent stock, then saves.
  static void AddItemToPermanentInventoryInventory(const BonusMap<int>& items);
  // Never below 0; then saves.
  static void RemoveItemFromPermanentInventory(BonusType type, int count);
  static void SelectBonusForLevel(BonusType type, bool selected);

  // [SECTION] Activation (static)
  // Loads Bomb, ColorBomb or Laser into the gun, or applies Rewind, TimePause or Repaint. The
  // stock is not checked here: the HUD offers only bonuses it holds.
  static void ActivateBonusFromInventory(BonusType type);
  // Unloads a loaded bonus: the gun gets back the ball it had. Nothing had been taken.
  static void ReturnBonusToInventory();

  // [SECTION] Bonus balls
  // A bonus ball was destroyed at `position`: draws the bonus it frees.
  void SpawnBonusOnPos(platform::Vec3 position);
  const std::vector<Ball*>& bonusBalls() const { return _bonusBalls; }
  const std::vector<BonusType>& bonusesRow() const { return _bonusesRow; }
  float currWaitTime() const { return _currWaitTime; }
  bool working() const { return _working; }

  // [SECTION] Lifecycle
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void GameManagerOnGameStateChanged(GameState previous, GameState next);
  void OnShooted();
  void OnBonusBallStateChanged(Ball* ball);
  void ResetInventory();
  void TryMakeBonusBall();
  void LoadIntoGun(const Bonus& entry, BonusType type);
  void Repaint();
  void CountUse(BonusType type);
  void SavePermanent();
  // The bonus balls of an ended level go back to plain balls, freeing nothing.
  void ForgetBonusBalls();

  BonusMap<int> _levelInventory;
  BonusMap<int> _permanentInventory;
  BonusMap<bool> _selectedBonusesForLevel;
  BonusMap<int> _usedByType;
  BallConfig _prevBallConfig;
  BonusType _loadedBonusType = BonusType::None;
  int _usedBonuses = 0;
  float _currWaitTime = 0;
  bool _working = false;
  std::vector<Ball*> _bonusBalls;  // pooled balls: they outlive the level
  std::vector<BonusType> _bonusesRow;
  std::vector<Ball*> eligibleScratch;

  platform::Subscription stateSubscription;
  platform::Subscription shotSubscription;
  platform::Subscription bonusBallSubscription;
};

}  // namespace quorb
