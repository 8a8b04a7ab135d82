#pragma once
#include <string>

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
  // Why the table file could not be used ("" when it could): without it no level is played.
  std::string tableError;

  void Awake() override;
  void OnDestroy() override;

  // The first row that fits the configuration; an empty row (no templates) when none does.
  // The row stays valid until the table is published again.
  static const BallColoredComponents& GetBallComponentsByConfig(const BallConfig& config);
  static const BallColoredComponentsList* table() { return _ballColoredComponentsList; }
  // The published table's tableError; "" when there is none or no table is published.
  static const std::string& TableError();

 private:
  static const BallColoredComponentsList* _ballColoredComponentsList;
  static const std::string* _tableError;
};

}  // namespace quorb
