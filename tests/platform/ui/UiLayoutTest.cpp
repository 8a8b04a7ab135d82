/*
 * Checks how canvas scale, anchors, pivots and transforms turn into window rectangles and draw
 * commands. Tests place boxes under the fixture's canvas, change the window size or the boxes, and
 * compare either a box's own rectangle or the draw list that ui.Layout() builds. Most expected
 * numbers assume a 540x960 window at scale 0.5, so canvas units are halved to get pixels. Window
 * rectangles count y down from the top, while anchored and world positions count it up from the
 * bottom, hence the many 960 minus terms.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace quorb::platform::uitest {
namespace {

using UiLayoutTest = UiTest;

// Takes the top-left corner and the size in window pixels. The tolerance absorbs rounding from
// scaling and from the y flip.
void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiLayoutTest, CanvasScaleFollowsTheWindowAndTheMatchMode) {
  struct Case {
    const char* name;
    int w, h;
    ScreenMatchMode mode;
    float match;
    float scale;
  };
  // The reference is 1080x1920. A match of 0.5 takes the geometric mean of the two ratios, so
  // landscape gives sqrt(1920/1080 * 1080/1920) = 1 and the tall phone sqrt(1 * 1.25). Match 0
  // uses the width ratio alone and 1 the height ratio; Expand takes the smaller of the two and
  // Shrink the larger.
  const Case cases[] = {
      {"half-size portrait", 540, 960, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.5f},
      {"reference size", 1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
      {"landscape blends to 1", 1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
      {"tall phone", 1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
      {"landscape matching width", 1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1920.0f / 1080.0f},
      {"landscape matching height", 1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1080.0f / 1920.0f},
      {"landscape expand", 1920, 1080, ScreenMatchMode::Expand, 0.5f, 1080.0f / 1920.0f},
      {"landscape shrink", 1920, 1080, ScreenMatchMode::Shrink, 0.5f, 1920.0f / 1080.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.w, c.h);
    canvas->screenMatchMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // Size times scale must give back the window, so the canvas covers it exactly in every mode.
    EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(canvas->size().y * c.scale, static_cast<float>(c.h), 1e-2f);
  }
}

// A corner badge, a stretched bottom bar with margins and a child centred in the badge land
// where their anchors put them, at two portrait sizes and a landscape one.
TEST_F(UiLayoutTest, AnchoredBoxesLandWhereTheirAnchorsSayAtEachWindowSize) {
  RectTransform* badge = Box("badge", nullptr, {-20, -30}, {200, 100});
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetPivot({1, 1});
  badge->SetAnchoredPosition({-20, -30});
  RectTransform* bar = Box("bar", nullptr, {}, {});
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetPivot({0.5f, 0});
  // With anchors at both sides the size delta is added to the span between them: -40 leaves a
  // margin of 20 on each side. Vertically the anchors coincide, so 150 is the height itself.
  bar->SetSizeDelta({-40, 150});
  bar->SetAnchoredPosition({0, 10});
  RectTransform* dot = Box("dot", badge, {0, 0}, {50, 50});

  struct Case {
    int w, h;
    float s;  // scale factor at the default match
  };
  for (const Case c : {Case{540, 960, 0.5f}, Case{1080, 1920, 1.0f}, Case{1920, 1080, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSize(c.w, c.h);
    ui.Layout();
    const float W = static_cast<float>(c.w), s = c.s;
    // The badge's right edge is 20 units from the window's, so its left edge is 20 + 200 = 220
    // units in.
    ExpectRect(badge->WindowRect(), W - 220 * s, 30 * s, 200 * s, 100 * s);
    ExpectRect(bar->WindowRect(), 20 * s, static_cast<float>(c.h) - 160 * s, W - 40 * s, 150 * s);
    // Centred in the badge: 220 - 100 + 25 = 145 units from the right and 30 + 50 - 25 = 55 from
    // the top.
    ExpectRect(dot->WindowRect(), W - 145 * s, 55 * s, 50 * s, 50 * s);
    EXPECT_EQ(badge->anchoredPosition(), (Vec2{-20, -30})) << "kept through the resize";
    EXPECT_NEAR(bar->rect().width, canvas->size().x - 40, 1e-3f);
  }
}

TEST_F(UiLayoutTest, DrawCommandsMatchTheRectanglesInHierarchyOrder) {
  Image* a = ImageBox("a", nullptr, {-100, 0}, {200, 200});
  a->color = Color::Red();
  Image* child = ImageBox("child", a->rectTransform(), {0, 0}, {50, 50});
  child->color = Color::Green();
  Image* b = ImageBox("b", nullptr, {100, 0}, {200, 200});
  b->color = Color::Blue();
  Image* hidden = ImageBox("hidden", nullptr, {0, 0}, {10, 10});
  hidden->gameObject()->SetActive(false);
  Image* off = ImageBox("off", nullptr, {0, 0}, {10, 10});
  off->SetEnabled(false);
  Canvas* under = Canvas::Create("under");
  under->sortingOrder = -1;
  // Sits on the canvas object itself, so its rectangle is the whole window.
  auto* backdrop = under->gameObject()->AddComponent<Image>();
  backdrop->color = Color::Black();

  ui.Layout();
  const auto& cmds = ui.drawList().commands;
  ASSERT_EQ(cmds.size(), 4u) << "inactive objects and disabled graphics draw nothing";
  EXPECT_EQ(cmds[0].color, Color::Black()) << "lower sorting order draws first";
  ExpectRect(cmds[0].rect, 0, 0, 540, 960);
  EXPECT_EQ(cmds[1].color, Color::Red());
  EXPECT_EQ(cmds[2].color, Color::Green()) << "a child draws right after its parent";
  EXPECT_EQ(cmds[3].color, Color::Blue());
  for (const UiDrawCommand& cmd : cmds) EXPECT_EQ(cmd.kind, UiDrawCommand::Kind::Rect);
  // The centre is 100 units left of the middle, 270 - 50 = 220 pixels; half the width of 100
  // pixels gives 170.
  ExpectRect(cmds[1].rect, 170, 430, 100, 100);
  ExpectRect(cmds[2].rect, a->rectTransform()->WindowRect().x + 37.5f, 467.5f, 25, 25);

  b->rectTransform()->transform()->SetAsFirstSibling();
  ui.Layout();
  // Index 1, because the backdrop of the lower canvas still comes first.
  EXPECT_EQ(ui.drawList().commands[1].color, Color::Blue()) << "moving a sibling changes the order";
}

TEST_F(UiLayoutTest, AnchorsOffsetsAndPivotKeepTheAnchoredPosition) {
  RectTransform* box = Box("box", nullptr, {40, 60}, {200, 100});
  box->SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(box->anchoredPosition(), (Vec2{40, 60}));
  // New anchors keep the anchored position, so the box itself moves to the lower-left corner. Its
  // pivot is the centre, which puts the left edge at -30, outside the window.
  ExpectRect(box->WindowRect(), (40 - 100) * 0.5f, 960 - (60 + 50) * 0.5f, 100, 50);

  box->Stretch();
  box->SetOffsetMin({10, 20});
  box->SetOffsetMax({-30, -40});
  // Follows from the offsets: (-30 - 10, -40 - 20). In pixels the box is inset by 5 on the left,
  // 15 on the right, 20 at the top and 10 at the bottom.
  EXPECT_EQ(box->sizeDelta(), (Vec2{-40, -60}));
  EXPECT_EQ(box->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(box->offsetMax(), (Vec2{-30, -40}));
  ExpectRect(box->WindowRect(), 5, 20, 540 - 20, 960 - 30);

  // The anchors still stretch, so the size delta has to make up the difference to the span: 300 -
  // 1080 = -780.
  box->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(box->rect().width, 300, 1e-3f);
}

TEST_F(UiLayoutTest, TransformMovesAndScalesReachTheLayout) {
  Image* img = ImageBox("img", nullptr, {0, 0}, {200, 100});
  // What a move tween does: world positions of UI objects are screen pixels.
  img->transform()->SetPosition({100, 200, 0});
  ui.Layout();
  ExpectRect(ui.drawList().commands[0].rect, 100 - 50, 960 - 200 - 25, 100, 50);
  // The way back from pixels to canvas units: the distance from the window's centre (270, 480),
  // divided by the scale of 0.5.
  EXPECT_EQ(img->rectTransform()->anchoredPosition(), (Vec2{(100 - 270) * 2.0f, (200 - 480) * 2.0f}));

  img->transform()->SetLocalScale({2, 2, 1});
  img->transform()->SetLocalEulerAngles({0, 0, 90});
  ui.Layout();
  const UiDrawCommand& cmd = ui.drawList().commands[0];
  // The rectangle includes the scale but not the rotation, which the command carries separately,
  // so it stays 200 wide and 100 high around the same centre.
  ExpectRect(cmd.rect, 100 - 100, 960 - 200 - 50, 200, 100);
  EXPECT_NEAR(cmd.rotationDegrees, 90, 1e-3f);
  Vec3 corners[4];
  img->rectTransform()->GetWorldCorners(corners);
  // From the centre the corner lies at (-100, -50); a quarter turn anticlockwise takes it to (50,
  // -100).
  EXPECT_NEAR(corners[0].x, 100 + 50, 1e-3f) << "the rotated lower-left corner is to the right";
  EXPECT_NEAR(corners[0].y, 200 - 100, 1e-3f);
}

TEST_F(UiLayoutTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Image* outer = ImageBox("outer", nullptr, {0, 0}, {400, 400});
  outer->color = Color{1, 0, 0, 1};
  Image* inner = ImageBox("inner", outer->rectTransform(), {0, 0}, {100, 100});
  inner->color = Color{0, 1, 0, 0.8f};
  Image* loner = ImageBox("loner", inner->rectTransform(), {0, 0}, {10, 10});
  loner->color = Color{0, 0, 1, 1};
  auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
  auto* g3 = loner->gameObject()->AddComponent<CanvasGroup>();
  g1->alpha = 0.5f;
  g2->alpha = 0.5f;
  g3->alpha = 1;
  g3->ignoreParentGroups = true;

  ui.Layout();
  const auto& cmds = ui.drawList().commands;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_NEAR(cmds[0].color.a, 0.5f, 1e-6f);
  // Its own 0.8 times both groups, 0.5 * 0.5, gives 0.2.
  EXPECT_NEAR(cmds[1].color.a, 0.8f * 0.25f, 1e-6f);
  EXPECT_NEAR(cmds[2].color.a, 1.0f, 1e-6f) << "a group that ignores its parents starts afresh";

  g1->alpha = 0;
  ui.Layout();
  // The outer image and the inner one drop out together; the loner's group ignores the zero above
  // it, so that one is still drawn.
  EXPECT_EQ(ui.drawList().commands.size(), 1u) << "fully transparent graphics are not drawn";
}

}  // namespace
}  // namespace quorb::platform::uitest
