#pragma once
#include <string>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// One row of the stored-lives screen: where its lives came from (in the current language), how
// many, and the button that takes one.
class LifesScreenItem : public platform::Component {
 public:
  platform::Handle<platform::Text> sourceText;
  platform::Handle<platform::Text> countText;
  int currCount = 0;
  std::string Source;

  void Awake() override;
  void SetSource(const std::string& source);
  void AddCount(int n);
  void GetLife();

 private:
  void ShowSource();

  platform::Subscription clicked;
  platform::Subscription languageChanged;
};

}  // namespace quorb
