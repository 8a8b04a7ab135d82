/*
 * Refuses each write and read with a warning; a read also resets the caller's record to an empty
 * one.
 */
#include "progress/EmptyStorage.h"

namespace quorb {

bool EmptyStorage::WriteObject(const GameProgressData&) {
  LogWarning("Trying to write a data via the <b>EmptyStorage</b> implementation!");
  return false;
}

bool EmptyStorage::ReadObject(GameProgressData& content) {
  LogWarning("Trying to read a data via the <b>EmptyStorage</b> implementation!");
  content = GameProgressData{};
  return false;
}

}  // namespace quorb
