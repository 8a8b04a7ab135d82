/*
 * Clicks and sets toggles, alone and in a group, and checks their state, their notifications and
 * their drawn checkmarks. Each toggle made by MakeToggle logs "name on" or "name off" to the
 * shared `changes`, so the order across several toggles can be compared. Checkmarks are counted in
 * the draw list by their green colour.
 */
#include "UiTestSupport.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace quorb::platform::uitest {
namespace {

class WidgetToggleTest : public UiTest {
 protected:
  // A toggle with a background and a checkmark, at canvas x `x`.
  Toggle* MakeToggle(const std::string& name, float x) {
    Image* back = ImageBox(name, nullptr, {x, 0}, {100, 100});
    Image* mark = ImageBox(name + " mark", back->rectTransform(), {0, 0}, {60, 60});
    mark->color = Color::Green();
    auto* t = back->gameObject()->AddComponent<Toggle>();
    t->SetGraphic(mark);
    // The subscription is kept in the fixture, as the toggle's listener has to stay connected
    // after this function returns.
    subscriptions.push_back(t->onValueChanged.Subscribe([this, t](bool on) {
      changes.push_back(t->gameObject()->name + (on ? " on" : " off"));
    }));
    return t;
  }
  void Click(const Toggle* t) {
    Tap(CentreOf(t->gameObject()->GetComponent<RectTransform>()));
    Frame();
  }
  // Works only while nothing but checkmarks is drawn in plain green.
  int DrawnMarks() {
    ui.Layout();
    int n = 0;
    for (const UiDrawCommand& c : ui.drawList().commands)
      if (c.color == Color::Green()) ++n;
    return n;
  }
  std::vector<std::string> changes;
  std::vector<Subscription> subscriptions;
};

TEST_F(WidgetToggleTest, ClickFlipsItAndTheCheckmarkFollows) {
  Toggle* t = MakeToggle("t", 0);
  EXPECT_EQ(DrawnMarks(), 0);
  Click(t);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(DrawnMarks(), 1);
  Click(t);
  // The second click had turned it off; this turns it on without adding to `changes`, yet the
  // checkmark must still appear.
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"t on", "t off"})) << "setting without notification is silent";
  EXPECT_EQ(DrawnMarks(), 1);
  t->SetInteractable(false);
  Click(t);
  EXPECT_TRUE(t->isOn()) << "a non-interactable toggle ignores clicks";
}

TEST_F(WidgetToggleTest, GroupKeepsExactlyOneOn) {
  auto* group = root()->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", -200);
  Toggle* b = MakeToggle("b", 0);
  Toggle* c = MakeToggle("c", 200);
  for (Toggle* t : {a, b, c}) t->SetGroup(group);
  // The group gets a frame to turn on its first toggle.
  Frame();
  EXPECT_TRUE(a->isOn()) << "a group that may not be empty turns its first toggle on";
  // Removes what joining the group may have logged, so the lists below start with the click on b.
  changes.clear();

  Click(b);
  EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on"}));
  EXPECT_EQ(group->GetFirstActiveToggle(), b);
  // Clicking the one that is on and setting it off by code are both refused, and neither logs
  // anything: the next comparison has no entry between "b on" and "b off".
  Click(b);
  b->SetIsOn(false);
  EXPECT_TRUE(b->isOn()) << "the last one on stays on";
  c->SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on", "b off", "c on"}));
  EXPECT_EQ(DrawnMarks(), 1);

  group->allowSwitchOff = true;
  Click(c);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes.back(), "c off");

  // A toggle that comes back on turns the one that is on now off.
  a->SetIsOn(true);
  // c is switched on silently while inactive, with a on in the same group. Becoming active again
  // must settle the conflict, and in favour of c.
  c->gameObject()->SetActive(false);
  c->SetIsOnWithoutNotify(true);
  c->gameObject()->SetActive(true);
  EXPECT_FALSE(a->isOn());
  std::vector<Toggle*> on;
  group->ActiveToggles(on);
  EXPECT_EQ(on, (std::vector<Toggle*>{c}));
}

TEST_F(WidgetToggleTest, ListenerMaySwitchTheToggleBackInsideTheEvent) {
  // As a bonus button does: a change listener turns its own toggle off again at once.
  Toggle* t = MakeToggle("t", 0);
  // Runs after the recording listener from MakeToggle, so "t on" is logged before the nested "t
  // off". In the nested event `on` is false and this listener does nothing, which ends the
  // recursion.
  Subscription s = t->onValueChanged.Subscribe([t](bool on) {
    if (on) t->SetIsOn(false);
  });
  Click(t);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"t on", "t off"}));
}

}  // namespace
}  // namespace quorb::platform::uitest
