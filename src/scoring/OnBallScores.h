#pragma once
// A floating number (or combo caption) over a removed ball: it rises, waits, fades out and
// stays invisible until it goes back to the pool. Lives on the pooled label template.
#include <string_view>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/render/TextMesh.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

class OnBallScores : public platform::Component {
 public:
  // World units the label rises over its whole life.
  static constexpr float RISE_HEIGHT = 3;
  // Line height, in world units, of one unit of font size.
  static constexpr float LINE_HEIGHT_PER_FONT_SIZE = 0.08f;

  // [SECTION] Editor-set values
  platform::Handle<platform::TextMesh> textMesh;
  float waitBeforeFade = 0.5f;  // seconds
  float fadeTime = 0.5f;        // seconds

  // Shows `text` turned by `zRotation` degrees about the view axis, then rises and fades.
  void SetScores(std::string_view text, platform::Color color, int fontSize, float zRotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  platform::Routine Fade();

  platform::Subscription stateChanged;
  platform::RoutineHandle fade;
  platform::TweenHandle rise;
};

}  // namespace quorb
