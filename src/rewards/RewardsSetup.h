#pragma once
// Puts the reward chests' logic into the game scene: the chest controller that grants and
// hands over a chest's rewards, the star chest's counter and the level chest. They keep the
// counters and save them; the home screen shows them and offers their buttons.
namespace quorb {

namespace platform {
class Scene;
}  // namespace platform

class RewardsSetup {
 public:
  static void Build(platform::Scene& scene);
};

}  // namespace quorb
