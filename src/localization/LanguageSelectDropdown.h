#pragma once
// The language selector of the settings screen: a title with previous and next buttons. The
// title shows a language by its own name; the current language comes first, then English, then
// the rest in loaded order. Stepping to a language loads it at once (and stores the choice).
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
class Button;
class Text;
}  // namespace quorb::platform

namespace quorb {

class LanguageSelectDropdown : public platform::Component {
 public:
  platform::Handle<platform::Text> _textTitle;
  // Optional: buttons that step back and forth (a scene may call changeLanguage itself).
  platform::Handle<platform::Button> previousButton;
  platform::Handle<platform::Button> nextButton;

  // Language name → display name, in loaded order.
  std::vector<std::pair<std::string, std::string>> languages;
  // Display names in loaded order.
  std::vector<std::string> originalList;
  // Display names in the order shown.
  std::vector<std::string> rearragedlList;
  // Index into rearragedlList of the language shown.
  int selectedLocaliztion = 0;

  void Awake() override;

  void changeLanguage(bool prev);

 private:
  platform::Subscription previousClicked, nextClicked;
};

}  // namespace quorb
