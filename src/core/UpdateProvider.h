#pragma once
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace quorb {

// The frame tick for services that are plain static classes: a persistent object raising
// OnUpdate once a frame.
class UpdateProvider : public platform::Component {
 public:
  static platform::Event<UpdateProvider> OnUpdate;

  // Creates the persistent tick object (once per engine; later calls do nothing).
  static void CreateInstanceBinder();

  void Update() override { OnUpdate.Raise(); }
  void OnDestroy() override;
};

}  // namespace quorb
