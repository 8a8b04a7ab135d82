/*
 * Moves objects under their points in OnEnable and back under one remembered parent in OnDisable.
 * Both go through handles and skip objects that are gone.
 */
#include "presentation/ParentOnEnable.h"

#include <algorithm>

#include "platform/math/Quat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorb {

// Just the first object's parent is remembered. If it has none, the handle stays empty and
// OnDisable leaves the objects under their points.
void ParentOnEnable::Awake() {
  if (transforms.empty()) return;
  if (platform::GameObject* first = transforms.front().Get())
    if (platform::Transform* parent = first->transform()->parent()) baseTransformsParent = parent->gameObject();
}

void ParentOnEnable::OnEnable() {
  // Lists of unequal length are paired up to the shorter one.
  const size_t n = std::min(transforms.size(), transformsPoints.size());
  for (size_t i = 0; i < n; ++i) {
    platform::GameObject* object = transforms[i].Get();
    platform::GameObject* point = transformsPoints[i].Get();
    if (!object || !point) continue;
    platform::Transform* t = object->transform();
    t->SetPositionAndRotation(point->transform()->position(), point->transform()->rotation());
    t->SetParent(point->transform(), true);
  }
}

void ParentOnEnable::OnDisable() {
  platform::GameObject* base = baseTransformsParent.Get();
  if (!base) return;
  for (const auto& h : transforms) {
    platform::GameObject* object = h.Get();
    if (!object) continue;
    platform::Transform* t = object->transform();
    t->SetParent(base->transform(), false);
    // The local pose is zeroed, so objects return to the parent's origin and not to the local pose
    // they had before.
    t->SetLocalPosition(platform::Vec3::Zero());
    t->SetLocalRotation(platform::Quat::Identity());
  }
}

}  // namespace quorb
