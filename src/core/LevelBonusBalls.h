#pragma once
// The bonuses the level's bonus balls may free, as its template names them ("bonusBalls"), so
// that a level can teach one bonus before the next comes in. It stands on the level's root while
// the level is loaded; a level whose template names none frees every bonus of the level stock,
// and one that names an empty list makes no bonus balls at all.
#include <optional>
#include <vector>

#include "core/BonusType.h"
#include "platform/scene/Component.h"

namespace quorb {

class LevelBonusBalls : public platform::Component {
 public:
  std::vector<BonusType> kinds;

  // Whether the level in play frees `kind`; with nothing, whether it frees any bonus at all.
  static bool Frees(std::optional<BonusType> kind);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static LevelBonusBalls* Instance;
};

}  // namespace quorb
