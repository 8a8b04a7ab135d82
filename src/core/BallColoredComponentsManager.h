#pragma once
#include "core/BallColoredComponents.h"
#include "core/BallColoredComponentsList.h"
#include "core/BallConfig.h"
#include "platform/scene/Component.h"

namespace quorb {

// Publishes the ball components table for every lookup and registers the table's templates
// with the pool. One in the game scene.
class BallColoredComponentsManager : public platform::Component {
 public:
  BallColoredComponentsList ballColoredComponentsList;

  void Awake() override;
  void OnDestroy() override;

  // The first row that fits the configuration; an empty row (no templates) when none does.
  // The row stays valid until the table is published again.
  static const BallColoredComponents& GetBallComponentsByConfig(const BallConfig& config);
  static const BallColoredComponentsList* table() { return _ballColoredComponentsList; }

 private:
  static const BallColoredComponentsList* _ballColoredComponentsList;
};

}  // namespace quorb
