/*
 * Feeds hand-made SDL events to the UI and checks what they turn into: pointer events on a probed
 * box, or a new screen size. MouseButton and Finger fill in the events, Send passes them on, and
 * Frame delivers the resulting pointer events to the log. SDL counts y down from the top of the
 * window while UI pointer positions count it up from the bottom, so the tests also pin down that
 * flip.
 */
#include <SDL.h>

#include "UiTestSupport.h"

namespace quorb::platform::uitest {
namespace {

using UiSdlPointerTest = UiTest;

// `which` names the source device; passing SDL_TOUCH_MOUSEID marks the event as one SDL derived
// from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// x and y are shares of the window from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The box covers window pixels x 170..270 and y 55..105 (top-left origin) at 540x960.
class UiSdlPointerTestWithBox : public UiTest {
 protected:
  UiSdlPointerTestWithBox() {
    // The centre (-100, 800) lands on pixel (220, 880) counted upwards, which is 80 from the top;
    // 200x100 units become 100x50 pixels.
    box = ImageBox("box", nullptr, {-100, 800}, {200, 100});
    Probe(box, "box");
  }
  void Send(const SDL_Event& e) { ui.HandleSdlEvent(e); }
  Image* box;
};

TEST_F(UiSdlPointerTestWithBox, MouseClicksLandWithTheWindowsYFlipped) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 80));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 200, 80));
  Frame();
  EXPECT_EQ(log, (EventLog{"box.Enter", "box.Down", "box.Up", "box.Click"}));
  EXPECT_EQ(box->gameObject()->GetComponent<PointerProbe>()->last.position, (Vec2{200, 960 - 80}));

  log.clear();
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 900));  // far below the box
  Send(MouseButton(SDL_MOUSEBUTTONUP, 200, 900));
  Frame();
  // The press hit nothing, so all the box hears is that the mouse left it.
  EXPECT_EQ(log, (EventLog{"box.Exit"}));
}

TEST_F(UiSdlPointerTestWithBox, RightButtonIsItsOwnPointer) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 80, SDL_BUTTON_RIGHT));
  Frame();
  ASSERT_EQ(log.back(), "box.Down");
  EXPECT_EQ(box->gameObject()->GetComponent<PointerProbe>()->last.button, PointerButton::Right);
  EXPECT_EQ(box->gameObject()->GetComponent<PointerProbe>()->last.pointerId, PointerEventData::kMouseRight);
}

TEST_F(UiSdlPointerTestWithBox, TouchesBecomePointersAndMadeUpDuplicatesAreDropped) {
  // The same spot as window pixel (200, 80), as shares of 540x960.
  const float x = 200.0f / 540, y = 80.0f / 960;
  Send(Finger(SDL_FINGERDOWN, x, y, 77));
  // What SDL makes up from the same touch for programs that only read the mouse.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 80, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 200, 80, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERUP, x, y, 77));
  // And a touch made up from the real mouse.
  Send(Finger(SDL_FINGERDOWN, x, y, 5, SDL_MOUSE_TOUCHID));
  Frame();
  // One press in all: a duplicate let through would add a second Down. Exit comes at the end
  // because a lifted finger stops hovering.
  EXPECT_EQ(log, (EventLog{"box.Enter", "box.Down", "box.Up", "box.Click", "box.Exit"}));
  EXPECT_EQ(box->gameObject()->GetComponent<PointerProbe>()->last.pointerId, 0) << "the first finger is pointer 0";
}

TEST_F(UiSdlPointerTest, WindowResizeChangesTheScreenSize) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 1080;
  e.window.data2 = 1920;
  ui.HandleSdlEvent(e);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  // Twice the fixture's 540x960, where the scale is 0.5, gives 1.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

}  // namespace
}  // namespace quorb::platform::uitest
