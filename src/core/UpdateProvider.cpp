/*
 * Keeps one persistent object whose per-frame Update raises the static OnUpdate event, so
 * listeners need no scene object.
 */
#include "core/UpdateProvider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

platform::Event<UpdateProvider> UpdateProvider::OnUpdate{"OnUpdate"};

namespace {
platform::Handle<UpdateProvider> instance;
}  // namespace

void UpdateProvider::CreateInstanceBinder() {
  if (instance) return;
  platform::GameObject* o = platform::GameObject::Create("UpdateProvider");
  platform::GameObject::DontDestroyOnLoad(o);
  instance = o->AddComponent<UpdateProvider>();
}

void UpdateProvider::OnDestroy() {
  // A duplicate being destroyed must not clear the handle to the registered one.
  if (instance.Get() == this) instance.Reset();
}

}  // namespace quorb
