#pragma once
// The level chest: it can be opened once the furthest current level of the two game modes
// reaches NextOpenValue (first 10); opening moves that to the next multiple of 10 above the
// furthest level and saves it (nextLevelChestOpenValue).
#include "platform/scene/Component.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class QuorbChestController : public platform::Component, private SaveSource {
 public:
  static constexpr int LEVEL_STEP = 10;
  static constexpr int FIRST_OPEN_VALUE = 10;

  // The live chest; nullptr while there is none.
  static inline QuorbChestController* Instance = nullptr;

  // The level number at which the chest can be opened next.
  int NextOpenValue = FIRST_OPEN_VALUE;

  // The larger of the two game modes' current level numbers.
  static int FurthestLevel();
  bool locked() const { return FurthestLevel() < NextOpenValue; }

  // The chest's button: opens it when it is not locked (its rewards are granted at once).
  void OpenStarsChest();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void WriteSavedValues(GameProgressData& record) const override;

  SaveRegistration saveRegistration;
};

}  // namespace quorb
