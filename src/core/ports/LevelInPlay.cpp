/*
 * Default answers read from PlayFieldSetup on each call, with nothing cached; its level is an
 * optional pair, mode first and number second.
 */
#include "core/ports/LevelInPlay.h"

#include "core/PlayFieldSetup.h"

namespace quorb {

int LevelInPlay::CurrentLevelNumber() const {
  const auto level = PlayFieldSetup::LevelInPlay();
  return level ? level->second : 1;
}

const LevelConfig* LevelInPlay::CurrentLevel() const { return PlayFieldSetup::LevelRecordInPlay(); }

GameMode LevelInPlay::CurrentGameMode() const {
  const auto level = PlayFieldSetup::LevelInPlay();
  return level ? level->first : GameMode::NewOrder;
}

}  // namespace quorb
