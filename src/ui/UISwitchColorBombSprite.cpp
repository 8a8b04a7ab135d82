#include "ui/UISwitchColorBombSprite.h"

#include "core/GameManager.h"
#include "platform/ui/Image.h"

namespace quorb {

void UISwitchColorBombSprite::Update() {
  const GameManager* gm = GameManager::Instance;
  if (!targetSprite || !gm || gm->selectedColors.empty()) return;
  const BallColor first = gm->selectedColors.front();
  for (const ColorSprite& entry : sprites)
    if (entry.color == first) {
      // Assigned only on a change: the image keeps its string buffer from frame to frame.
      if (targetSprite->sprite != entry.sprite) targetSprite->sprite = entry.sprite;
      return;
    }
}

}  // namespace quorb
