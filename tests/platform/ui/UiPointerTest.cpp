/*
 * Checks how injected pointer input becomes handler calls on widgets: who gets the press, how a
 * drag keeps its target, when enter and exit are sent, and where turned boxes are hit. The event
 * tests queue Down, Move and Up, run one Frame, and compare the log shared by the probes, so the
 * order of events counts as much as the set. The last two tests ask Raycast directly, without a
 * frame, and call Layout after each change to a transform. At turns canvas units into pixels at
 * half size.
 */
#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace quorb::platform::uitest {
namespace {

class UiPointerTest : public UiTest {
 protected:
  // Two overlapping boxes: `below` first in the hierarchy, `above` drawn over it.
  void SetUpPair() {
    // Width 300 around -50 and 50 gives x from -200 to 100 for `below` and from -100 to 200 for
    // `above`: x = 0 lies in both, x = 140 in `above` alone.
    below = ImageBox("below", nullptr, {-50, 0}, {300, 300});
    above = ImageBox("above", nullptr, {50, 0}, {300, 300});
    Probe(below, "below");
    Probe(above, "above");
  }
  Image* below = nullptr;
  Image* above = nullptr;
};

TEST_F(UiPointerTest, TopmostRaycastTargetTakesThePressAndTheClick) {
  SetUpPair();
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(log, (EventLog{"above.Enter", "above.Down", "above.Up", "above.Click"}));
}

// Things that do not catch the pointer let it through to the box below.
TEST_F(UiPointerTest, SeeThroughTopBoxLetsThePressReachTheOneBelow) {
  struct Case {
    const char* name;
    void (*make)(Image& top);
  };
  const Case cases[] = {
      {"not a raycast target", [](Image& top) { top.raycastTarget = false; }},
      {"graphic disabled", [](Image& top) { top.SetEnabled(false); }},
      {"object inactive", [](Image& top) { top.gameObject()->SetActive(false); }},
      {"group does not block raycasts",
       [](Image& top) { top.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"transparent but a raycast target still catches", [](Image& top) { top.color = Color::Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpPair();
    c.make(*above);
    log.clear();
    Pointer(PointerKind::Down, At(0, 0));
    Frame();
    // The expected receiver hangs on the case's name, so renaming the transparent case changes
    // what is checked. Enter is logged before Down, hence back().
    const bool catches = std::string_view(c.name).starts_with("transparent");
    EXPECT_EQ(log.back(), catches ? "above.Down" : "below.Down");
    Pointer(PointerKind::Up, At(0, 0));
    Pointer(PointerKind::Move, At(2000, 0));  // leave everything, so the next case starts clean
    Frame();
    GameObject::Destroy(below->gameObject());
    GameObject::Destroy(above->gameObject());
    Frame();
  }
}

TEST_F(UiPointerTest, EventsGoUpToTheFirstObjectThatHandlesThem) {
  // The panel has a probe but no Image, so the hit lands on the icon and the events, Enter
  // included, climb to the parent.
  RectTransform* panel = Box("panel", nullptr, {0, 0}, {400, 400});
  Probe(panel, "panel");
  ImageBox("icon", panel, {0, 0}, {100, 100});  // catches the pointer, handles nothing
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(log, (EventLog{"panel.Enter", "panel.Down", "panel.Up", "panel.Click"}));
}

TEST_F(UiPointerTest, DragStaysWithThePressedWidgetAfterItLeaves) {
  SetUpPair();
  Image* far = ImageBox("far", nullptr, {400, 600}, {100, 100});
  Probe(far, "far");
  Pointer(PointerKind::Down, At(100, 0));
  Pointer(PointerKind::Move, At(104, 0));  // 2 pixels: under the drag threshold
  Frame();
  EXPECT_EQ(log, (EventLog{"above.Enter", "above.Down"}));

  log.clear();
  // From canvas x 100 to 140 is 20 pixels, past the threshold, so this one move sends both
  // BeginDrag and Drag. On the next move the hover passes to `far`, while Drag, Up and EndDrag
  // stay with the pressed box.
  Pointer(PointerKind::Move, At(140, 0));
  Pointer(PointerKind::Move, CentreOf(far->rectTransform()));
  Pointer(PointerKind::Up, CentreOf(far->rectTransform()));
  Frame();
  EXPECT_EQ(log, (EventLog{"above.BeginDrag", "above.Drag", "above.Exit", "far.Enter", "above.Drag", "above.Up",
                           "above.EndDrag"}))
      << "no click: released over another widget, which gets no press events either";
  auto* probe = above->gameObject()->GetComponent<PointerProbe>();
  EXPECT_EQ(probe->last.pressPosition, At(100, 0));
  EXPECT_EQ(probe->last.position, CentreOf(far->rectTransform()));
}

TEST_F(UiPointerTest, ReleaseOnThePressedWidgetAfterADragStillClicks) {
  SetUpPair();
  Pointer(PointerKind::Down, At(100, 0));
  // 40 pixels of drag, but x = 180 is still inside `above`, so Click is sent, between Up and
  // EndDrag.
  Pointer(PointerKind::Move, At(180, 0));
  Pointer(PointerKind::Up, At(180, 0));
  Frame();
  EXPECT_EQ(log, (EventLog{"above.Enter", "above.Down", "above.BeginDrag", "above.Drag", "above.Up", "above.Click",
                           "above.EndDrag"}));
}

TEST_F(UiPointerTest, EnterAndExitFollowTheMouseThroughNestedWidgets) {
  Image* a = ImageBox("a", nullptr, {-200, 0}, {300, 300});
  Image* inner = ImageBox("inner", a->rectTransform(), {0, 0}, {100, 100});
  Image* b = ImageBox("b", nullptr, {250, 0}, {150, 150});
  Probe(a, "a");
  Probe(inner, "inner");
  Probe(b, "b");
  // The box `a` covers x from -350 to -50, `inner` from -250 to -150 and `b` from 175 to 325. The
  // step from -200 to -210 stays within `inner`; the first and last points lie off the 540-pixel
  // screen.
  for (Vec2 p : {At(-900, 0), At(-300, 0), At(-200, 0), At(-210, 0), At(250, 0), At(900, 0)})
    Pointer(PointerKind::Move, p);
  Frame();
  EXPECT_EQ(log, (EventLog{"a.Enter", "inner.Enter", "inner.Exit", "a.Exit", "b.Enter", "b.Exit"}))
      << "moving into a child keeps the parent entered; moving within one sends nothing";
}

TEST_F(UiPointerTest, TouchesEnterOnPressAndExitOnReleaseEachOnItsOwn) {
  SetUpPair();
  Image* far = ImageBox("far", nullptr, {400, 600}, {100, 100});
  Probe(far, "far");
  // Ids 0 and 1 are two fingers at once. Each keeps its own press and hover, and its Up also sends
  // Exit, which a mouse release does not.
  Pointer(PointerKind::Down, At(100, 0), 0);
  Pointer(PointerKind::Down, CentreOf(far->rectTransform()), 1);
  Pointer(PointerKind::Up, CentreOf(far->rectTransform()), 1);
  Pointer(PointerKind::Up, At(100, 0), 0);
  Frame();
  EXPECT_EQ(log, (EventLog{"above.Enter", "above.Down", "far.Enter", "far.Down", "far.Up", "far.Click", "far.Exit",
                           "above.Up", "above.Click", "above.Exit"}));
  EXPECT_FALSE(ui.IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

TEST_F(UiPointerTest, LaterEventsOfAFrameSeeWhatEarlierOnesChanged) {
  SetUpPair();
  // A click on the top box closes it, as a button closing its panel would.
  struct Closer : Component, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { gameObject()->SetActive(false); }
  };
  above->gameObject()->AddComponent<Closer>();
  // Both taps are queued before the frame, so the second must be hit-tested after the first click
  // has closed the box. x = 100 is the right edge of `below`, which counts as a hit. The closed
  // box logs no Exit.
  Tap(At(100, 0));
  Tap(At(100, 0));
  Frame();
  EXPECT_EQ(log, (EventLog{"above.Enter", "above.Down", "above.Up", "above.Click", "below.Enter", "below.Down",
                           "below.Up", "below.Click"}));
}

TEST_F(UiPointerTest, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
  Image* bar = ImageBox("bar", nullptr, {0, 0}, {400, 40});
  // Turned by 90 degrees, the 400 by 40 bar spans x ±20 and y ±200. Halving its local y scale then
  // narrows it on screen to x ±10, so 15 misses and 5 hits.
  bar->transform()->SetLocalEulerAngles({0, 0, 90});
  ui.Layout();
  EXPECT_EQ(ui.Raycast(At(0, 150)), bar->gameObject()) << "standing upright now";
  EXPECT_EQ(ui.Raycast(At(150, 0)), nullptr);
  bar->transform()->SetLocalScale({1, 0.5f, 1});
  ui.Layout();
  EXPECT_EQ(ui.Raycast(At(15, 0)), nullptr) << "half as thick";
  EXPECT_EQ(ui.Raycast(At(5, 0)), bar->gameObject());
}

TEST_F(UiPointerTest, PointsOnTheEdgesOfATurnedWidgetAreHitAsItsOwnRectSays) {
  Image* tile = ImageBox("tile", nullptr, {0, 0}, {300, 300});
  tile->transform()->SetLocalEulerAngles({0, 0, 45});
  tile->transform()->SetLocalScale({1.3f, 0.7f, 1});
  ui.Layout();
  RectTransform* rt = tile->gameObject()->GetComponent<RectTransform>();
  // Along the turned edges and through the corners, just inside, on and just outside: the hit
  // test must agree with the widget's own rect wherever the screen point falls.
  for (float x = -260; x <= 260; x += 0.5f) {
    // Half sizes are 300 / 2 * 1.3 = 195 and 300 / 2 * 0.7 = 105. At 45 degrees the long edge
    // crosses x = 0 at 105 * √2 ≈ 148.492, between 148.49 and 148.5; the top corner is at y ≈
    // 212.1, just above the 210 row.
    for (float y : {-1.0f, 0.0f, 105.0f, 148.49f, 148.5f, 148.51f, 210.0f}) {
      const Vec2 p = At(x, y);
      EXPECT_EQ(ui.Raycast(p) == tile->gameObject(), rt->ContainsScreenPoint(p)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace quorb::platform::uitest
