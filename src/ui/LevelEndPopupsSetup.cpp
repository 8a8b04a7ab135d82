/*
 * Builds the level-complete popup and the second-chance offer as object trees, and stores their
 * parts in CompletePopup and OutOfTimePopUpController, which run them. Each outer panel comes
 * inactive from UiWidgets::Panel, so its component can be wired before the panel is shown. The
 * level-complete popup needs its calls in order: BuildComplete first, then AddCompleteButtons with
 * the popup it returned, which finds the component and the content again. Where siblings overlap,
 * the later one is drawn on top and gets the press first, so the order of creation counts.
 */
#include "ui/LevelEndPopupsSetup.h"

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "presentation/ButtonSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/UISkipButton.h"
#include "ui/CompletePopup.h"
#include "ui/MoneyUiHolderSimple.h"
#include "ui/OutOfTimePopUpController.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;
using L = LevelEndPopupsSetup;

namespace {

constexpr const char* kPanelSprite = "sprites/panel.png";
constexpr const char* kStarSprite = "sprites/star.png";
constexpr const char* kStarEmptySprite = "sprites/star_empty.png";
const Color kShade{0.02f, 0.03f, 0.06f, 0.78f};
const Color kBoxColor{0.08f, 0.10f, 0.18f, 0.97f};
const Color kRefusedColor{1, 0.4f, 0.35f, 1};
const Color kTrackColor{0.12f, 0.13f, 0.2f, 0.95f};
const Color kStarFill{1, 0.8f, 0.2f, 1};
const Color kClear{0, 0, 0, 0};
constexpr float kStarSlot = 150;
constexpr float kStarGap = 190;
constexpr float kStarsY = 150;
constexpr float kBarY = 10;
const Vec2 kBarSize{640, 44};

platform::Text* Wrapped(const char* name, RectTransform* parent, Vec2 size, Vec2 position, const char* key,
                        const char* text, float fontSize) {
  platform::Text* t = UiWidgets::Caption(name, parent, size, position, key, text, fontSize);
  t->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  return t;
}

}  // namespace

RectTransform* LevelEndPopupsSetup::BuildComplete(const char* name, RectTransform* root) {
  RectTransform* panel = UiWidgets::Panel(name, root, kShade);
  auto* popup = panel->gameObject()->AddComponent<CompletePopup>();

  // Pressed anywhere while it counts, the popup finishes (from level 4 on).
  RectTransform* skip = RectTransform::Create(COMPLETE_SKIP, panel);
  skip->Stretch();
  // The clear picture draws nothing; it gives the button an area to press, here the whole screen.
  // The content is made after it and lies on top, so the buttons there get their presses before
  // the skip does.
  UiWidgets::Picture(skip, nullptr, kClear, true);
  skip->gameObject()->AddComponent<platform::Button>()->transition = platform::Selectable::Transition::None;
  skip->gameObject()->AddComponent<UISkipButton>();
  skip->gameObject()->AddComponent<ButtonSound>();
  popup->skipButton = skip->gameObject();

  RectTransform* content = RectTransform::Create(COMPLETE_CONTENT, panel);
  content->Stretch();
  // The skip area is a sibling of the content, not a child, so hiding or moving `root` leaves it
  // as it is.
  popup->root = content->gameObject();
  RectTransform* box = UiWidgets::Rect("Box", content, {900, 1060}, {0, 95});
  UiSkin::StyleCard(*UiWidgets::Picture(box, nullptr, Color::White()));
  UiWidgets::Caption("Title", content, {1000, 160}, {0, 520}, "level_complete", "Level complete!", 96)->color = UiSkin::TITLE;
  UiWidgets::Caption("ScoreCaption", content, {900, 80}, {0, 390}, "score", "Score", 48);
  popup->textScoreNum = UiWidgets::Caption("ScoreNumber", content, {900, 110}, {0, 310}, "", "0", 88);

  // The star bar fills as the score counts; the picture behind it shows the final share at once.
  RectTransform* bar = UiWidgets::Rect("StarBar", content, kBarSize, {0, kBarY});
  UiWidgets::Picture(bar, kPanelSprite, kTrackColor);
  RectTransform* full = RectTransform::Create("FinalShare", bar);
  full->Stretch();
  Image* fullImage = UiWidgets::Picture(full, kPanelSprite, Color{1, 0.8f, 0.2f, 0.25f});
  // Filling horizontally lets one fill amount stand for the final share. Made before the fill
  // area, this faint picture stays behind the moving fill.
  fullImage->fillMethod = platform::FillMethod::Horizontal;
  popup->_starsFullImage = fullImage;
  RectTransform* area = RectTransform::Create("FillArea", bar);
  area->Stretch();
  RectTransform* fill = RectTransform::Create("Fill", area);
  // With no size beyond its anchors, the fill is exactly as large as the part of the area the
  // anchors span.
  fill->SetSizeDelta({0, 0});
  UiWidgets::Picture(fill, kPanelSprite, kStarFill);
  auto* slider = bar->gameObject()->AddComponent<platform::Slider>();
  slider->transition = platform::Selectable::Transition::None;
  // The slider only displays: the player cannot drag it, and with no transition set it takes on no
  // disabled look.
  slider->SetInteractable(false);
  slider->SetFillRect(fill);
  popup->_starsFillSlider = slider;

  for (int k = 0; k < 3; ++k) {
    // k = 0, 1, 2 gives x = -190, 0, 190; slots 150 wide leave 40 between them. The middle one
    // stands at y 150 + 30 = 180.
    const float x = kStarGap * static_cast<float>(k - 1);
    const float lift = k == 1 ? 30.0f : 0.0f;  // the middle star stands a little higher
    RectTransform* empty = UiWidgets::Rect(("StarSlot" + std::to_string(k + 1)).c_str(), content, {kStarSlot, kStarSlot}, {x, kStarsY + lift});
    UiWidgets::Picture(empty, kStarEmptySprite, Color{1, 1, 1, 0.9f});
    RectTransform* star = UiWidgets::Rect(("Star" + std::to_string(k + 1)).c_str(), empty, {kStarSlot, kStarSlot}, {0, 0});
    UiWidgets::Picture(star, kStarSprite, Color::White());
    // The lit star is a child of its empty slot, so {0, 0} covers the slot exactly and the lift
    // carries over.
    popup->stars[static_cast<std::size_t>(k)] = star->gameObject();
    // Each earned star sets off from under the bar, bigger, and shrinks into its slot.
    RectTransform* flying = UiWidgets::Rect(("FlyingStar" + std::to_string(k + 1)).c_str(), content, {kStarSlot, kStarSlot},
                                 {x * 0.6f, -150});
    // Starts nearer the middle than its slot: x * 0.6 gives -114, 0, 114, at y -150, while the
    // bar's lower edge is at -12. Like the slot it is a child of the content, so the two positions
    // share one space.
    UiWidgets::Picture(flying, kStarSprite, Color::White());
    popup->starsForTake[static_cast<std::size_t>(k)] = flying->gameObject();
  }
  return panel;
}

void LevelEndPopupsSetup::AddCompleteButtons(RectTransform* popup, GameObject* nextLevel, GameObject* menu) {
  auto* complete = popup->gameObject()->GetComponent<CompletePopup>();
  RectTransform* content = nullptr;
  // Looks only at direct children, by name, so the content must stay directly under the popup. If
  // it isn't found, the buttons keep their parent but are still listed and placed.
  for (platform::Transform* child : popup->transform()->Children())
    if (child->gameObject()->name == COMPLETE_CONTENT) content = child->gameObject()->GetComponent<RectTransform>();
  for (GameObject* b : {nextLevel, menu}) {
    if (content) b->transform()->SetParent(content->transform(), false);
    complete->buttons.emplace_back(b);
  }
  // Above the picker of bonuses to bring, which shows at the bottom of the screen meanwhile.
  nextLevel->GetComponent<RectTransform>()->SetAnchoredPosition({0, -130});
  menu->GetComponent<RectTransform>()->SetAnchoredPosition({0, -285});
}

RectTransform* LevelEndPopupsSetup::BuildSecondChance(RectTransform* root) {
  // The panel takes every press meant for the field; its offer dims the field, and the view of
  // the level leaves it clear.
  RectTransform* panel = UiWidgets::Panel(SECOND_CHANCE_PANEL, root, kClear);
  auto* offer = panel->gameObject()->AddComponent<OutOfTimePopUpController>();
  offer->mainPanel = panel->gameObject();

  RectTransform* popup = UiWidgets::Panel(SECOND_CHANCE_POPUP, panel, kShade);
  // Panel returns it inactive; switched on here, it shows as soon as the outer panel does, so the
  // offer is what opens first.
  popup->gameObject()->SetActive(true);
  offer->popupPanel = popup->gameObject();
  RectTransform* box = UiWidgets::Rect("Box", popup, {900, 1150}, {0, 20});
  UiSkin::StyleCard(*UiWidgets::Picture(box, nullptr, Color::White()));
  UiWidgets::Caption("Title", popup, {1000, 160}, {0, 490}, "second_chance_title", "Last chance!", 96)->color = UiSkin::TITLE;
  Wrapped("Description", popup, {780, 200}, {0, 330}, "second_chance_desc",
          "The balls have reached the end! Push every chain back and keep playing?", 46);

  // The player's gold, in real time: the game's time stands still under the offer.
  UiWidgets::Caption("GoldCaption", popup, {300, 70}, {-130, 170}, "gold", "Gold", 48)->alignment =
      platform::TextAlign::MiddleRight;
  platform::Text* gold = UiWidgets::Caption("GoldAmount", popup, {300, 80}, {190, 170}, "", "0", 60);
  gold->color = UiSkin::GOLD;
  gold->alignment = platform::TextAlign::MiddleLeft;
  auto* counter = gold->gameObject()->AddComponent<MoneyUiHolderSimple>();
  counter->_text = gold;

  GameObject* rewind = UiWidgets::Button(REWIND_BUTTON, popup, {640, 170}, UiSkin::PRIMARY, "rewind", "Rewind", 60);
  rewind->GetComponent<RectTransform>()->SetAnchoredPosition({0, 10});
  RectTransform* rewindRect = rewind->GetComponent<RectTransform>();
  // Must run before the price is added, or the price would be moved too. For a label that fills
  // the button, 170 high, raising the lower edge by 50 leaves it the upper 120 and moves its
  // centre up by 25.
  for (platform::Transform* child : rewindRect->transform()->Children())  // the label moves up for the price
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->SetOffsetMin({0, 50});
  platform::Text* price = UiWidgets::Caption("OfferCost", rewindRect, {600, 60}, {0, -45}, "cost_gold", "100 gold", 44);
  price->color = UiSkin::GOLD;
  offer->costText = price->gameObject()->GetComponent<LocalazableUIText>();
  offer->rewindButton = rewind->GetComponent<platform::Button>();
  platform::Text* refused =
      UiWidgets::Caption(NOT_ENOUGH_GOLD, popup, {800, 70}, {0, -110}, "not_enough_gold", "Not enough gold!", 46);
  refused->color = kRefusedColor;
  // The refusal has a row of its own, from -75 to -145, between Rewind, which ends at -75, and
  // Give up, which begins at -180, so it can come and go without moving a button.
  offer->notEnoughGold = refused->gameObject();

  GameObject* giveUp = UiWidgets::Button(GIVE_UP_BUTTON, popup, {560, 120}, UiSkin::PLAIN, "give_up", "Give up", 52);
  giveUp->GetComponent<RectTransform>()->SetAnchoredPosition({0, -240});
  offer->giveUpButton = giveUp->GetComponent<platform::Button>();
  GameObject* view = UiWidgets::Button(VIEW_LEVEL_BUTTON, popup, {560, 110}, UiSkin::PLAIN, "view_level", "Look at the field", 44);
  view->GetComponent<RectTransform>()->SetAnchoredPosition({0, -390});
  offer->viewButton = view->GetComponent<platform::Button>();

  // Looking at the field: only a button back to the offer, at the bottom.
  RectTransform* look = RectTransform::Create(SECOND_CHANCE_VIEW, panel);
  // Off at first, as the offer is on; the controller gets both panels, to swap one for the other.
  look->gameObject()->SetActive(false);
  look->Stretch();
  offer->vewLevelPanel = look->gameObject();
  GameObject* back = UiWidgets::Button(BACK_TO_OFFER_BUTTON, look, {560, 130}, UiSkin::PRIMARY, "back", "Back", 56);
  RectTransform* backRect = back->GetComponent<RectTransform>();
  // Anchor and pivot at the bottom middle make y the gap under the button, so it stands 120 above
  // the edge whatever the screen's height.
  backRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  backRect->SetPivot({0.5f, 0});
  backRect->SetAnchoredPosition({0, 120});
  offer->backButton = back->GetComponent<platform::Button>();
  return panel;
}

}  // namespace quorb
