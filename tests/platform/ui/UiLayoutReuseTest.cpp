// The layout keeps the world matrices of what did not move. Whatever moves a widget on screen,
// its own pose, an ancestor's pose, a new parent or a new screen size, must reach the next
// layout: the drawn rectangle and the hit test follow the widget to where it is now.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace quorb::platform::uitest {
namespace {

class UiLayoutReuseTest : public UiTest {};

struct MoveCase {
  const char* name;
  std::function<void(RectTransform* outer, RectTransform* inner, RectTransform* other, RectTransform* widget)> move;
};

TEST_F(UiLayoutReuseTest, AWidgetMovedByAnythingIsDrawnAndHitWhereItIsNow) {
  const std::vector<MoveCase> cases = {
      {"its own position", [](auto*, auto*, auto*, RectTransform* w) { w->SetAnchoredPosition({-150, 90}); }},
      {"its parent's position", [](auto*, RectTransform* inner, auto*, auto*) { inner->SetAnchoredPosition({60, -300}); }},
      {"its grandparent's scale",
       [](RectTransform* outer, auto*, auto*, auto*) { outer->transform()->SetLocalScale({1.5f, 1.5f, 1}); }},
      {"its parent's rotation",
       [](auto*, RectTransform* inner, auto*, auto*) { inner->transform()->SetLocalEulerAngles({0, 0, 90}); }},
      {"a new parent",
       [](auto*, auto*, RectTransform* other, RectTransform* w) { w->SetParent(other, false); }},
      {"the screen's size", [](auto*, auto*, auto*, auto*) { Screen::SetSize(720, 1280); }},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(540, 960);
    RectTransform* outer = Box("outer", nullptr, {0, 100}, {400, 400});
    RectTransform* inner = Box("inner", outer, {50, 0}, {200, 200});
    RectTransform* other = Box("other", nullptr, {-100, -500}, {200, 200});
    Image* image = ImageBox("widget", inner, {80, 60}, {60, 40});
    image->color = Color::Red();
    ui.Layout();
    const Vec2 before = CentreOf(image->rectTransform());
    ASSERT_EQ(ui.Raycast(before), image->gameObject());

    c.move(outer, inner, other, image->rectTransform());
    ui.Layout();
    const Vec2 now = CentreOf(image->rectTransform());
    ASSERT_GT(std::hypot(now.x - before.x, now.y - before.y), 20.0f) << "the case must move the widget";
    EXPECT_EQ(ui.Raycast(now), image->gameObject());
    EXPECT_NE(ui.Raycast(before), image->gameObject());
    const UiDrawCommand* drawn = CommandWithColor(Color::Red());
    ASSERT_NE(drawn, nullptr);
    const UiRect expected = image->rectTransform()->WindowRect();
    const bool quarterTurn = std::string(c.name) == "its parent's rotation";
    // A quarter turn draws the rectangle on its side: the box round it swaps width and height.
    const float w = quarterTurn ? drawn->rect.height : drawn->rect.width;
    const float h = quarterTurn ? drawn->rect.width : drawn->rect.height;
    EXPECT_NEAR(drawn->rect.x + drawn->rect.width / 2, expected.x + expected.width / 2, 0.01f);
    EXPECT_NEAR(drawn->rect.y + drawn->rect.height / 2, expected.y + expected.height / 2, 0.01f);
    EXPECT_NEAR(w, expected.width, 0.01f);
    EXPECT_NEAR(h, expected.height, 0.01f);
    GameObject::Destroy(outer->gameObject());
    GameObject::Destroy(other->gameObject());
    Frame();
  }
}

// With no renderer the layout runs only for hit tests; once a renderer reads the list again,
// the next frame's list holds everything where it is then.
TEST_F(UiLayoutReuseTest, LaidOutOnlyForHitTestsTheNextDrawnFrameIsWholeAndCurrent) {
  ui.LayOutOnlyWhenAsked();
  Image* image = ImageBox("widget", nullptr, {0, 0}, {100, 100});
  image->color = Color::Red();
  Image* other = ImageBox("other", nullptr, {0, -400}, {100, 100});
  other->color = Color::Blue();
  Frame();
  image->rectTransform()->SetAnchoredPosition({-200, 300});
  Frame();
  EXPECT_EQ(ui.Raycast(CentreOf(image->rectTransform())), image->gameObject()) << "hit tests see the move";
  EXPECT_EQ(ui.Raycast(At(0, 0)), nullptr);

  ui.LayOutEveryFrame();
  Frame();
  ASSERT_EQ(ui.drawList().commands.size(), 2u);
  const UiDrawCommand* drawn = CommandWithColor(Color::Red());
  ASSERT_NE(drawn, nullptr);
  const UiRect expected = image->rectTransform()->WindowRect();
  EXPECT_NEAR(drawn->rect.x, expected.x, 0.01f);
  EXPECT_NEAR(drawn->rect.y, expected.y, 0.01f);
  EXPECT_NE(CommandWithColor(Color::Blue()), nullptr);
}

}  // namespace
}  // namespace quorb::platform::uitest
