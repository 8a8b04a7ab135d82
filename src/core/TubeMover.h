#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class PathCursor;
class TubeMesh;
}  // namespace platform

// A piece of tube travelling back and forth along its track while the level is in play (an
// obstacle), optionally carrying cursors at its middle and its two ends.
class TubeMover : public platform::Component {
 public:
  float speed = 0.2f;   // track percent per second
  float from = 0.1f;    // track percent
  float to = 0.9f;      // track percent
  float length = 0.1f;  // track percent
  bool startFromEnd = false;
  platform::Handle<platform::PathCursor> middlePositioner;
  platform::Handle<platform::PathCursor> startPositioner;
  platform::Handle<platform::PathCursor> endPositioner;

  void Start() override;
  void Update() override;

  float unclampedFrom() const { return _unclampedFrom; }

 private:
  void Place(float step);

  float _unclampedFrom = 0;
  platform::TubeMesh* tube = nullptr;
};

}  // namespace quorb
