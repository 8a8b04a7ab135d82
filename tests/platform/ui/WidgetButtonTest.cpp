/*
 * Tests a button's clicks and its colour tint. The fixture builds one button on an image and
 * counts its onClick calls in `clicks`; tests queue pointer input, run a frame and then compare
 * the count or the colour of the drawn image. The tint shows up in the draw list, not in the
 * image's own colour, so colour checks go through a fresh layout.
 */
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace quorb::platform::uitest {
namespace {

class WidgetButtonTest : public UiTest {
 protected:
  WidgetButtonTest() {
    image = ImageBox("button", nullptr, {0, 0}, {300, 120});
    button = image->gameObject()->AddComponent<Button>();
    click = button->onClick.Subscribe([this] { ++clicks; });
  }
  // Lays out again so the latest state is drawn, then reads the first command. That is the
  // button's image only as long as nothing is drawn before it.
  Color DrawnColor() {
    ui.Layout();
    return ui.drawList().commands.at(0).color;
  }
  int clicks = 0;
  Image* image;
  Button* button;
  Subscription click;
};

TEST_F(WidgetButtonTest, ClicksOnlyWhenPressAndReleaseBothLandOnIt) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int id;
    int clicks;
  };
  // The button covers x -150..150 and y -60..60, so (100, 40) is on it and (0, 400) is not. The id
  // picks the pointer: 3 is a finger, the named constants are mouse buttons.
  const Case cases[] = {
      {"press and release inside", At(0, 0), At(100, 40), PointerEventData::kMouseLeft, 1},
      {"released outside", At(0, 0), At(0, 400), PointerEventData::kMouseLeft, 0},
      {"pressed outside, released inside", At(0, 400), At(0, 0), PointerEventData::kMouseLeft, 0},
      {"a finger", At(0, 0), At(0, 0), 3, 1},
      {"right button", At(0, 0), At(0, 0), PointerEventData::kMouseRight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the count starts over for each.
    clicks = 0;
    Pointer(PointerKind::Down, c.down, c.id);
    Pointer(PointerKind::Up, c.up, c.id);
    Frame();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(WidgetButtonTest, NonInteractableButtonsSwallowThePressWithoutClicking) {
  Image* behind = ImageBox("behind", nullptr, {0, 0}, {600, 600});
  // Created later, it would be drawn over the button; as first sibling it goes behind.
  behind->transform()->SetAsFirstSibling();
  Probe(behind, "behind");
  button->SetInteractable(false);
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty()) << "a greyed-out button does not pass the press to what is behind it";

  button->SetInteractable(true);
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The group's change gets a frame of its own before the tap, so the press does not fall in the
  // same frame as the change.
  Frame();
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(clicks, 0) << "a non-interactable group disables the controls in it";
  group->interactable = true;
  Frame();
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetButtonTest, TintFollowsHoverPressAndDisabled) {
  // The image's colour is multiplied by the tint, so on white the drawn colour is the tint itself.
  image->color = Color{1, 1, 1, 1};
  const ColorBlock& c = button->colors;
  EXPECT_EQ(DrawnColor(), c.normalColor);
  Pointer(PointerKind::Move, At(0, 0));
  Frame();
  EXPECT_EQ(DrawnColor(), c.highlightedColor);
  Pointer(PointerKind::Down, At(0, 0));
  Frame();
  EXPECT_EQ(DrawnColor(), c.pressedColor);
  // y = 600 is far off the button while the mouse button stays down.
  Pointer(PointerKind::Move, At(0, 600));
  Frame();
  EXPECT_EQ(DrawnColor(), c.normalColor) << "pressed but outside";
  Pointer(PointerKind::Up, At(0, 600));
  // Disabled before the queued release is delivered, so the release must not bring back the normal
  // or highlighted colour.
  button->SetInteractable(false);
  Frame();
  EXPECT_EQ(DrawnColor(), c.disabledColor);
  EXPECT_EQ(image->color, Color::White()) << "the game's own colour is left alone";
}

TEST_F(WidgetButtonTest, GraphicAddedAfterTheButtonStillGetsTheTint) {
  // The button is added while its object has no graphic yet; the image follows two steps later,
  // and the button must have picked it up by the end of the layout.
  RectTransform* rt = Box("late", nullptr, {0, -600}, {100, 100});
  auto* late = rt->gameObject()->AddComponent<Button>();
  late->SetInteractable(false);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->color = Color::Red();
  ui.Layout();
  EXPECT_EQ(late->targetGraphic(), img);
  // The fixture's button is drawn as well, so the command is looked up by its expected colour, red
  // times the disabled tint, rather than by index.
  const UiDrawCommand* cmd = CommandWithColor(Color::Red() * late->colors.disabledColor);
  ASSERT_NE(cmd, nullptr);
  // Confirms that the command found belongs to the late box, by its place in the window.
  EXPECT_EQ(cmd->rect.y, rt->WindowRect().y);
}

}  // namespace
}  // namespace quorb::platform::uitest
