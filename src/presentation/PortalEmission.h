#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class ParticleSystem;
}  // namespace platform

// The particles of a track's spawn portal flow while the level still has balls to spawn.
class PortalEmission : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::ParticleSystem> ps;
};

}  // namespace quorb
