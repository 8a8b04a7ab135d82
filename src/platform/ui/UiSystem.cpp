/*
 * Lays out the canvases' object trees, builds draw commands and hit areas from them, and turns
 * queued pointer input into handler calls. SDL events pass through InjectPointer into a queue,
 * which OnInput empties through Dispatch; Dispatch lays out and hit-tests again before Press,
 * ProcessDrag, Release and UpdateHover call the handlers. Per-pointer state lives in slots, mouse
 * buttons first and touches after them. Layout appends graphics back to front, so Raycast walks
 * its list backwards to meet the front one first. Screen positions have y up, while the draw list
 * has y down.
 */
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace quorb::platform {
namespace {

UiSystem* gCurrent = nullptr;

constexpr std::size_t kQueueReserve = 256;
// Past this many waiting events, consecutive moves of one pointer merge into the latest.
constexpr std::size_t kQueueMergeAbove = 1024;

GameObject* ParentObject(GameObject* go) {
  const Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
  for (GameObject* t = go; t; t = ParentObject(t))
    if (t == ancestor) return true;
  return false;
}

}  // namespace

UiSystem::UiSystem(Engine& e) : engine(&e), previous(gCurrent) {
  gCurrent = this;
  engine->AddSystem(this);
  queue.reserve(kQueueReserve);
  processing.reserve(kQueueReserve);
  raycastables.reserve(128);
  canvasOrder.reserve(8);
  scratch.reserve(16);
  // Mouse ids count down from -1 (slot 0 is -1, slot 1 is -2) and touch ids count up from 0.
  // SlotOf is the inverse of this mapping, so the two must change together.
  for (int i = 0; i < kSlots; ++i) {
    PointerEventData& p = pointers[static_cast<size_t>(i)];
    p.pointerId = i < kMouseSlots ? -1 - i : i - kMouseSlots;
    p.button = i == 1 ? PointerButton::Right : (i == 2 ? PointerButton::Middle : PointerButton::Left);
    p.hovered.reserve(16);
  }
}

UiSystem::~UiSystem() {
  engine->RemoveSystem(this);
  if (gCurrent == this) gCurrent = previous;
}

UiSystem* UiSystem::Current() { return gCurrent; }

void UiSystem::OnInput() { ProcessPointerEvents(); }
void UiSystem::OnRender() {
  if (layoutEveryFrame)
    Layout();
  else
    layoutOutOfDate = true;
}

// [SECTION] Layout

void UiSystem::EnsureLaidOut() const {
  if (!layoutEveryFrame && layoutOutOfDate) const_cast<UiSystem*>(this)->Layout();
}

// Rebuilds the hit areas and, when `layoutEveryFrame` is set, the draw commands. `commandCount`
// goes back to 0 while the command objects stay, so their strings and line vectors can reuse their
// storage.
void UiSystem::Layout() {
  layoutOutOfDate = false;
  commandCount = 0;
  raycastables.clear();
  screenHeight = static_cast<float>(Screen::height());
  // Tints first, from the canvas groups the previous pass found, so this pass draws them.
  for (Selectable* s : Selectable::allSelectables()) s->ApplyTransition();

  // Root canvases only: a nested one is reached as an ordinary node below its root. The sort swaps
  // on a strictly greater order, so equals keep their enabled order: 5a, 0, 5b becomes 0, 5a, 5b,
  // with 5b on top.
  canvasOrder.clear();
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas() && c->rectTransform()) canvasOrder.push_back(c);
  // Stable insertion sort: few canvases, and std::stable_sort may allocate.
  for (std::size_t i = 1; i < canvasOrder.size(); ++i)
    for (std::size_t j = i; j > 0 && canvasOrder[j - 1]->sortingOrder > canvasOrder[j]->sortingOrder; --j)
      std::swap(canvasOrder[j - 1], canvasOrder[j]);

  for (Canvas* canvas : canvasOrder) {
    canvas->ApplyScreen();
    RectTransform* rt = canvas->rectTransform();
    const Transform& t = *canvas->transform();
    std::uint64_t chain = 0;
    for (const Transform* a = &t; a; a = a->parent()) chain = std::max(chain, a->poseStamp());
    if (rt->laidChain != chain) {
      rt->laidWorld = t.localToWorldMatrix();
      rt->laidChain = chain;
    }
    VisitNode(t, rt->laidWorld, rt, rt->rect(), Group{}, chain);
  }
  // Drops commands left from a longer earlier pass. Without a layout each frame Emit adds none, so
  // the list is left as it is instead of being cut to nothing.
  if (layoutEveryFrame && list.commands.size() > commandCount) list.commands.resize(commandCount);
}

// `group` comes by value, so what one child's canvas group changes reaches its own subtree but not
// its siblings. A parent without a rect transform counts as size 0, which leaves a child's size to
// its size delta alone.
void UiSystem::VisitChildren(const Transform& parent, const Mat4& parentWorld, const Rect* parentRect, Group group,
                             std::uint64_t parentChain) {
  const Vec2 parentSize = parentRect ? parentRect->size() : Vec2{0, 0};
  for (const Transform* child : parent.Children()) {
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    Rect rect;
    if (rt) {
      rt->SyncTo(&parent, parentRect);  // may move the child: its stamp is read after this
      rect = rt->RectIn(parentSize);
    }
    // Stamps only grow and every write takes a new one, so the newest along the chain changes
    // whenever any pose above or at the child does: most of the tree keeps its matrices.
    const std::uint64_t chain = std::max(parentChain, child->poseStamp());
    if (rt) {
      // Say the parent's chain is 7 and the child's stamp 4: the chain is 7 and the matrix stays.
      // When the child moves and takes stamp 12, its chain becomes 12, so it and the rect
      // transforms below it are recomputed while its siblings keep theirs.
      if (rt->laidChain != chain) {
        rt->laidWorld = parentWorld * Mat4::TRS(child->localPosition(), child->localRotation(), child->localScale());
        rt->laidChain = chain;
      }
      VisitNode(*child, rt->laidWorld, rt, rect, group, chain);
    } else {
      const Mat4 world = parentWorld * Mat4::TRS(child->localPosition(), child->localRotation(), child->localScale());
      VisitNode(*child, world, rt, rect, group, chain);
    }
  }
}

void UiSystem::VisitNode(const Transform& node, const Mat4& world, RectTransform* rt, const Rect& rect, Group group,
                         std::uint64_t chain) {
  if (rt) {
    if (const CanvasGroup* cg = rt->canvasGroup; cg && cg->isActiveAndEnabled()) {
      // Cleared before this group's own values go in, so a group that ignores its parents still
      // applies itself. Otherwise values combine downwards: alpha 0.5 inside alpha 0.5 gives 0.25,
      // and one false switch holds for the subtree.
      if (cg->ignoreParentGroups) group = Group{};
      group.alpha *= cg->alpha;
      group.interactable = group.interactable && cg->interactable;
      group.blocksRaycasts = group.blocksRaycasts && cg->blocksRaycasts;
    }
    rt->laidGroupAlpha = group.alpha;
    rt->laidGroupInteractable = group.interactable;
    rt->laidGroupBlocks = group.blocksRaycasts;
    if (Graphic* g = rt->graphic; g && g->isActiveAndEnabled()) Emit(*g, world, rect, group);
  }
  VisitChildren(node, world, rt ? &rect : nullptr, group, chain);
}

UiSystem::Raycastable UiSystem::HitArea(Graphic& graphic, const Mat4& world, const Rect& rect) {
  // The box starts inside out, min 1 and max 0: whatever x is, it lies below 1 or above 0, so
  // Raycast rejects the area unless real bounds are set.
  Raycastable area{Handle<Graphic>(&graphic), world, rect, {1, 1}, {0, 0}};
  Vec2 probe;
  if (!RectTransform::ScreenToLocal(world, {0, 0}, probe)) return area;  // edge-on: never hit
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height},
                            Vec2{rect.x + rect.width, rect.y + rect.height}}) {
    const float sx = world.m[3][0] + world.m[0][0] * corner.x + world.m[1][0] * corner.y;
    const float sy = world.m[3][1] + world.m[0][1] * corner.x + world.m[1][1] * corner.y;
    lo = {std::min(lo.x, sx), std::min(lo.y, sy)};
    hi = {std::max(hi.x, sx), std::max(hi.y, sy)};
  }
  // The exact test divides where this multiplies: the margin keeps a point on an edge, which
  // the exact test may round inside, from being turned away here.
  const float margin = 1e-3f * (1 + std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)}));
  // With the farthest corner coordinate at 999 the margin is 1e-3 * 1000 = 1 pixel; the leading 1
  // keeps it above zero near the origin.
  area.screenMin = {lo.x - margin, lo.y - margin};
  area.screenMax = {hi.x + margin, hi.y + margin};
  return area;
}

void UiSystem::Emit(Graphic& graphic, const Mat4& world, const Rect& rect, const Group& group) {
  if (graphic.raycastTarget && group.blocksRaycasts) raycastables.push_back(HitArea(graphic, world, rect));
  if (!layoutEveryFrame) return;  // laid out for hit tests only: nothing draws the list

  Color color = graphic.color * graphic.tint;
  color.a *= graphic.fadeAlpha * group.alpha;
  if (color.a <= 0) return;  // still catches the pointer, but there is nothing to draw

  // The slot counts only if FillCommand returns true; for a text without lines the next graphic
  // overwrites it. A reused slot holds another graphic's old values, which is why `uv` and `clip`
  // are set back below.
  if (commandCount == list.commands.size()) list.commands.emplace_back();
  UiDrawCommand& cmd = list.commands[commandCount];
  // Screen pixels (y up) of the rectangle's centre and axes; the window's y runs down.
  const Vec2 c = rect.center();
  const Vec3 centre = world.MultiplyPoint({c.x, c.y, 0});
  const Vec3 ax = world.MultiplyVector({1, 0, 0});
  const Vec3 ay = world.MultiplyVector({0, 1, 0});
  const float sx = std::sqrt(ax.x * ax.x + ax.y * ax.y);
  const float sy = std::sqrt(ay.x * ay.x + ay.y * ay.y);
  const float w = rect.width * sx, h = rect.height * sy;
  // The size is measured along the object's own axes and the rotation goes separately, so this is
  // the unrotated rectangle about the centre. In a window 600 high, a centre at (200, 100) with
  // size 80 by 40 gives x = 200 - 40 = 160 and y = 600 - 100 - 20 = 480.
  cmd.rect = {centre.x - w * 0.5f, screenHeight - centre.y - h * 0.5f, w, h};
  cmd.rotationDegrees = ax.y == 0 ? 0.0f : std::atan2(ax.y, ax.x) * Mathf::Rad2Deg;
  cmd.color = color;
  cmd.uv = {0, 0, 1, 1};
  cmd.clip = {0, 0, 0, 0};
  if (graphic.FillCommand(cmd, rect, sy, *measurer)) ++commandCount;
}

// [SECTION] Routing

int UiSystem::SlotOf(int pointerId) {
  // Id -1 gives slot 0, and touch 0 gives the first slot after the mouse's. An id outside both
  // ranges gives -1, which callers must check before indexing.
  if (pointerId < 0) return pointerId >= -kMouseSlots ? -1 - pointerId : -1;
  return pointerId < kTouchSlots ? kMouseSlots + pointerId : -1;
}

const PointerEventData* UiSystem::pointer(int pointerId) const {
  const int slot = SlotOf(pointerId);
  return slot < 0 ? nullptr : &pointers[static_cast<size_t>(slot)];
}

// The box comparison is a cheap first cut; the exact test then maps the point into the rectangle's
// own space, which takes care of rotation. An area whose graphic no longer resolves is passed
// over, and what lies beneath it is tried.
GameObject* UiSystem::Raycast(Vec2 screenPosition) const {
  EnsureLaidOut();
  for (auto it = raycastables.rbegin(); it != raycastables.rend(); ++it) {
    if (screenPosition.x < it->screenMin.x || screenPosition.x > it->screenMax.x ||
        screenPosition.y < it->screenMin.y || screenPosition.y > it->screenMax.y)
      continue;
    Vec2 local;
    if (RectTransform::ScreenToLocal(it->world, screenPosition, local) && it->rect.Contains(local))
      if (const Graphic* g = it->graphic.Get()) return g->gameObject();
  }
  return nullptr;
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  if (!p) return false;
  if (pointerId >= 0 && !touchActive[static_cast<size_t>(SlotOf(pointerId))]) return false;
  return static_cast<bool>(p->pointerCurrentRaycast);
}

bool UiSystem::AnyPointerPressed() const {
  for (const bool down : pressed)
    if (down) return true;
  return false;
}

// Listeners hear each event before any merging. Past the limit, a move right after a move of the
// same pointer just replaces its position; presses and releases stay separate entries. No distance
// is lost, because deltas are worked out at dispatch from the last handled position.
void UiSystem::InjectPointer(PointerKind kind, Vec2 position, int pointerId) {
  onPointerQueued.Raise(kind, position, pointerId);
  if (kind == PointerKind::Move && queue.size() > kQueueMergeAbove && queue.back().kind == PointerKind::Move &&
      queue.back().pointerId == pointerId) {
    queue.back().position = position;
    return;
  }
  queue.push_back({kind, position, pointerId});
}

void UiSystem::ProcessPointerEvents() {
  // Events that handlers inject now wait for the next frame.
  processing.swap(queue);
  for (const QueuedPointer& e : processing) Dispatch(e);
  // Must be empty before the next swap, or these events would return as the start of the new
  // queue.
  processing.clear();
}

void UiSystem::Dispatch(const QueuedPointer& e) {
  const int slot = SlotOf(e.pointerId);
  if (slot < 0) return;
  // Earlier handlers may have opened or closed screens: hit-test what is there now.
  Layout();
  const auto s = static_cast<size_t>(slot);
  PointerEventData& data = pointers[s];

  // The mouse is moved before the button acts, so Press and Release work with the position this
  // event carries.
  if (slot < kMouseSlots) {
    MoveMouse(e.position);  // also refreshes what the mouse is over
    switch (e.kind) {
      case PointerKind::Move: break;
      case PointerKind::Down:
        if (pressed[s]) Release(slot, false);
        Press(slot);
        break;
      case PointerKind::Up:
      case PointerKind::Cancel:
        if (!pressed[s]) break;
        Release(slot, e.kind == PointerKind::Up);
        // What the pointer is over may have ignored it during the press; tell it now.
        UpdateHover(pointers[0], pointers[0].pointerCurrentRaycast.Get());
        break;
    }
    return;
  }

  GameObject* hit = Raycast(e.position);
  switch (e.kind) {
    case PointerKind::Down:
      if (touchActive[s]) {
        Release(slot, false);
        UpdateHover(data, nullptr);
      }
      touchActive[s] = true;
      data.position = e.position;
      data.delta = {0, 0};
      data.pointerCurrentRaycast = hit;
      UpdateHover(data, hit);
      Press(slot);
      break;
    case PointerKind::Move:
      if (!touchActive[s]) break;
      data.delta = e.position - data.position;
      data.position = e.position;
      data.pointerCurrentRaycast = hit;
      UpdateHover(data, hit);
      ProcessDrag(slot);
      break;
    case PointerKind::Up:
    case PointerKind::Cancel:
      if (!touchActive[s]) break;
      // A finger may lift at a point it never reported moving to. That last step is played as a
      // move first, so a drag gets its final position before it ends.
      if (e.position != data.position) {
        data.delta = e.position - data.position;
        data.position = e.position;
        data.pointerCurrentRaycast = hit;
        UpdateHover(data, hit);
        ProcessDrag(slot);
      }
      data.pointerCurrentRaycast = hit;
      // Cancel passes false: the pressed object still hears pointer-up, and a running drag its
      // end, but no click follows. The raycast is reset only after this call because Release finds
      // the click target through it.
      Release(slot, e.kind == PointerKind::Up);
      UpdateHover(data, nullptr);  // a lifted finger is over nothing
      data.pointerCurrentRaycast.Reset();
      touchActive[s] = false;
      break;
  }
}

// The buttons share one cursor, so each mouse slot takes the position and the hit. Hover is
// tracked on slot 0 alone, or an object would be entered once per button.
void UiSystem::MoveMouse(Vec2 position) {
  GameObject* hit = Raycast(position);
  for (int i = 0; i < kMouseSlots; ++i) {
    PointerEventData& d = pointers[static_cast<size_t>(i)];
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = hit;
  }
  UpdateHover(pointers[0], hit);
  for (int i = 0; i < kMouseSlots; ++i)
    if (pressed[static_cast<size_t>(i)]) ProcessDrag(i);
}

// Pointer-down climbs from the hit object until one handles it, and that object owns the press.
// The drag target is looked up separately and may be another ancestor, as with a button inside a
// draggable panel.
void UiSystem::Press(int slot) {
  PointerEventData& d = pointers[static_cast<size_t>(slot)];
  d.eligibleForClick = true;
  d.delta = {0, 0};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  GameObject* hit = d.pointerCurrentRaycast.Get();

  GameObject* taker = ExecuteHierarchy(hit, d, &IPointerDownHandler::OnPointerDown);
  // An object that only clicks still owns the press, so its click can follow.
  if (!taker) taker = FindHandler<IPointerClickHandler>(hit);
  d.pointerPress = taker;
  d.rawPointerPress = hit;
  d.pointerDrag = FindHandler<IDragHandler>(hit);
  if (GameObject* drag = d.pointerDrag.Get()) Execute(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  pressed[static_cast<size_t>(slot)] = true;
}

void UiSystem::ProcessDrag(int slot) {
  PointerEventData& d = pointers[static_cast<size_t>(slot)];
  GameObject* drag = d.pointerDrag.Get();
  if (!drag || (d.delta.x == 0 && d.delta.y == 0)) return;
  if (!d.dragging) {
    const Vec2 moved = d.position - d.pressPosition;
    const float t = pixelDragThreshold;
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100 and
    // waits, while (6, 8) gives 100 and starts the drag. Once `dragging` is set, coming back near
    // the press point doesn't stop it.
    if (d.useDragThreshold && Vec2::Dot(moved, moved) < t * t) return;
    Execute(drag, d, &IBeginDragHandler::OnBeginDrag);
    d.dragging = true;
  }
  // Dragging something other than what took the press ends that press without a click.
  if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
    Execute(press, d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  Execute(drag, d, &IDragHandler::OnDrag);
}

void UiSystem::Release(int slot, bool allowClick) {
  const auto s = static_cast<size_t>(slot);
  PointerEventData& d = pointers[s];
  pressed[s] = false;
  GameObject* press = d.pointerPress.Get();
  Execute(press, d, &IPointerUpHandler::OnPointerUp);
  // A click needs the pointer to be over the object that took the press. If a child handles
  // pointer-down but only its parent handles clicks, the press belongs to the child and the click
  // target is the parent, so no click is sent.
  GameObject* clickTarget = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.Get());
  if (allowClick && press && press == clickTarget && d.eligibleForClick)
    Execute(press, d, &IPointerClickHandler::OnPointerClick);
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.Get()) Execute(drag, d, &IEndDragHandler::OnEndDrag);
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
}

void UiSystem::UpdateHover(PointerEventData& d, GameObject* target) {
  GameObject* current = d.pointerEnter.Get();
  // With nothing entered or nothing to enter there is no common ancestor to keep: what is still
  // listed gets its exit, and a new target is then entered from itself up to the root.
  if (!target || !current) {
    for (std::size_t i = 0; i < d.hovered.size(); ++i)
      if (GameObject* go = d.hovered[i].Get()) Execute(go, d, &IPointerExitHandler::OnPointerExit);
    d.hovered.clear();
    d.pointerEnter.Reset();
    current = nullptr;
    if (!target) return;
  }
  if (current == target) return;

  // Objects above both the old and the new target stay entered.
  GameObject* common = nullptr;
  for (GameObject* t = current; t && !common; t = ParentObject(t))
    if (IsAncestorOrSelf(t, target)) common = t;
  // Going from button A to button B in one panel, the panel is the common object: A gets its exit,
  // then B its enter, and the panel hears nothing.
  for (GameObject* t = current; t && t != common; t = ParentObject(t)) {
    Execute(t, d, &IPointerExitHandler::OnPointerExit);
    d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), Handle<GameObject>(t)), d.hovered.end());
  }
  d.pointerEnter = target;
  for (GameObject* t = target; t && t != common; t = ParentObject(t)) {
    Execute(t, d, &IPointerEnterHandler::OnPointerEnter);
    d.hovered.push_back(t);
  }
}

// The cast goes sideways from Component to the handler interface. Several components of one object
// may take the same call; false means that none did, which sends ExecuteHierarchy on to the
// parent.
template <typename Handler>
bool UiSystem::Execute(GameObject* target, PointerEventData& data, void (Handler::*call)(PointerEventData&)) {
  if (!target) return false;
  scratch.clear();
  target->GetComponents<Component>(scratch);
  bool handled = false;
  for (Component* c : scratch) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) {
      (h->*call)(data);
      handled = true;
    }
  }
  return handled;
}

template <typename Handler>
GameObject* UiSystem::ExecuteHierarchy(GameObject* target, PointerEventData& data,
                                       void (Handler::*call)(PointerEventData&)) {
  for (GameObject* t = target; t; t = ParentObject(t))
    if (Execute(t, data, call)) return t;
  return nullptr;
}

// Looks without calling anything. Disabled components don't count, so the search climbs past them.
template <typename Handler>
GameObject* UiSystem::FindHandler(GameObject* target) {
  for (GameObject* t = target; t; t = ParentObject(t)) {
    scratch.clear();
    t->GetComponents<Component>(scratch);
    for (Component* c : scratch)
      if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return t;
  }
  return nullptr;
}

// [SECTION] SDL

Vec2 UiSystem::MouseToScreen(int x, int y) const {
  return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

void UiSystem::HandleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL can report a touch as a mouse event too. Dropping these, and the touches made from the
      // mouse further down, keeps one press from arriving twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      InjectPointer(PointerKind::Move, MouseToScreen(e.motion.x, e.motion.y), PointerEventData::kMouseLeft);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      int id = 0;
      switch (e.button.button) {
        case SDL_BUTTON_LEFT: id = PointerEventData::kMouseLeft; break;
        case SDL_BUTTON_RIGHT: id = PointerEventData::kMouseRight; break;
        case SDL_BUTTON_MIDDLE: id = PointerEventData::kMouseMiddle; break;
        default: return;
      }
      InjectPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up,
                    MouseToScreen(e.button.x, e.button.y), id);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int slot = fingerSlots.Find(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return;
      // Touch coordinates are 0..1 across the window, y down.
      const Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                   (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
      const PointerKind kind = e.type == SDL_FINGERDOWN ? PointerKind::Down
                               : e.type == SDL_FINGERUP ? PointerKind::Up
                                                        : PointerKind::Move;
      InjectPointer(kind, p, slot);
      // Freed once the Up is queued; a later finger given the same slot queues its Down behind
      // that Up, so the two touches stay in order.
      if (kind == PointerKind::Up) fingerSlots.Release(slot);
      return;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
      return;
    default: return;
  }
}

}  // namespace quorb::platform
