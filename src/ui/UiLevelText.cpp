/*
 * Writes the level number into a localised text on each enabling and keeps it, to decide whether
 * the next enabling punches.
 */
#include "ui/UiLevelText.h"

#include <string>

#include "core/PlayFieldSetup.h"
#include "core/ports/LevelInPlay.h"
#include "localization/LocalazableUIText.h"
#include "platform/events/Port.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace quorb {

void UiLevelText::OnEnable() {
  if (!text) text = gameObject()->GetComponent<LocalazableUIText>();
  const int n = platform::Port<LevelInPlay>::Get().CurrentLevelNumber();
  const auto inPlay = PlayFieldSetup::LevelInPlay();
  // With overrideGameMode set, having no level in play counts as a mismatch.
  const bool sameMode = !overrideGameMode || (inPlay && inPlay->first == gameMode);
  // The first showing never punches, as _initialized is still false; later 3 after 2 does, 2 after
  // 2 doesn't.
  if (useAnimation && _initialized && sameMode && _lastLevel < n && animationObj) {
    tweener.Complete(false);
    tweener = platform::Tween::PunchScale(animationObj, platform::Vec3::One() * PUNCH_SCALE, PUNCH_DURATION, 10, 1)
                  .OnComplete([this] { tweener.Reset(); });
  }
  if (text) text->SetArgs({std::to_string(n + offset)});
  _initialized = true;
  _lastLevel = n;
}

void UiLevelText::OnDisable() { tweener.Complete(true); }

}  // namespace quorb
