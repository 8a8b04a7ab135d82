#pragma once
// What the player sees answer the play beyond each ball's own burst: a chain reaction's blast
// grows with its combo (a ring, sparks and a flash, bigger and brighter at each step), the
// final ball's removal (the win) sets off fireworks over the field, and a chain reaching the
// head (the loss) washes the screen red while the chains race in, before either popup.
#include <span>

#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Image;
class TemplateRegistry;
}  // namespace platform

struct BallConfig;
enum class GameState : std::int32_t;

class PlayFeedback : public platform::Component {
 public:
  static constexpr int MAX_COMBO_STEP = 4;  // blasts grow up to this combo
  static constexpr int FIREWORKS = 7;       // bursts of the win
  static constexpr float FIREWORK_SPACING = 0.18f;  // seconds between them
  static constexpr float LOSS_WASH_TIME = 0.8f;     // seconds to the full red

  // The blast of a combo (2…MAX_COMBO_STEP) and the firework.
  static const char* ComboBlastTemplate(int combo);
  static constexpr const char* FIREWORK_TEMPLATE = "WinFirework";
  static void RegisterTemplates(platform::TemplateRegistry& templates);

  // Builds the object with its red wash (a full-screen overlay canvas) in the active scene.
  static PlayFeedback* Create();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnBallsDestroyed(std::span<const platform::Vec3> positions, int combo, bool final);
  void OnGameStateChanged(GameState previous, GameState next);

  platform::Image* wash = nullptr;
  float washLevel = 0;
  bool washing = false;
  int fireworksLeft = 0;
  float fireworkClock = 0;
  platform::Vec3 fireworkCentre{};
  std::uint32_t fireworkSeed = 1;
  platform::Subscription destroyedSubscription;
  platform::Subscription stateSubscription;
};

}  // namespace quorb
