#include "core/MagnetEffect.h"

#include <algorithm>

namespace quorb {

std::vector<MagnetEffect*> MagnetEffect::magnetEffectsList;

void MagnetEffect::Initialize() {
  if (std::find(magnetEffectsList.begin(), magnetEffectsList.end(), this) == magnetEffectsList.end())
    magnetEffectsList.push_back(this);
}

void MagnetEffect::Unlist() { std::erase(magnetEffectsList, this); }

void MagnetEffect::OnDisable() { Unlist(); }

// A destroyed effect must never stay listed, even one destroyed while inactive.
void MagnetEffect::OnDestroy() { Unlist(); }

}  // namespace quorb
