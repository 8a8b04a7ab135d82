#pragma once
// One run of the game's engine with every platform system it needs, created and destroyed in
// the right order: systems are called in the order they join, so input and the UI come before
// the renderer, and everything goes before the engine itself.
#include <memory>
#include <string>

#include "platform/audio/AudioHub.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace quorb {

class Runtime {
 public:
  // Headless and screenshot runs pass AudioOutput::None: no device, no driver chatter.
  explicit Runtime(platform::AudioOutput sound);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Rendered runs: compile the renderer for the surface whose GL context is current.
  bool StartRendering(platform::RenderSurface& surface, std::string* error);

  platform::Engine& engine() { return engineInstance; }
  platform::RenderSystem* renderer() { return render.get(); }
  platform::InputSystem& inputSystem() { return input; }
  platform::UiSystem& uiSystem() { return ui; }

 private:
  platform::Engine engineInstance;
  platform::InputSystem input{engineInstance};
  platform::UiSystem ui{engineInstance};
  platform::PhysicsSystem physics{engineInstance};
  platform::TweenSystem tweens{engineInstance};
  platform::AudioHub audio;
  std::unique_ptr<platform::RenderSystem> render;
};

}  // namespace quorb
