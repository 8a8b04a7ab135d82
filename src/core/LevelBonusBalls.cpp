/*
 * Answers Frees from the component enabled last; OnDisable clears the pointer only if it still
 * names the component going away, so a newer one stays in force.
 */
#include "core/LevelBonusBalls.h"

#include <algorithm>

namespace quorb {

LevelBonusBalls* LevelBonusBalls::Instance = nullptr;

bool LevelBonusBalls::Frees(std::optional<BonusType> kind) {
  if (!Instance) return true;
  if (!kind) return !Instance->kinds.empty();
  return std::find(Instance->kinds.begin(), Instance->kinds.end(), *kind) != Instance->kinds.end();
}

void LevelBonusBalls::OnEnable() { Instance = this; }

void LevelBonusBalls::OnDisable() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace quorb
