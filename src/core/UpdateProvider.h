#pragma once
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace testing {
struct Announcer;
}  // namespace testing

// The frame tick for services that are plain static classes: a persistent object raising
// OnUpdate once a frame.
class UpdateProvider : public platform::Component {
 public:
  static platform::Event<UpdateProvider> OnUpdate;

  // Creates the persistent tick object (once per engine; later calls do nothing).
  static void CreateInstanceBinder();

  void Update() override { OnUpdate.Raise(); }
  void OnDestroy() override;

 private:
  // Tests of the game's listeners announce what this class would, through its own raise.
  friend struct testing::Announcer;
  template <typename E, typename... A>
  static void Announce(E& event, A... args) {
    event.Raise(args...);
  }
};

}  // namespace quorb
