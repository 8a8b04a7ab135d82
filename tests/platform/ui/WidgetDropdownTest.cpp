/*
 * Opens a dropdown by tapping it and checks where its list appears, what a pick changes and how
 * the list goes away. The fixture builds a dropdown with a caption and three options and records
 * onValueChanged in `picks`. Item reads the open list's children, so tests call Open first.
 * Placement is compared in window pixels, where y grows downwards.
 */
#include "UiTestSupport.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace quorb::platform::uitest {
namespace {

class WidgetDropdownTest : public UiTest {
 protected:
  WidgetDropdownTest() {
    // The dropdown covers canvas y 360..440, leaving plenty of room below for three items of 80.
    Image* back = ImageBox("dropdown", nullptr, {0, 400}, {400, 80});
    dropdown = back->gameObject()->AddComponent<Dropdown>();
    RectTransform* label = Box("label", back->rectTransform(), {}, {});
    label->Stretch();
    caption = label->gameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    dropdown->AddOptions({"English", "Deutsch", "Fran\xC3\xA7" "ais"});
    s = dropdown->onValueChanged.Subscribe([this](int v) { picks.push_back(v); });
  }
  void Open() {
    Tap(CentreOf(dropdown->gameObject()->GetComponent<RectTransform>()));
    Frame();
  }
  // Children of the list object stand in option order, so `i` is the option's index; the list has
  // to be open.
  RectTransform* Item(int i) const {
    return dropdown->listObject()->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
  }

  Dropdown* dropdown;
  Text* caption;
  std::vector<int> picks;
  Subscription s;
};

TEST_F(WidgetDropdownTest, ClickOpensTheListBelowAndPickingAnItemClosesIt) {
  EXPECT_EQ(caption->text, "English");
  Open();
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->listObject()->transform()->childCount(), 3);
  ui.Layout();
  const UiRect self = dropdown->gameObject()->GetComponent<RectTransform>()->WindowRect();
  const UiRect first = Item(0)->WindowRect();
  EXPECT_NEAR(first.y, self.y + self.height, 1e-3f) << "the list starts under the dropdown";
  EXPECT_NEAR(first.height, self.height, 1e-3f);
  // Items are as high as the dropdown: one height for the dropdown itself and two for the items
  // before this one.
  EXPECT_NEAR(Item(2)->WindowRect().y, self.y + 3 * self.height, 1e-3f);
  EXPECT_EQ(Item(2)->gameObject()->GetComponentInChildren<Text>()->text, "Fran\xC3\xA7" "ais");

  Tap(CentreOf(Item(2)));
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "Fran\xC3\xA7" "ais");
  // Just the pick is reported; filling in the options and opening the list notified nobody.
  EXPECT_EQ(picks, (std::vector<int>{2}));
}

TEST_F(WidgetDropdownTest, ClickElsewhereClosesWithoutAChangeAndTheListCatchesIt) {
  // Covers canvas y -800..-400, well clear of the open list at 120..360.
  Image* under = ImageBox("under", nullptr, {0, -600}, {400, 400});
  Probe(under, "under");
  Open();
  Tap(CentreOf(under->rectTransform()));
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(picks.empty());
  EXPECT_TRUE(log.empty()) << "the click that closes the list goes to nothing below it";
  // With the list closed, the same tap now reaches the box.
  Tap(CentreOf(under->rectTransform()));
  Frame();
  EXPECT_EQ(log.back(), "under.Click");
}

TEST_F(WidgetDropdownTest, OpensAboveWhenThereIsNoRoomBelowAndValuesAreClamped) {
  // The bottom edge is at -940 and the canvas ends at -960, so 20 units are left for a list that
  // needs 240.
  dropdown->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -900});
  Open();
  ui.Layout();
  const UiRect self = dropdown->gameObject()->GetComponent<RectTransform>()->WindowRect();
  // The last item's lower edge meets the dropdown's upper edge, so the items keep their order when
  // the list opens upwards.
  EXPECT_NEAR(Item(2)->WindowRect().y + Item(2)->WindowRect().height, self.y, 1e-3f);
  dropdown->Hide();
  // Three options allow 0..2: 7 becomes 2 and is reported, while -1 becomes 0 silently.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValueWithoutNotify(-1);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(picks, (std::vector<int>{2}));
}

TEST_F(WidgetDropdownTest, DestroyingAnOpenDropdownTakesItsListAlong) {
  Open();
  // The handle turns false once its object is destroyed, so the list can be checked after it is
  // gone.
  Handle<GameObject> list = dropdown->listObject();
  GameObject::Destroy(dropdown->gameObject());
  Frame();
  EXPECT_FALSE(list);
  // The canvas centre is under neither the dropdown nor its items, so a hit here could only come
  // from what catches clicks outside the list.
  EXPECT_EQ(ui.Raycast(At(0, 0)), nullptr) << "destroyed since the last layout";
  ui.Layout();
  EXPECT_EQ(ui.Raycast(At(0, 0)), nullptr) << "no blocker left behind";
}

}  // namespace
}  // namespace quorb::platform::uitest
