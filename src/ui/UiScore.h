#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Text;
}  // namespace platform

// The level's score in plain digits, updated with every change of the score.
class UiScore : public platform::Component {
 public:
  platform::Text* text = nullptr;  // editor-set; else the text on the same object

  void Start() override;

 private:
  void Show(int score);

  platform::Subscription scoresUpdated;
};

}  // namespace quorb
