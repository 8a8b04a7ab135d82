/*
 * Builds the object trees for two reward cards and a full-screen chest opening, and hands their
 * parts to the view components that run them. Build looks up the home screen by name, then makes
 * both cards under it and the opening under the canvas root. The cards and the opening's view are
 * wired while their objects are inactive and are switched on last, since a view starts with
 * whatever it has been given by then. Card names its children and the builders find them again by
 * those names, so both must change together.
 */
#include "ui/HomeChestsSetup.h"

#include <string>

#include "core/GameManager.h"
#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ButtonSound.h"
#include "rewards/StarChestController.h"
#include "screens/OnGameStateStatusChanger.h"
#include "ui/ChestIconBounce.h"
#include "ui/ChestOpeningView.h"
#include "ui/QuorbChestView.h"
#include "ui/StarChestView.h"
#include "ui/UiFitBelow.h"
#include "ui/StateScreensSetup.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;
using H = HomeChestsSetup;

namespace {

const Color kCardColor{0.12f, 0.14f, 0.24f, 0.92f};
const Color kScreenShade{0.02f, 0.02f, 0.06f, 0.92f};
const Color kSlotColor{1, 1, 1, 0.08f};
const Color kFrameColor{1.0f, 0.82f, 0.3f, 1};
const Color kClaimColor{0.22f, 0.62f, 0.42f, 1};
const Color kHintColor{0.75f, 0.78f, 0.88f, 1};

constexpr const char* kStarSprite = "sprites/star.png";
constexpr const char* kFrameSprite = "sprites/frame.png";
constexpr const char* kPanelSprite = "sprites/panel.png";
// Indexed by chest id: 0 is the star chest, 1 the level chest. Card and BuildChestScreen read
// these arrays with the same id, so kOpened must keep this order, and both need at least
// ChestOpeningView::CHESTS entries.
constexpr const char* kClosed[] = {"sprites/reward_chest_star_closed.png", "sprites/reward_chest_level_closed.png"};
constexpr const char* kOpened[] = {"sprites/reward_chest_star_open.png", "sprites/reward_chest_level_open.png"};

constexpr float kCardFont = 40;
constexpr float kCounterFont = 48;
constexpr float kOpenFont = 56;
constexpr float kReachFont = 32;
constexpr float kChestPicture = 500;  // the chest on the chest screen
constexpr float kChestBase = -120;    // its bottom edge: it squashes towards it
constexpr float kSlotSize = 230;
constexpr float kSlotY = -400;
constexpr float kSlotGap = 320;
constexpr float kRewardSize = 170;

Image* Picture(const char* name, RectTransform* parent, Vec2 size, Vec2 position, const char* sprite,
               Color color = Color::White()) {
  // The card or the screen takes the press.
  return UiWidgets::Picture(UiWidgets::Rect(name, parent, size, position), sprite, color);
}

// A chest's card on the home screen: its name, its picture and what is under it; the whole card
// is the chest's button.
RectTransform* Card(const char* name, RectTransform* menu, float x, const char* titleKey, const char* title,
                    int chestId) {
  // Held to the home screen's bottom edge, so a screen shorter than the layout's keeps them whole.
  RectTransform* card = UiWidgets::Rect(name, menu, H::CARD_SIZE, {x, 0});
  // With anchor and pivot both at the bottom middle, the position's y becomes the gap under the
  // card, so the position is set again afterwards. Unshrunk, a card 330 high runs from 28 to 358
  // above the edge; 440 wide at x of -250 and 250, the two leave 60 between them.
  card->SetAnchors({0.5f, 0}, {0.5f, 0});
  card->SetPivot({0.5f, 0});
  card->SetAnchoredPosition({x, H::CARD_BOTTOM});
  GameObject* o = card->gameObject();
  o->SetActive(false);  // its view starts once it is wired
  o->AddComponent<UiFitBelow>()->ceiling = H::CARDS_CEILING;
  o->AddComponent<Image>()->color = kCardColor;
  o->AddComponent<platform::Button>();
  o->AddComponent<ButtonSound>();
  UiWidgets::Caption("ChestName", card, {420, 60}, {0, 130}, titleKey, title, kCardFont);
  Picture("ChestIcon", card, {170, 170}, {0, 15}, kClosed[chestId])->gameObject()->AddComponent<ChestIconBounce>();
  platform::Text* open = UiWidgets::Caption("OpenTitle", card, {420, 80}, {0, -115}, "open", "Open", kOpenFont);
  open->color = UiSkin::TITLE;
  // It stands at {0, -115}, where the star counter or the level text also goes, so just one of the
  // two may show. It starts hidden, and the view gets both.
  open->gameObject()->SetActive(false);
  // Still inactive here: the caller adds the view, fills its fields and then switches the card on.
  return card;
}

void BuildStarChest(RectTransform* menu) {
  RectTransform* card = Card(H::STAR_CHEST_BUTTON, menu, -H::CARD_X, "star_chest", "Star chest", 0);
  RectTransform* panel = UiWidgets::Rect("StarsPanel", card, {420, 80}, {0, -115});
  Picture("Star", panel, {60, 60}, {-90, 0}, kStarSprite);
  platform::Text* counter = UiWidgets::Caption(H::STAR_COUNTER, panel, {240, 80}, {30, 0}, "", "0 / 20", kCounterFont);
  auto* view = card->gameObject()->AddComponent<StarChestView>();
  view->counterText = counter;
  view->starsPanel = panel->gameObject();
  // Find's result is used without a null test, so Card must have made a child of exactly this
  // name.
  view->buttonTitle = card->transform()->Find("OpenTitle")->gameObject();
  view->button = card->gameObject()->GetComponent<platform::Button>();
  view->chestIcon = card->transform()->Find("ChestIcon")->gameObject()->GetComponent<ChestIconBounce>();
  // The stars land on the counter; they fly in the card's own space, over everything on it.
  RectTransform* target = UiWidgets::Rect("StarTarget", card, {10, 10}, panel->anchoredPosition() + counter->gameObject()->GetComponent<RectTransform>()->anchoredPosition());
  // The target is a child of the card but the counter is a child of the panel, so the two offsets
  // are added: {0, -115} + {30, 0} gives {30, -115} in the card.
  view->targetPos = target;
  // Made after the card's other children, since later siblings are drawn on top; a part added
  // below this loop would cover the stars.
  for (int i = 0; i < StarChestView::MAX_FLYING_STARS; ++i) {
    Image* star = Picture("FlyingStar", card, {64, 64}, {0, 0}, kStarSprite);
    star->gameObject()->SetActive(false);
    view->stars[static_cast<std::size_t>(i)] = star->gameObject()->GetComponent<RectTransform>();
  }
  card->gameObject()->SetActive(true);
}

void BuildLevelChest(RectTransform* menu) {
  RectTransform* card = Card(H::LEVEL_CHEST_BUTTON, menu, H::CARD_X, "quorb_chest", "Quorb chest", 1);
  platform::Text* reach =
      UiWidgets::Caption(H::REACH_LEVEL_TEXT, card, {420, 90}, {0, -115}, "reach_level", "Reach level {0} to open", kReachFont);
  reach->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  auto* view = card->gameObject()->AddComponent<QuorbChestView>();
  // The view takes the localised component, not the plain text, because the string holds a {0}
  // that a level number must fill.
  view->reachLevelText = reach->gameObject()->GetComponent<LocalazableUIText>();
  view->reachLevelPanel = reach->gameObject();
  view->buttonTitle = card->transform()->Find("OpenTitle")->gameObject();
  view->button = card->gameObject()->GetComponent<platform::Button>();
  view->chestIcon = card->transform()->Find("ChestIcon")->gameObject()->GetComponent<ChestIconBounce>();
  card->gameObject()->SetActive(true);
}

// The chest screen: shaded, its title, the chest, three slots and their reward pictures, and the
// skip hint where the claim button comes. A press anywhere on it skips.
void BuildChestScreen(RectTransform* root, GameObject* holder, GameObject* home) {
  RectTransform* panel = UiWidgets::Panel(H::CHEST_SCREEN, root, kScreenShade);
  panel->gameObject()->AddComponent<platform::Button>();
  panel->gameObject()->AddComponent<ButtonSound>();
  platform::Text* title = UiWidgets::Caption("Title", panel, {1000, 160}, {0, 640}, "chest_rewards", "Your rewards", 84);
  title->color = UiSkin::TITLE;
  // The view stands on its own object, which stays active, so it hears every opening.
  RectTransform* host = RectTransform::Create("ChestOpening", root);
  host->gameObject()->SetActive(false);
  auto* view = host->gameObject()->AddComponent<ChestOpeningView>();
  view->panel = panel->gameObject();
  view->homeScreenPanel = home;
  view->skipButton = panel->gameObject()->GetComponent<platform::Button>();
  for (int i = 0; i < ChestOpeningView::CHESTS; ++i) {
    // The closed and open pictures of both chests share one place and all start hidden, so the
    // view must choose the one to show.
    for (bool open : {false, true}) {
      Image* chest = Picture(open ? "ChestOpened" : "ChestClosed", panel, {kChestPicture, kChestPicture}, {0, kChestBase},
                             open ? kOpened[i] : kClosed[i]);
      auto* rt = chest->gameObject()->GetComponent<RectTransform>();
      // The pivot goes to the bottom edge so that scaling keeps the base still. The position is
      // set again because it now places that edge: a chest 500 high runs from -120 to 380.
      rt->SetPivot({0.5f, 0});
      rt->SetAnchoredPosition({0, kChestBase});
      chest->gameObject()->SetActive(false);
      (open ? view->chestOpened : view->chestClosed)[static_cast<std::size_t>(i)] = rt;
    }
  }
  // Rewards set off from inside the chest: -120 + 500 * 0.45 = 105, a little under its middle at
  // 130.
  view->rewardsStart = UiWidgets::Rect("RewardsStart", panel, {10, 10}, {0, kChestBase + kChestPicture * 0.45f});
  for (int i = 0; i < ChestOpeningView::REWARD_SLOTS; ++i) {
    // i - 1 centres three slots: i = 0, 1, 2 gives x = -320, 0, 320, and slots 230 wide leave 90
    // between them. Another REWARD_SLOTS would need another offset.
    const float x = static_cast<float>(i - 1) * kSlotGap;
    Image* slot = Picture("RewardSlot", panel, {kSlotSize, kSlotSize}, {x, kSlotY}, kPanelSprite, kSlotColor);
    Image* frame = Picture("Frame", slot->gameObject()->GetComponent<RectTransform>(), {kSlotSize, kSlotSize}, {0, 0},
                           kFrameSprite, kFrameColor);
    frame->gameObject()->SetActive(false);
    view->parentsForRewards[static_cast<std::size_t>(i)] = slot->gameObject()->GetComponent<RectTransform>();
  }
  // The pictures after the slots, so drawn over them.
  for (int i = 0; i < ChestOpeningView::REWARD_SLOTS; ++i) {
    const std::string name = std::string(H::REWARD_ITEM) + std::to_string(i);
    Image* item = Picture(name.c_str(), panel, {kRewardSize, kRewardSize}, {0, 0}, "");
    // The count hangs under the picture: -170 * 0.72 = -122.4, so its line, 70 high, starts at
    // -87.4, just below the picture's edge at -85.
    platform::Text* count = UiWidgets::Caption("Count", item->gameObject()->GetComponent<RectTransform>(), {240, 70},
                                               {0, -kRewardSize * 0.72f}, "", "", 56);
    count->color = UiSkin::TITLE;
    item->gameObject()->SetActive(false);
    view->rewardItems[static_cast<std::size_t>(i)] = item;
  }
  GameObject* claim = UiWidgets::Button(H::CLAIM_BUTTON, panel, StateScreensSetup::WIDE_BUTTON_SIZE, kClaimColor, "claim",
                                        "Claim", 64);
  claim->GetComponent<RectTransform>()->SetAnchoredPosition({0, -720});
  claim->SetActive(false);
  view->ClaimButton = claim->GetComponent<platform::Button>();
  platform::Text* hint = UiWidgets::Caption("SkipHint", panel, {800, 100}, {0, -720}, "skip", "Skip", 48);
  hint->color = kHintColor;
  view->skipHint = hint->gameObject();
  host->gameObject()->SetActive(true);
  // The screen closes with any change of state, as the home screen it lies on goes.
  auto* close = holder->AddComponent<OnGameStateStatusChanger>();
  // The switch is on `holder`, which stays active, rather than on the panel it hides, so it goes
  // on hearing state changes while the panel is off.
  close->targetObjects = {panel->gameObject()};
  close->ShowItem(GameState::Menu, GameManager::currGameState());
}

}  // namespace

void HomeChestsSetup::Build(RectTransform* root, GameObject* holder) {
  platform::Transform* found = root->transform()->Find(StateScreensSetup::MAIN_MENU);
  // Nothing is built without the main menu. Returning before SetCounterShown(false) matters too:
  // stars would otherwise wait for a card that is never made.
  if (!found) return;
  GameObject* home = found->gameObject();
  RectTransform* menu = home->GetComponent<RectTransform>();
  // The star chest's counter is this card: until it shows, stars wait for it.
  if (StarChestController* chests = StarChestController::Instance) chests->SetCounterShown(false);
  BuildStarChest(menu);
  BuildLevelChest(menu);
  BuildChestScreen(root, holder, home);
}

}  // namespace quorb
