#pragma once
// The scenario fixture of the play field's tests: a fresh PlayFieldScenario per test, with
// PrintTo for the play field's types so that failures read well.
#include <gtest/gtest.h>

#include <memory>
#include <new>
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

  // A fresh scenario in the same place, so `s` stays valid: for tables whose rows each need one.
  void RestartScenario() {
    std::destroy_at(scenario.get());
    std::construct_at(scenario.get());
  }

  GameManager& gm() { return s.gm(); }
  static GameState state() { return GameManager::currGameState(); }
};

}  // namespace testing
}  // namespace quorb
