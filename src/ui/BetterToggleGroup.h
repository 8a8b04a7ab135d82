#pragma once
// A toggle group that tells which toggle came on: on its first frame it joins every toggle
// among its children and listens to them; when one turns on, OnChange names the first toggle
// that is on.
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace quorb {

class BetterToggleGroup : public platform::ToggleGroup {
 public:
  platform::Event<BetterToggleGroup, platform::Toggle*> OnChange{"OnChange"};

  void Start() override;
  void OnDestroy() override;
  platform::Toggle* Active() const { return GetFirstActiveToggle(); }

 protected:
  virtual void DoOnChange(platform::Toggle* newActive) { OnChange.Raise(newActive); }

 private:
  std::vector<platform::Subscription> listening;
};

}  // namespace quorb
