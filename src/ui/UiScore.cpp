/*
 * Subscribes to the level's score once, in Start, and writes 0 until the first event; without a
 * text, Show does nothing.
 */
#include "ui/UiScore.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreManager.h"

namespace quorb {

void UiScore::Start() {
  if (!text) text = gameObject()->GetComponent<platform::Text>();
  scoresUpdated = ScoreManager::levelScoresUpdated.Subscribe([this](int score) { Show(score); });
  Show(0);
}

void UiScore::Show(int score) {
  if (text) text->text = std::to_string(score);
}

}  // namespace quorb
