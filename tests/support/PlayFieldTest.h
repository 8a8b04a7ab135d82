#pragma once
// The scenario fixture of the play field's tests: a fresh PlayFieldScenario per test, with
// PrintTo for the play field's types so that failures read well.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/BallConfig.h"
#include "core/GameState.h"
#include "support/PlayFieldScenario.h"

namespace quorb {

void PrintTo(GameState state, std::ostream* os);
void PrintTo(BallColor color, std::ostream* os);
void PrintTo(const BallConfig& config, std::ostream* os);

namespace testing {

class PlayFieldTest : public ::testing::Test {
 protected:
  std::unique_ptr<PlayFieldScenario> scenario = std::make_unique<PlayFieldScenario>();
  PlayFieldScenario& s = *scenario;

  GameManager& gm() { return s.gm(); }
  static GameState state() { return GameManager::currGameState(); }
};

}  // namespace testing
}  // namespace quorb
