#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectId.h"

namespace quorb::platform {

class Component;
class GameObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived from the parent chain on every read, so they can never be stale.
//
// Aligned to a cache line, with what a pose write reads and writes at its start: a pass that
// places many objects (a chain of balls) touches one line of each.
class alignas(64) Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner; }

  // [SECTION] Local pose
  Vec3 localPosition() const { return localPos; }
  Quat localRotation() const { return localRot; }
  Vec3 localScale() const { return localScl; }
  void SetLocalPosition(Vec3 p) {
    localPos = p;
    Touch();
  }
  void SetLocalRotation(Quat r) {
    localRot = r;
    Touch();
  }
  void SetLocalScale(Vec3 s) {
    localScl = s;
    Touch();
  }
  Vec3 localEulerAngles() const { return localRot.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  // Changes on every write of the local pose and every change of parent, and no two transforms
  // ever share a value, so a cache made from a chain of poses can tell with one compare per
  // link whether it still holds (a write of the same value counts as a change).
  std::uint64_t poseStamp() const { return stamp; }

  // One component hears of every write of this transform's local pose and every change of its
  // parent (Component::OnTransformChanged), until it is replaced, cleared (nullptr) or gone:
  // for an owner that keeps a child in place without looking at it every frame.
  void SetChangeListener(Component* listener);

  // [SECTION] World pose
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  // Both in one change of the pose.
  void SetPositionAndRotation(Vec3 p, Quat r) {
    WritePose(p, r, [] { return ++stampCounter; });
  }

  // Stamps for a pass that writes many poses in a row (a chain of balls), taken from the shared
  // counter in one go: the pass then does not wait on that counter for every write. Stamps not
  // used are skipped, and a pass that writes more than it took goes on to the shared counter,
  // so no stamp is ever given twice.
  class StampBlock {
   public:
    explicit StampBlock(std::uint64_t count) : next(stampCounter + 1), end(next + count) { stampCounter += count; }
    std::uint64_t Take() { return next != end ? next++ : ++stampCounter; }
    bool empty() const { return next == end; }

   private:
    friend class Transform;
    std::uint64_t next, end;
  };
  // SetPositionAndRotation with a stamp of the pass's block.
  void SetPositionAndRotation(Vec3 p, Quat r, StampBlock& stamps) {
    WritePose(p, r, [&stamps] { return stamps.Take(); });
  }
  // The same when it needs nothing but the write itself: a top-level object whose pose nobody
  // listens to, with a stamp left in the block. Then true; otherwise false, and nothing is
  // written. A pass can then write most poses without a call, and the others the ordinary way.
  [[gnu::always_inline]] bool TrySetPositionAndRotation(Vec3 p, Quat r, StampBlock& stamps) {
    // Neither a parent nor a listener, tested in one go.
    if ((reinterpret_cast<std::uintptr_t>(parentTransform) | changeListener.index) != 0 || stamps.empty()) return false;
    localPos = p;
    localRot = r;
    stamp = stamps.next++;
    return true;
  }

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
  Mat4 localToWorldMatrix() const;

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRot * Quat::Euler(eulerDegrees)); }
  void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up()) { SetRotation(Quat::LookRotation(target - position(), worldUp)); }

  // [SECTION] Hierarchy
  Transform* parent() const { return parentTransform; }
  // Moves this object under `newParent` (nullptr: top level). With `worldPositionStays` the
  // world pose is kept, else the local values are. Changes the active state of the subtree
  // when the new parent's differs. Refuses to create a cycle.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int i) const { return children[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& Children() const { return children; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // The first object of that name anywhere below this one, depth first; nullptr if none.
  Transform* FindDescendant(std::string_view name) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  void Touch() {
    stamp = ++stampCounter;
    if (!changeListener.IsNull()) TellListener();
  }
  // Both parts of the pose in one change, stamped by `nextStamp`; under a parent each part
  // goes through its own world-space setter.
  template <typename NextStamp>
  void WritePose(Vec3 p, Quat r, NextStamp nextStamp) {
    if (parentTransform) {
      SetPosition(p);
      SetRotation(r);
      return;
    }
    localPos = p;
    localRot = r;
    stamp = nextStamp();
    if (!changeListener.IsNull()) TellListener();
  }
  void TellListener();

  static inline std::uint64_t stampCounter = 0;

  // What a pose write looks at and touches comes first, within the first 64 bytes.
  Transform* parentTransform = nullptr;
  ObjectId changeListener;
  Vec3 localPos{};
  alignas(16) Quat localRot{};  // copied as one block of four lanes
  std::uint64_t stamp = ++stampCounter;
  GameObject* owner;
  Vec3 localScl{1, 1, 1};
  std::vector<Transform*> children;
};

}  // namespace quorb::platform
