/*
 * Tracks the enabled lights in a shared list; liveSlot remembers each light's index, which Remove
 * rewrites when it moves another light.
 */
#include "platform/render/Light.h"

#include "platform/render/LiveList.h"

namespace quorb::platform {
namespace {
LiveList<Light>& Live() {
  static LiveList<Light> list;
  return list;
}
}  // namespace

const std::vector<Light*>& Light::all() { return Live().all(); }
void Light::OnEnable() { Live().Add(this, liveSlot); }
void Light::OnDisable() {
  Live().Remove(liveSlot, [](Light* l) -> std::int32_t& { return l->liveSlot; });
}

}  // namespace quorb::platform
