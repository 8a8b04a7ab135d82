#pragma once
#include "progress/GameDataStorage.h"

namespace quorb {

// Stands in for a remote store that the game does not have: never available.
class EmptyStorage : public GameDataStorage {
 public:
  bool IsAvailable() override { return false; }
  bool WriteObject(const GameProgressData& content) override;
  bool ReadObject(GameProgressData& content) override;
  void WipeStorage() override {}
};

}  // namespace quorb
