#include "core/BallColoredComponentsManager.h"

#include "pool/PoolManager.h"

namespace quorb {

const BallColoredComponentsList* BallColoredComponentsManager::_ballColoredComponentsList = nullptr;

namespace {
const BallColoredComponents kNoRow{};
}  // namespace

void BallColoredComponentsManager::Awake() {
  _ballColoredComponentsList = &ballColoredComponentsList;
  for (BallColoredComponents& row : ballColoredComponentsList.ballColoredComponents) {
    if (!row.projectileTemplate.Template.empty()) {
      Pool::PoolManager::AddPoolEntry(row.projectileTemplate.Template, row.projectileTemplate.Count);
      // A projectile brings its own impact effect as the explosion; that needs the projectile
      // component, which this table does not see, so such rows keep the explosion they name.
    } else {
      row.explosionTemplate = row.colorChangedTemplate.Template;
    }
    if (!row.soulTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.soulTemplate.Template, row.soulTemplate.Count);
    if (!row.lineObject.empty()) Pool::PoolManager::AddPoolEntry(row.lineObject, 1);
    if (!row.ballVisualTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.ballVisualTemplate.Template, row.ballVisualTemplate.Count);
    if (!row.colorChangedTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.colorChangedTemplate.Template, row.colorChangedTemplate.Count);
  }
}

void BallColoredComponentsManager::OnDestroy() {
  if (_ballColoredComponentsList == &ballColoredComponentsList) _ballColoredComponentsList = nullptr;
}

const BallColoredComponents& BallColoredComponentsManager::GetBallComponentsByConfig(const BallConfig& config) {
  if (!_ballColoredComponentsList) return kNoRow;
  for (const BallColoredComponents& row : _ballColoredComponentsList->ballColoredComponents) {
    if (row.ballType != config.ballType) continue;
    switch (config.ballType) {
      case BallType::Common:
        if (row.ballColor == config.ballColor) return row;
        break;
      case BallType::Bonus:
        if (row.bonunsType == config.bonusType && row.ballColor == config.ballColor) return row;
        break;
      case BallType::Final:
        return row;
      case BallType::Special:
        break;
    }
  }
  return kNoRow;
}

}  // namespace quorb
