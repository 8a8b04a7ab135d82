/*
 * Derives world poses from local ones by walking up the parent chain, and turns world writes back
 * into local values through the inverse of that chain. Nothing derived is cached, so a moved
 * parent shows in its descendants on their next read. Pose setters finish with Touch, which takes
 * a new stamp and tells the listener if one is set. Reparenting goes through the owning
 * GameObject, while name searches and sibling order work directly on the child lists.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {

// Keeps the id rather than the pointer, so a listener may be destroyed without unregistering.
void Transform::SetChangeListener(Component* listener) { changeListener = listener ? listener->Id() : ObjectId{}; }

void Transform::TellListener() {
  auto* listener = static_cast<Component*>(Object::Find(changeListener));
  if (!listener) {
    // The id no longer resolves; clearing it lets Touch skip this call on later writes.
    changeListener = {};
    return;
  }
  listener->OnTransformChanged(*this);
}

Vec3 Transform::position() const {
  return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

Quat Transform::rotation() const {
  return parentTransform ? parentTransform->rotation() * localRot : localRot;
}

Vec3 Transform::lossyScale() const {
  return parentTransform ? Vec3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

void Transform::SetPosition(Vec3 world) {
  localPos = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
  Touch();
}

void Transform::SetRotation(Quat world) {
  // World is parent times local, so local is the parent's inverse times world; normalising keeps
  // rounding error from building up.
  localRot = parentTransform ? (parentTransform->rotation().Inverse() * world).Normalized() : world;
  Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), the point
  // (1,0,0) becomes (7,0,0).
  const Vec3 p = localRot * Vec3::Scale(localScl, local) + localPos;
  return parentTransform ? parentTransform->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost parent first, then each link down to this one, in the reverse order of
  // TransformPoint.
  const Vec3 inParent = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
  const Vec3 unrotated = localRot.Inverse() * (inParent - localPos);
  // An axis scaled to zero has no inverse, so it gives 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(unrotated.x, localScl.x), safeDiv(unrotated.y, localScl.y), safeDiv(unrotated.z, localScl.z)};
}

Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = Mat4::TRS(localPos, localRot, localScl);
  return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parentTransform) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
  // The world pose must be read before Reparent, because afterwards the same calls would go
  // through the new parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  owner->Reparent(newParent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parentTransform ? parentTransform->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3; where the parent's axis is zero the
    // world value is kept as the local one.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScl = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    Touch();
  }
}

Transform* Transform::FindDescendant(std::string_view name) const {
  for (Transform* c : children) {
    if (c->owner->name == name) return c;
    if (Transform* hit = c->FindDescendant(name)) return hit;
  }
  return nullptr;
}

// Takes one path part per level and the first child of that name, without backtracking: for "a/b",
// if the first "a" has no "b", a second "a" is not tried. An empty path gives nullptr, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children)
      if (c->owner->name == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// The walk starts at this transform, so it counts as its own child; nullptr is never matched.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* p = this; p; p = p->parentTransform)
    if (p == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parentTransform) t = t->parentTransform;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parentTransform) return 0;
  const auto& s = parentTransform->children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& s = parentTransform->children;
  s.erase(std::find(s.begin(), s.end(), this));
  // Counted after the removal, so the index is the final place: moving A to 2 in A, B, C gives B,
  // C, A. Negative or too large an index means last.
  const int n = static_cast<int>(s.size());
  const int at = index < 0 || index > n ? n : index;
  s.insert(s.begin() + at, this);
}

}  // namespace quorb::platform
