#pragma once
// A chest on the play field. On activation it draws one requirement (balls of a colour, or
// chained removals); every matching ball the player removes sends a soul to it, and each soul
// that arrives counts one. A chest whose requirement is met is done; when the level is won the
// play field opens the done chests, one after another, and each releases its reward.
//
// Index of this file:
// [SECTION] Editor-set values
// [SECTION] The chests of the level (static)
// [SECTION] Operations
// [SECTION] Lifecycle
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BallConfig.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "pool/ObjectPoolEntry.h"
#include "scoring/ChestRarity.h"
#include "scoring/Requirement.h"
#include "scoring/RequiriementElement.h"

namespace quorb {

namespace platform {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace platform

class Chest : public platform::Component {
 public:
  // The requirement id of chained removals.
  static constexpr const char* COMBO_ID = RequiriementElement::COMBO_ID;

  // The goal is the drawn Count times this factor, rounded to the nearest whole number (halves
  // to the even one).
  static double RarityFactor(ChestRarity rarity);
  static int Goal(int count, ChestRarity rarity);

  // [SECTION] Editor-set values
  ChestRarity chestRarity = ChestRarity::Common;
  std::vector<RequiriementElement> requiriementElements;
  ObjectPoolEntry comboSoul;  // the soul a chained removal releases
  ObjectPoolEntry content;    // the reward object released on opening
  ObjectPoolEntry keyContent;
  std::vector<platform::Handle<platform::GameObject>> disableOnOpen;  // shown while closed
  platform::Handle<platform::GameObject> enableOnOpen;                 // shown once opened
  platform::Handle<platform::GameObject> doneIcon;                     // shown once the requirement is met
  platform::Handle<platform::GameObject> processingIndicator;          // shown until then
  platform::Handle<platform::TextMesh> ChestIncrementText;             // "collected / goal"
  platform::Handle<platform::SpriteRenderer> IconLink;                 // the drawn requirement's icon

  // The drawn requirement's arrival effect (a template name).
  std::string slamWaveName;
  // Souls released towards this chest since it was activated, in flight or arrived.
  int currSoulsSpawned = 0;

  ChestRarity rarity() const { return chestRarity; }
  bool opened() const { return _opened; }
  // The drawn requirement; nothing before activation or when no candidate fits the level.
  const Requirement* requirement() const { return _requirement.get(); }

  // Raised on opening and on every counted soul.
  platform::Event<Chest> ChestOpened{"ChestOpened"};
  platform::Event<Chest> SoulAdded{"SoulAdded"};

  // [SECTION] The chests of the level (static)
  // Chests whose requirement is met, in the order they met it; each at most once.
  static int OpenedChestCount() { return static_cast<int>(openedChests.size()); }
  static Chest* OpenedChest(int index);
  // The level's reset forgets them, and the level's tally starts again.
  static void ClearOpenedChests();
  // Souls counted by the chests and chests opened since the level's reset.
  static int levelSoulsCollected() { return _levelSoulsCollected; }
  static int levelChestsOpened() { return _levelChestsOpened; }

  // [SECTION] Operations
  // Releases the reward and shows the chest open. `chance` has no effect.
  void OpenChest(float chance);
  // One soul has arrived; it counts when it is of the drawn id and the goal is not yet met.
  void AddSoul(std::string_view id);

  // [SECTION] Lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The candidates this level can meet: the combo, and the colours its balls are drawn from.
  void CollectCandidates(std::vector<const RequiriementElement*>& out) const;
  void DrawRequirement();
  void OnBallsLineDestroyed(std::span<const platform::Vec3> positions, std::span<const BallConfig> configs, int combo);
  bool Collecting(std::string_view id) const;
  void ReleaseSoul(std::string_view templateName, platform::Vec3 at, std::string_view id);
  void OnGoal();
  void ShowProgress();
  void ShowOpened(bool open);

  static std::vector<platform::Handle<Chest>> openedChests;
  static int _levelSoulsCollected;
  static int _levelChestsOpened;
  static int liveChests;

  bool _opened = false;
  std::unique_ptr<Requirement> _requirement;
  platform::Subscription linesDestroyed;
  platform::Subscription goalReached;
};

}  // namespace quorb
