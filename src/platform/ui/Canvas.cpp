/*
 * Sizes a UI root to the window and keeps one shared list of the enabled canvases. The scale
 * factor is worked out afresh from the window and the reference resolution on each call, and both
 * the extent in canvas units and the object's scale follow from it. Awake ties the canvas and its
 * rect transform to each other and places a root canvas for the first time; ApplyScreen has to run
 * again before the transform follows a changed window or reference.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace quorb::platform {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

Canvas* Canvas::Create(std::string name, Scene* scene) {
  GameObject* go = GameObject::Create(std::move(name), scene);
  go->AddComponent<RectTransform>();
  return go->AddComponent<Canvas>();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Registry(); }

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // At least 1, so a zero reference can't cause a division by zero.
  const float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(w / rw, h / rh);
    case ScreenMatchMode::Shrink: return std::max(w / rw, h / rh);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  const float t = Mathf::Clamp01(matchWidthOrHeight);
  // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at t = 0.5 give 1, where a plain
  // average would give 1.25.
  return std::exp2(Mathf::LerpUnclamped(std::log2(w / rw), std::log2(h / rh), t));
}

Vec2 Canvas::size() const {
  const float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

RectTransform* Canvas::rectTransform() const { return rect.Get(); }

void Canvas::Awake() {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  // Set for a nested canvas too, so readers must also ask isRootCanvas().
  rt->rootCanvas = this;
  rect = rt;
  ApplyScreen();
}

void Canvas::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::OnDestroy() {
  OnDisable();
  // The back pointer is cleared only while it still names this canvas.
  if (RectTransform* rt = rect.Get(); rt && rt->rootCanvas == this) rt->rootCanvas = nullptr;
}

void Canvas::ApplyScreen() {
  // A nested canvas is placed by its rect transform's layout instead.
  if (!isRootCanvas()) return;
  const float s = scaleFactor();
  // Only what differs is written: a write renews the transform's pose stamp, which tells the
  // layout that everything on the canvas moved.
  Transform* t = transform();
  const Vec3 centre{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
  if (t->localPosition() != centre) t->SetLocalPosition(centre);
  if (!(t->localRotation() == Quat::Identity())) t->SetLocalRotation(Quat::Identity());
  if (t->localScale() != Vec3{s, s, s}) t->SetLocalScale({s, s, s});
}

}  // namespace quorb::platform
