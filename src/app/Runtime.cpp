#include "app/Runtime.h"

#include "platform/app/Assets.h"

namespace quorb {

Runtime::Runtime(platform::AudioOutput sound) {
  audio.Init(platform::Assets::Path(), sound);
  engineInstance.AddSystem(&audio);
  // Until a renderer draws it, nothing reads the UI's draw list every frame.
  ui.LayOutOnlyWhenAsked();
}

Runtime::~Runtime() {
  // The scene goes first, while every system its components talk to is still there.
  engineInstance.DestroyAllScenes();
  if (render) engineInstance.RemoveSystem(render.get());
  engineInstance.RemoveSystem(&audio);
}

bool Runtime::StartRendering(platform::RenderSurface& surface, std::string* error) {
  render = std::make_unique<platform::RenderSystem>();
  if (!render->Init(error)) {
    render.reset();
    return false;
  }
  render->SetSurface(&surface);
  render->SetUiDrawList(&ui.drawList());
  ui.LayOutEveryFrame();
  ui.SetTextMeasurer(&render->textMeasurer());
  engineInstance.AddSystem(render.get());
  return true;
}

}  // namespace quorb
