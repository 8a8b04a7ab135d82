#pragma once
// How many special balls of each kind appeared in the level in play: those the runs made and
// those the gum grew (a dark-energy charge that jumps is the same charge). Starts again when a
// level loads.
#include <array>

#include "core/GameState.h"
#include "core/SpecialBallType.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class SpecialBall;

class SpecialBallsCounter : public platform::Component {
 public:
  static constexpr std::array<SpecialBallType, 4> KINDS{SpecialBallType::BubbleGum, SpecialBallType::Slime,
                                                         SpecialBallType::DarkEnergy, SpecialBallType::Potion};
  static SpecialBallsCounter* Instance;

  // The counts of the level in play (zero without a counter in the scene).
  static int Appeared(SpecialBallType type);
  static void CountAppeared(const SpecialBall* special);

  void Awake() override;
  void OnDestroy() override;

 private:
  static int IndexOf(SpecialBallType type);
  std::array<int, KINDS.size()> appeared{};
  platform::Subscription stateChanged;
};

}  // namespace quorb
