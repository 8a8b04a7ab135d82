#pragma once
// A chest reward that pays score points by the chest's rarity and shows them.
#include <vector>

#include "platform/scene/Handle.h"
#include "scoring/RewardBase.h"
#include "scoring/ScoresByRarity.h"

namespace quorb {

namespace platform {
class TextMesh;
}  // namespace platform

class RewardScores : public RewardBase {
 public:
  // [SECTION] Editor-set values
  std::vector<ScoresByRarity> scoresByRarities;
  platform::Handle<platform::TextMesh> textMesh;
  platform::Handle<platform::TextMesh> textMesh2;

  // The points for a chest of `rarity`: its own entry, else the first configured one (0 with
  // none).
  int ScoresFor(ChestRarity rarity) const;

  void OnRewardAppeared(ChestRarity chestRarity) override;
  void OnEnable() override;

 private:
  // Rarity to points, the first entry of a rarity winning; rebuilt on every activation.
  std::vector<ScoresByRarity> scoresByRaritiesDict;
};

}  // namespace quorb
