#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// The unlimited-lives sign: `infinityObj` shows exactly while unlimited lives run, `normalObj`
// exactly while they do not.
class UiInfinityLifesCooldown : public platform::Component {
 public:
  platform::Handle<platform::GameObject> normalObj;
  platform::Handle<platform::GameObject> infinityObj;

  void Update() override;
};

}  // namespace quorb
