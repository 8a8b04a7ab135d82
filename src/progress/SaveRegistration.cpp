/*
 * Dropping or overwriting a token takes its source out of the save; a moved-from token holds null
 * and removes nothing.
 */
#include "progress/SaveRegistration.h"

#include "progress/GameDataStorageManager.h"

namespace quorb {

SaveRegistration& SaveRegistration::operator=(SaveRegistration&& o) noexcept {
  if (this != &o) {
    Reset();
    source = o.source;
    o.source = nullptr;
  }
  return *this;
}

void SaveRegistration::Reset() {
  if (!source) return;
  GameDataStorageManager::RemoveSaveSource(source);
  source = nullptr;
}

}  // namespace quorb
