#pragma once
#include "progress/GameProgressData.h"

namespace quorb {

// An owner of saved values: asked by every save for its live values. An owner that is not
// registered (see GameDataStorageManager::AddSaveSource) leaves its fields as they stand in
// memory, so the record stays whole while only some of the owners exist (a screen-bound one
// only while its screen exists).
class SaveSource {
 public:
  // Copies the owner's live values into their fields of the record.
  virtual void WriteSavedValues(GameProgressData& record) const = 0;

 protected:
  ~SaveSource() = default;
};

}  // namespace quorb
