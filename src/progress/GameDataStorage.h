#pragma once
// A place the saved record can be kept: the file in the data folder, or a placeholder for a
// remote store.
#include <string_view>

#include "progress/GameProgressData.h"

namespace quorb {

class GameDataStorage {
 public:
  virtual ~GameDataStorage() = default;

  virtual bool IsAvailable() = 0;
  // True when the record was written.
  virtual bool WriteObject(const GameProgressData& content) = 0;
  // Writes the fresh record of a first start. Losing it costs nothing (the next start makes it
  // again), so a store may skip waiting for its disk.
  virtual bool WriteFreshObject(const GameProgressData& content) { return WriteObject(content); }
  // Sets `content` to the stored record and returns true, or to the empty record and false.
  virtual bool ReadObject(GameProgressData& content) = 0;
  virtual void WipeStorage() = 0;

  static void LogInfo(std::string_view message);
  static void LogWarning(std::string_view message);
};

}  // namespace quorb
