/*
 * Turns a chest's rarity into points, adds them to the score and writes them on both text meshes.
 * Enabling must come first, since it builds the table that the lookup reads.
 */
#include "scoring/RewardScores.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/TextMesh.h"
#include "scoring/GroupedNumber.h"
#include "scoring/ScoreManager.h"

namespace quorb {

void RewardScores::OnEnable() {
  // Activation can repeat on one object; without the clear, entries from an earlier one would win
  // over edited values.
  scoresByRaritiesDict.clear();
  for (const ScoresByRarity& entry : scoresByRarities) {
    const bool known = std::any_of(scoresByRaritiesDict.begin(), scoresByRaritiesDict.end(),
                                   [&](const ScoresByRarity& e) { return e.rarity == entry.rarity; });
    if (!known) scoresByRaritiesDict.push_back(entry);
  }
}

int RewardScores::ScoresFor(ChestRarity rarity) const {
  for (const ScoresByRarity& e : scoresByRaritiesDict)
    if (e.rarity == rarity) return e.Scores;
  // With only Common configured, at 50 points, a chest of any other rarity pays 50 as well.
  return scoresByRaritiesDict.empty() ? 0 : scoresByRaritiesDict.front().Scores;
}

void RewardScores::OnRewardAppeared(ChestRarity chestRarity) {
  if (scoresByRaritiesDict.empty()) platform::Log::Warning("[RewardScores] no points configured; the reward pays 0");
  const int points = ScoresFor(chestRarity);
  if (ScoreManager::Instance) ScoreManager::Instance->AddScores(points);
  char digits[16];
  const std::string_view shown = GroupedNumber(points, digits);
  for (const auto& h : {textMesh, textMesh2})
    if (platform::TextMesh* text = h.Get()) text->text.assign(shown);
}

}  // namespace quorb
