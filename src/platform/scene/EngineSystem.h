#pragma once

namespace quorb::platform {

// A subsystem the frame loop drives at its fixed moments (input, physics, tweens, render).
// Systems register with Engine::AddSystem and are called in registration order.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  // Start of each fixed step, before FixedUpdate.
  virtual void OnPhysicsStep(float) {}
  // End of each fixed step, after FixedUpdate: contact and overlap call-backs go out here.
  virtual void OnAfterFixedUpdate() {}
  virtual void OnTweens(float, float) {}
  virtual void OnRender() {}
};

}  // namespace quorb::platform
