/*
 * Turns anchors, pivot and size delta into a rectangle and a position inside the parent's
 * rectangle. The position has no field of its own: it lives in the transform's local position, and
 * the anchored position is that minus the reference point of the last sync. Sync shifts the local
 * position by as much as the reference point has moved, so getters and setters call it before they
 * rely on either value. Rectangles are computed on demand, up the chain of parents to the root
 * canvas, whose size comes from the window.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, RectTransform* parent, Scene* scene) {
  // A parent's scene wins over the `scene` argument.
  GameObject* go = GameObject::Create(std::move(name), parent ? parent->gameObject()->scene() : scene);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

void RectTransform::Awake() { Sync(); }

// [SECTION] Layout values

void RectTransform::SetAnchorMin(Vec2 v) {
  // The first sync settles earlier parent changes under the old anchors; the second moves the
  // object with its new reference point, so the anchored position survives.
  Sync();
  minAnchor = v;
  Sync();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  maxAnchor = v;
  Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // With both x anchors going from 0.5 to 0 in a parent spanning -100 to 100, the reference goes
  // from 0 to -100 and a local x of 10 becomes -90: still 10 from its anchor.
  Sync();
  minAnchor = min;
  maxAnchor = max;
  Sync();
}

void RectTransform::SetPivot(Vec2 v) {
  // The anchored position is kept, so the rectangle itself shifts: at width 100, pivot x 0.5 to 0
  // turns -50..50 into 0..100 around the pivot.
  Sync();
  pivotPoint = v;
  Sync();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  const Vec3 p = transform()->localPosition();
  return Vec2{p.x, p.y} - syncedReference;
}

void RectTransform::SetAnchoredPosition(Vec2 a) {
  Sync();
  Vec3 p = transform()->localPosition();
  p.x = syncedReference.x + a.x;
  p.y = syncedReference.y + a.y;
  transform()->SetLocalPosition(p);
}

// Distance of the lower-left corner from the lower anchor point; offsetMax is the same for the
// upper right.
Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(deltaSize, pivotPoint); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(deltaSize, Vec2{1, 1} - pivotPoint); }

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 offset = v - offsetMin();
  // The opposite corner stays put: with width delta 100, pivot 0.5 and anchored x 0, moving the
  // left offset from -50 to -30 gives delta 80 and anchored x 10, so the right offset is still 50.
  deltaSize -= offset;
  SetAnchoredPosition(anchoredPosition() + Mul(offset, Vec2{1, 1} - pivotPoint));
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 offset = v - offsetMax();
  deltaSize += offset;
  SetAnchoredPosition(anchoredPosition() + Mul(offset, pivotPoint));
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  deltaSize = {0, 0};
  SetAnchoredPosition({0, 0});
}

// Solves SizeIn for the size delta: for size 300 in a parent 400 wide with anchors 0.25 and 0.75,
// the delta is 300 - 200 = 100. Without a rect parent the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vec2 parentSize = ParentSize();
  if (axis == Axis::Horizontal)
    deltaSize.x = size - parentSize.x * (maxAnchor.x - minAnchor.x);
  else
    deltaSize.y = size - parentSize.y * (maxAnchor.y - minAnchor.y);
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  // Read before the move, while it is still measured against the old parent.
  const Vec2 anchored = anchoredPosition();
  transform()->SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
  RectTransform* pr = ParentRect();
  const Rect parentRect = pr ? pr->rect() : Rect{};
  // Recording the new reference here without shifting the position keeps the next Sync from moving
  // the object a second time.
  syncedReference = ReferenceIn(pr ? &parentRect : nullptr);
  syncedParent = transform()->parent();
  syncedWithRectParent = pr != nullptr;
  synced = true;
  if (!worldPositionStays) SetAnchoredPosition(anchored);
}

// [SECTION] Computed geometry

RectTransform* RectTransform::ParentRect() const {
  // Looks only at the direct parent, so a plain object in between cuts the layout chain.
  const Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const { return Mul(maxAnchor - minAnchor, parentSize) + deltaSize; }

Rect RectTransform::RectIn(Vec2 parentSize) const {
  const Vec2 s = SizeIn(parentSize);
  return {-pivotPoint.x * s.x, -pivotPoint.y * s.y, s.x, s.y};
}

Vec2 RectTransform::ReferenceIn(const Rect* parentRect) const {
  if (!parentRect) return {0, 0};
  // The pivot's share of the way between the anchors: anchors 0.25 and 0.75 with pivot 0 in a
  // parent spanning -100 to 100 give t = 0.25 and a reference of -50.
  const Vec2 t{minAnchor.x + (maxAnchor.x - minAnchor.x) * pivotPoint.x,
               minAnchor.y + (maxAnchor.y - minAnchor.y) * pivotPoint.y};
  return parentRect->min() + Mul(t, parentRect->size());
}

Vec2 RectTransform::ParentSize() const {
  const RectTransform* pr = ParentRect();
  return pr ? pr->rect().size() : Vec2{0, 0};
}

Rect RectTransform::rect() const {
  // A root canvas ignores its anchors, pivot and size delta; its rectangle is centred on its
  // origin.
  if (rootCanvas && rootCanvas->isRootCanvas()) {
    const Vec2 s = rootCanvas->size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
  }
  return RectIn(ParentSize());
}

void RectTransform::Sync() const {
  if (rootCanvas && rootCanvas->isRootCanvas()) return;  // the canvas places itself on the screen
  const RectTransform* pr = ParentRect();
  if (pr) {
    const Rect parentRect = pr->rect();
    SyncTo(transform()->parent(), &parentRect);
  } else {
    SyncTo(transform()->parent(), nullptr);
  }
}

void RectTransform::SyncTo(const Transform* parent, const Rect* parentRect) const {
  const Vec2 reference = ReferenceIn(parentRect);
  // The first sync adopts the local position as it stands. Later, the anchored position is
  // kept while the parent stays, and when an object comes from a place without a rect parent
  // (a fresh object being put in its place); a move between two rect parents keeps what the
  // transform's own re-parenting decided.
  if (synced && (parent == syncedParent || !syncedWithRectParent)) {
    const Vec2 d = reference - syncedReference;
    // An unchanged reference writes nothing, since a write would mark the transform as moved.
    if (d.x != 0 || d.y != 0) {
      Vec3 p = transform()->localPosition();
      p.x += d.x;
      p.y += d.y;
      transform()->SetLocalPosition(p);
    }
  }
  // Recorded even when the position was left alone, so the next shift is measured from here.
  syncedReference = reference;
  syncedParent = parent;
  syncedWithRectParent = parentRect != nullptr;
  synced = true;
}

Mat4 RectTransform::WorldMatrix() const { return transform()->localToWorldMatrix(); }

// Corners run from lower left to upper left, upper right and lower right.
void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  const Rect r = rect();
  const Mat4 m = WorldMatrix();
  corners[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
  corners[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
  corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  corners[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

UiRect RectTransform::WindowRect() const {
  // Sizes and canvas scales are settled by the layout pass, which a headless run makes only
  // when asked.
  if (const UiSystem* ui = UiSystem::Current()) ui->EnsureLaidOut();
  Vec3 c[4];
  GetWorldCorners(c);
  // Takes the bounds of all four corners, because rotation can make any of them the outermost.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  // Flips y to count down from the window's top: at height 1000, a top edge at 900 gives y = 100.
  return {minX, static_cast<float>(Screen::height()) - maxY, maxX - minX, maxY - minY};
}

bool RectTransform::ScreenToLocal(const Mat4& world, Vec2 s, Vec2& local) {
  // Columns of the x and y axes and the origin, seen from the screen (z drops out).
  const float ax = world.m[0][0], ay = world.m[0][1];
  const float bx = world.m[1][0], by = world.m[1][1];
  const float det = ax * by - bx * ay;
  // A zero scale or an edge-on rectangle has no inverse; `local` is then left untouched.
  if (std::fabs(det) < 1e-12f) return false;
  const float rx = s.x - world.m[3][0], ry = s.y - world.m[3][1];
  // Cramer's rule: with scale 2 and origin (100, 50), the point (110, 60) gives (20 / 4, 20 / 4) =
  // (5, 5).
  local = {(rx * by - bx * ry) / det, (ax * ry - rx * ay) / det};
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const {
  return ScreenToLocal(WorldMatrix(), screenPoint, localPoint);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  // Testing in local space makes this hold for rotated and scaled rectangles as well.
  return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace quorb::platform
