/*
 * Runs simulated SDL events through the input system and checks which action callbacks fire, in
 * what order and with what values. The fixture builds an asset with five control schemes and two
 * maps, then logs the callbacks of four actions. A test enables a map, queues events with Send and
 * lets Frame apply them, so expectations on input come after a Frame. Enabling and disabling maps,
 * by contrast, takes effect at once, even from within a callback.
 */
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "platform/input/InputActionAsset.h"
#include "platform/log/Log.h"

namespace quorb::platform::inputtest {
namespace {

// The names must match the schemes registered in the fixture, as a binding mask selects bindings
// by scheme name.
constexpr const char* kAll = "Keyboard&Mouse;Gamepad;Touch;Joystick;XR";

// The game's input map, as its accessor class would build it.
class InputActionTest : public InputTest {
 protected:
  // Builds schemes, maps and bindings first and subscribes last, because Watch needs the actions
  // to exist. Maps are left disabled, so each test chooses when input starts to count.
  InputActionTest() {
    asset.AddControlScheme({"Keyboard&Mouse", "Keyboard&Mouse", {InputDevice::Keyboard, InputDevice::Mouse}});
    asset.AddControlScheme({"Gamepad", "Gamepad", {InputDevice::Gamepad}});
    asset.AddControlScheme({"Touch", "Touch", {InputDevice::Touchscreen}});
    asset.AddControlScheme({"Joystick", "Joystick", {InputDevice::Joystick}});
    asset.AddControlScheme({"XR", "XR", {InputDevice::XRController}});

    InputActionMap& common = asset.AddActionMap("Common");
    InputAction& menu = common.AddAction("Menu");
    menu.AddBinding("<XRController>/primaryButton", "XR");
    menu.AddBinding("<Keyboard>/escape", kAll);
    menu.AddBinding("<Gamepad>/start", "Gamepad");
    // Shares its key with Menu, so one press drives both actions.
    common.AddAction("Escape").AddBinding("<Keyboard>/escape", kAll);
    // Each source has its own scale: the stick is multiplied by 10, touch movement is halved and
    // the mouse delta is taken as it is.
    InputAction& look = common.AddAction("Look", InputActionType::PassThrough, "Vector2");
    look.AddBinding("<Mouse>/delta", "Keyboard&Mouse");
    look.AddBinding("<Gamepad>/rightStick", "Gamepad;Keyboard&Mouse", "scaleVector2(x=10,y=10)");
    look.AddBinding("<Touchscreen>/delta", "Touch").WithProcessors("scaleVector2(x=0.5,y=0.5)");
    InputAction& move = common.AddAction("Move", InputActionType::PassThrough, "Vector2");
    // Two composites with the same four directions, so WASD and the arrow keys each give a full
    // direction vector on their own.
    move.AddCompositeBinding("2DVector")
        .With("up", "<Keyboard>/w", "Keyboard&Mouse")
        .With("down", "<Keyboard>/s", "Keyboard&Mouse")
        .With("left", "<Keyboard>/a", "Keyboard&Mouse")
        .With("right", "<Keyboard>/d", "Keyboard&Mouse");
    move.AddCompositeBinding("2DVector")
        .With("up", "<Keyboard>/upArrow", "Keyboard&Mouse")
        .With("down", "<Keyboard>/downArrow", "Keyboard&Mouse")
        .With("left", "<Keyboard>/leftArrow", "Keyboard&Mouse")
        .With("right", "<Keyboard>/rightArrow", "Keyboard&Mouse");
    move.AddBinding("<Gamepad>/leftStick", "Gamepad");
    common.AddAction("UiTap").AddBinding("<Touchscreen>/press", "Touch");

    InputActionMap& gameplay = asset.AddActionMap("Gameplay");
    // Combines a plain button with an analog trigger, so both kinds of press can be tested on one
    // action.
    InputAction& fire = gameplay.AddAction("MouseFireLeft");
    fire.AddBinding("<Mouse>/leftButton", "Keyboard&Mouse");
    fire.AddBinding("<Gamepad>/leftTrigger", "Gamepad");
    gameplay.AddAction("MouseFireRight").AddBinding("<Mouse>/rightButton", "Keyboard&Mouse");

    // Actions not named here, such as Escape and UiTap, never appear in the log and are checked
    // through their own state. The lookup result is dereferenced unchecked, so each name must
    // exist.
    for (const char* name : {"Menu", "Look", "Move", "MouseFireLeft"}) Watch(*asset.FindAction(name));
  }

  // Keeps each token in subs, since a discarded token would end its subscription at once.
  void Watch(InputAction& a) {
    subs.push_back(a.started.Subscribe([this](const InputActionContext& c) { Note(c, "started"); }));
    subs.push_back(a.performed.Subscribe([this](const InputActionContext& c) { Note(c, "performed"); }));
    subs.push_back(a.canceled.Subscribe([this](const InputActionContext& c) { Note(c, "canceled"); }));
  }
  // Adds to both lists, so values[i] belongs to events[i] until a test clears one of them. The
  // value is read during the callback, which captures passing states that a later read would miss.
  void Note(const InputActionContext& c, const char* what) {
    events.push_back(c.action->name() + " " + what);
    values.push_back(c.ReadValue<Vec2>());
  }
  // Takes a bare action name or a map and action such as Common/Escape. The action must exist,
  // because the pointer is dereferenced unchecked.
  InputAction& Action(const char* path) { return *asset.FindAction(path); }

  std::vector<std::string> events;
  std::vector<Vec2> values;
  InputActionAsset asset{"QuorbInputMap"};
  // Declared after the asset and so destroyed before it, which means nothing is logged while the
  // asset is torn down.
  std::vector<Subscription> subs;
};

TEST_F(InputActionTest, ButtonStartsPerformsAndCancelsOnlyWhileItsMapIsEnabled) {
  Send(KeyEvent(true, SDL_SCANCODE_ESCAPE));
  Frame();
  EXPECT_TRUE(events.empty()) << "maps start disabled";
  // Releases the key while the map is still off, so the press after Enable is a fresh one.
  Send(KeyEvent(false, SDL_SCANCODE_ESCAPE));
  Frame();

  asset.FindActionMap("Common")->Enable();
  Send(KeyEvent(true, SDL_SCANCODE_ESCAPE));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"Menu started", "Menu performed"}));
  EXPECT_TRUE(Action("Menu").WasPressedThisFrame());
  EXPECT_TRUE(Action("Common/Escape").triggered());
  EXPECT_TRUE(Action("Menu").IsPressed());
  // A frame without events ends the pressed-this-frame state, though the key is still held.
  Frame();
  EXPECT_FALSE(Action("Menu").WasPressedThisFrame());
  Send(KeyEvent(false, SDL_SCANCODE_ESCAPE));
  Frame();
  EXPECT_EQ(events.back(), "Menu canceled");
  EXPECT_TRUE(Action("Menu").WasReleasedThisFrame());

  events.clear();
  Send(PadButtonEvent(true, SDL_CONTROLLER_BUTTON_START));
  Frame();
  // The cancel is expected straight from this call, with no further frame.
  asset.FindActionMap("Common")->Disable();
  EXPECT_EQ(events, (std::vector<std::string>{"Menu started", "Menu performed", "Menu canceled"}))
      << "disabling a map cancels what is under way";
  EXPECT_EQ(Action("Menu").phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, CompositeGivesANormalisedDirectionAndPassThroughReportsEveryChange) {
  // Enables every map of the asset in one call.
  asset.Enable();
  Send(KeyEvent(true, SDL_SCANCODE_W));
  Send(KeyEvent(true, SDL_SCANCODE_UP));  // the arrows' composite says the same: no change
  Send(KeyEvent(false, SDL_SCANCODE_UP));
  Send(KeyEvent(true, SDL_SCANCODE_D));
  Frame();
  // Four key events give two changes: W gives (0, 1), the up arrow adds nothing in either
  // direction, and D turns (1, 1) into (0.7071, 0.7071). A pass-through action logs performed
  // only, without started or canceled. The assertion also protects the indexing of values below.
  ASSERT_EQ(events, (std::vector<std::string>{"Move performed", "Move performed"}));
  EXPECT_EQ(values[0], (Vec2{0, 1}));
  EXPECT_NEAR(values[1].x, 0.7071f, 1e-4f);
  EXPECT_NEAR(values[1].y, 0.7071f, 1e-4f);
  // Releasing W leaves (1, 0), and releasing D leaves zero. Both changes are reported although
  // they fall in one frame.
  Send(KeyEvent(false, SDL_SCANCODE_W));
  Send(KeyEvent(false, SDL_SCANCODE_D));
  Frame();
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[2], (Vec2{1, 0}));
  EXPECT_EQ(values[3], (Vec2{0, 0})) << "back at rest is a change too";
  EXPECT_EQ(Action("Move").ReadValue<Vec2>(), (Vec2{0, 0}));
}

TEST_F(InputActionTest, LookScalesEachDeviceAndDeltasReturnToZeroEachFrame) {
  asset.Enable();
  Send(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  Send(FingerEvent(SDL_FINGERMOTION, 3, 0.6f, 0.5f, 0.1f, 0));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"Look performed"}));
  // A move of 0.1 across a width of 540 is 54 pixels, and the touch scale of 0.5 makes it 27.
  EXPECT_NEAR(values.back().x, 54 * 0.5f, 1e-3f);
  EXPECT_TRUE(Action("UiTap").IsPressed());
  // With no new motion the delta falls back to zero, which is itself reported as a change.
  Frame();
  EXPECT_EQ(values.back(), (Vec2{0, 0}));
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  Frame();
  // Full deflection reads as 1 and is scaled by 10.
  EXPECT_NEAR(Action("Look").ReadValue<Vec2>().x, 10, 1e-3f);
}

TEST_F(InputActionTest, AnalogTriggerStartsBeforeItPerforms) {
  asset.Enable();
  // 9830 / 32767 is about 0.3, enough to start the action but below the point where it performs.
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 9830));  // 0.3
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"MouseFireLeft started"}));
  // 0.6 passes that point. The return to zero arrives in the same frame, yet performed and
  // canceled are both expected, because events are handled one by one.
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 19660));  // 0.6
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"MouseFireLeft started", "MouseFireLeft performed", "MouseFireLeft canceled"}));
}

TEST_F(InputActionTest, BindingMaskKeepsOneSchemesBindings) {
  // Set before enabling, so only bindings that list the Touch scheme take part from the first
  // event.
  asset.SetBindingMask("Touch");
  asset.Enable();
  Send(MouseButtonEvent(true, SDL_BUTTON_LEFT, 10, 10));
  Send(PadButtonEvent(true, SDL_CONTROLLER_BUTTON_START));
  Frame();
  EXPECT_TRUE(events.empty()) << "mouse and gamepad bindings are not in the touch scheme";
  Send(KeyEvent(true, SDL_SCANCODE_ESCAPE));  // bound in all five schemes
  Send(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"Menu started", "Menu performed"}));
  EXPECT_TRUE(Action("UiTap").WasPressedThisFrame());
  EXPECT_NE(asset.FindControlScheme("Touch"), nullptr);
  // The mask filters bindings but leaves the schemes themselves in the asset.
  EXPECT_EQ(asset.controlSchemes().size(), 5u);
}

TEST_F(InputActionTest, ListenerMayDisableItsOwnMap) {
  InputActionMap& gameplay = *asset.FindActionMap("Gameplay");
  // Subscribed after the fixture's own listener, so performed is logged before the map goes off.
  // The cancel is then raised from inside this callback.
  Subscription s = Action("MouseFireLeft").performed.Subscribe([&gameplay](const InputActionContext&) { gameplay.Disable(); });
  gameplay.Enable();
  Send(MouseButtonEvent(true, SDL_BUTTON_LEFT, 10, 10));
  // This release and the second press are handled after the map went off in the same frame, so
  // they must add nothing to the log.
  Send(MouseButtonEvent(false, SDL_BUTTON_LEFT, 10, 10));
  Send(MouseButtonEvent(true, SDL_BUTTON_LEFT, 10, 10));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"MouseFireLeft started", "MouseFireLeft performed", "MouseFireLeft canceled"}))
      << "nothing after the map went off";
  EXPECT_FALSE(gameplay.enabled());
}

TEST_F(InputActionTest, UnknownPathsAndProcessorsAreReportedAndInert) {
  std::vector<std::string> warnings;
  // Warnings are raised while bindings are added, so the listener is needed only around those
  // calls.
  Log::SetListener([&warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  InputActionMap& extra = asset.AddActionMap("Extra");
  InputAction& a = extra.AddAction("Odd");
  a.AddBinding("<Keyboard>/nosuchkey");
  a.AddBinding("<Keyboard>/space", "", "wobble(x=1)");
  // Removed before the assertion, which can return early and would leave the listener pointing at
  // a destroyed vector.
  Log::SetListener(nullptr);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("<Keyboard>/nosuchkey"), std::string::npos);
  EXPECT_NE(warnings[1].find("wobble"), std::string::npos);
  // The unknown processor is skipped but its binding stays, so the space key still presses the
  // action.
  extra.Enable();
  Send(KeyEvent(true, SDL_SCANCODE_SPACE));
  Frame();
  EXPECT_TRUE(a.IsPressed()) << "the good binding still works";
}

// Uses no fixture, because it must destroy the input system itself while a map is enabled. There
// are no expectations: the test passes if no step touches an object that is already gone. The last
// reset destroys a map that is enabled with no system left.
TEST(InputActionLifetimeTest, MapsAndSystemMayEndInEitherOrder) {
  Engine engine;
  auto input = std::make_unique<InputSystem>(engine);
  auto map = std::make_unique<InputActionMap>("m");
  map->AddAction("a").AddBinding("<Keyboard>/space");
  map->Enable();
  input.reset();
  map->Disable();  // the system is gone; nothing to tell it
  map->Enable();
  map.reset();
}

}  // namespace
}  // namespace quorb::platform::inputtest
