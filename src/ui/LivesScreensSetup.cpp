/*
 * Builds the widgets of the lives screens in code and hands each display component the objects it
 * drives; from then on the components do the work. BuildStoredLives returns the panel that the
 * other two builders need for their stored-lives buttons, so it comes first. Every panel passed in
 * must exist, as the pointers are used unchecked. The flying icons and the stored-lives rows are
 * made from templates, which are registered by whichever builder first finds them absent.
 */
#include "ui/LivesScreensSetup.h"

#include "localization/LocalazableUIText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/LifesManager.h"
#include "ui/LifesBageUiHolder.h"
#include "ui/LifesScreenController.h"
#include "ui/LifesScreenItem.h"
#include "ui/MoneyUiHolder.h"
#include "ui/MoreLifesScreenText.h"
#include "ui/RefillLifesButton.h"
#include "ui/UICooldownLifes.h"
#include "ui/UILifesCount.h"
#include "ui/UIMoreLifesButton.h"
#include "ui/UIShowPanelButton.h"
#include "ui/UiInfinityLifesCooldown.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;
using L = LivesScreensSetup;

namespace {

constexpr const char* kRingSprite = "sprites/ring.png";
constexpr const char* kPanelSprite = "sprites/panel.png";
constexpr const char* kHeart = "\u2665";
constexpr const char* kInfinity = "\u221e";
const Color kHeartColor{1.0f, 0.35f, 0.45f, 1};
const Color kBarColor{0.03f, 0.04f, 0.08f, 0.72f};
const Color kRowColor{0.16f, 0.19f, 0.27f, 0.95f};
const Color kShade{0.02f, 0.03f, 0.06f, 0.95f};
const Color kBadgeColor{0.85f, 0.2f, 0.25f, 1};
constexpr float kBarHeight = LivesScreensSetup::TOP_BAR_HEIGHT;
constexpr float kIconSize = 80;

// One value serves as both anchors and as pivot, so position is the distance between the same
// point of parent and child. With anchor {1, 0.5} and position {-30, 0}, the child's right edge
// lies 30 units inside the parent's right edge, at mid-height. Callers that need another pivot set
// it afterwards.
RectTransform* At(const char* name, RectTransform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

// Text may run past the sides of its rect instead of wrapping, so the rect's width is no limit on
// it. Callers pass a placeholder or an empty string where a component writes the real text later.
platform::Text* TextIn(RectTransform* rt, const char* text, float size, Color color,
                       platform::TextAlign align = platform::TextAlign::MiddleCenter) {
  auto* t = rt->gameObject()->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  return t;
}

// The skin's icons: the counters' flying coins and hearts and every gold and lives sign share
// them, so the gold and lives read the same on every screen.
void Icon(RectTransform* rt, const char* sprite) {
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = sprite;
  image->color = Color::White();
  // The icon is decoration: it doesn't take the pointer, so a press on it reaches whatever lies
  // beneath.
  image->raycastTarget = false;
}

void Coin(RectTransform* rt) { Icon(rt, UiSkin::ICON_COIN); }

// `size` is the glyph's size the sign once had; the icon fills its rect instead.
void Heart(RectTransform* rt, float /*size*/) { Icon(rt, UiSkin::ICON_LIFE); }

}  // namespace

// Registers all three templates together, which is why the builders below test for just one name
// before calling it.
void LivesScreensSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  templates.Register(COIN_ICON_TEMPLATE, [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    // 80 * 0.7 makes the flying icon 56 units wide, smaller than the 80-unit gold sign on the bar.
    rt->SetSizeDelta({kIconSize * 0.7f, kIconSize * 0.7f});
    Coin(rt);
  });
  templates.Register(LIFE_ICON_TEMPLATE, [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({kIconSize * 0.7f, kIconSize * 0.7f});
    Heart(rt, 56);
  });
  templates.Register(ROW_TEMPLATE, [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({820, 120});
    root.AddComponent<Image>()->color = kRowColor;
    auto* item = root.AddComponent<LifesScreenItem>();
    RectTransform* source = At("Source", rt, {0, 0.5f}, {30, 0}, {460, 100});
    item->sourceText = TextIn(source, "", 44, UiWidgets::LABEL_COLOR, platform::TextAlign::MiddleLeft);
    // The right part of the 820-unit row is placed from its right edge. Measured from the left,
    // the heart covers 430 to 490, the count 490 to 580 and the button 610 to 800, so a wider
    // count has 30 units before it meets the button.
    RectTransform* heart = At("Heart", rt, {1, 0.5f}, {-330, 0}, {60, 60});
    Heart(heart, 50);
    RectTransform* count = At("Count", rt, {1, 0.5f}, {-240, 0}, {90, 100});
    item->countText = TextIn(count, "1", 50, UiWidgets::LABEL_COLOR, platform::TextAlign::MiddleLeft);
    // No click handler is set here: LifesScreenItem::Awake looks for a Button among the row's
    // children and subscribes to it. A second button in the row could be picked up in its place.
    GameObject* take = UiWidgets::Button(TAKE_BUTTON, rt, {190, 90}, UiSkin::PRIMARY, "take_life", "Take", 44);
    RectTransform* takeRect = take->GetComponent<RectTransform>();
    takeRect->SetAnchors({1, 0.5f}, {1, 0.5f});
    takeRect->SetPivot({1, 0.5f});
    takeRect->SetAnchoredPosition({-20, 0});
  });
}

void LivesScreensSetup::BuildTopBar(RectTransform* menu, RectTransform* moreLives, RectTransform* storedLives) {
  platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  // The presence of the coin template stands for all three, since they are registered as a set.
  if (!templates.Has(COIN_ICON_TEMPLATE)) RegisterTemplates(templates);
  RectTransform* bar = RectTransform::Create(TOP_BAR, menu);
  // The anchors span the menu's whole width, so the 0 in the size below means no change from that
  // width; the height is the bar's own 150.
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, kBarHeight});
  bar->gameObject()->AddComponent<Image>()->color = kBarColor;

  // Gold, on the left: coins fly into the number.
  RectTransform* coin = At("GoldSign", bar, {0, 0.5f}, {40, 0}, {kIconSize, kIconSize});
  Coin(coin);
  RectTransform* goldRect = At(GOLD_COUNTER, bar, {0, 0.5f}, {140, 0}, {300, 100});
  platform::Text* gold = TextIn(goldRect, "0", 64, UiSkin::GOLD, platform::TextAlign::MiddleLeft);
  auto* goldCounter = goldRect->gameObject()->AddComponent<MoneyUiHolder>();
  // The coin sign is the target of the flying coins and the number beside it is the text, so both
  // must be built before the counter is filled in.
  goldCounter->_text = gold;
  goldCounter->targetPos = coin;
  goldCounter->iconParent = bar;
  goldCounter->iconTemplate = COIN_ICON_TEMPLATE;

  // Lives, on the right: the heart with the count (or the unlimited sign), the timer under it,
  // and the button for more.
  RectTransform* heart = At("LivesSign", bar, {1, 0.5f}, {-330, 10}, {110, 110});
  Heart(heart, 96);
  // A child of the heart, not of the bar, so the number stays centred on the heart, 4 units up,
  // wherever the heart is moved. The unlimited sign takes the same spot.
  RectTransform* count = At(LIVES_COUNTER, heart, {0.5f, 0.5f}, {0, 4}, {110, 110});
  auto* lives = count->gameObject()->AddComponent<UILifesCount>();
  // Set on the bar alone; the other two lives displays leave justCount as it is, and their
  // placeholders read "0 / 5" where this one reads "5".
  lives->justCount = true;
  lives->text = TextIn(count, "5", 48, Color::White());
  RectTransform* infinity = At("Unlimited", heart, {0.5f, 0.5f}, {0, 4}, {110, 110});
  TextIn(infinity, kInfinity, 56, Color::White());
  // Sits on the heart, the parent of both objects it is given, so hiding either of them doesn't
  // switch the component itself off.
  auto* sign = heart->gameObject()->AddComponent<UiInfinityLifesCooldown>();
  sign->normalObj = count->gameObject();
  sign->infinityObj = infinity->gameObject();
  // Counted from the bar's right edge, the more-lives button covers 30 to 140, this timer 150 to
  // 320 and the heart 330 to 440. Widening one of them means moving those further left.
  RectTransform* timer = At(LIVES_TIMER, bar, {1, 0.5f}, {-150, 0}, {170, 80});
  auto* cooldown = timer->gameObject()->AddComponent<UICooldownLifes>();
  cooldown->text = TextIn(timer, "", 36, UiWidgets::LABEL_COLOR);
  GameObject* more = UiWidgets::Button(MORE_LIVES_BUTTON, bar, {110, 110}, UiSkin::PRIMARY, "", "+", 72);
  RectTransform* moreRect = more->GetComponent<RectTransform>();
  moreRect->SetAnchors({1, 0.5f}, {1, 0.5f});
  moreRect->SetPivot({1, 0.5f});
  moreRect->SetAnchoredPosition({-30, 0});
  auto* moreButton = more->AddComponent<UIMoreLifesButton>();
  moreButton->moreLifesWindow = moreLives->gameObject();
  // Anchored to the bar's lower right corner with its own bottom 70 units lower; being 70 high,
  // the message hangs directly under the bar.
  RectTransform* full = At("LivesFullText", bar, {1, 0}, {-40, -70}, {700, 70});
  moreButton->text = TextIn(full, "", 44, Color{1, 0.86f, 0.45f, 1}, platform::TextAlign::MiddleRight);

  // The stored lives, in the middle of the bar: a heart box with the count of lives waiting.
  GameObject* stored = UiWidgets::Button(STORED_LIVES_BUTTON, bar, {170, 110}, UiSkin::PLAIN, "", kHeart, 64);
  RectTransform* storedRect = stored->GetComponent<RectTransform>();
  storedRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  storedRect->SetAnchoredPosition({-30, 0});
  // Runs before the badge is added, so it touches just the children the button came with: their
  // right edges move in by 60 to make room for the badge, and text among them takes the heart
  // colour.
  for (platform::Transform* child : storedRect->transform()->Children())
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) {
      rt->SetOffsetMax({-60, 0});
      if (auto* t = child->gameObject()->GetComponent<platform::Text>()) t->color = kHeartColor;
    }
  stored->AddComponent<UIShowPanelButton>()->panel = storedLives->gameObject();
  // On the 170-unit button the badge covers 98 to 162 from the left, inside the space freed on the
  // right.
  RectTransform* badge = At("Badge", storedRect, {1, 0.5f}, {-8, 0}, {64, 64});
  auto* badgeImage = badge->gameObject()->AddComponent<Image>();
  badgeImage->sprite = kRingSprite;
  badgeImage->color = kBadgeColor;
  // The badge lies over the button, so it must let presses through to it.
  badgeImage->raycastTarget = false;
  RectTransform* badgeCount = At(STORED_LIVES_COUNTER, badge, {0.5f, 0.5f}, {0, 0}, {64, 64});
  auto* storedCounter = badgeCount->gameObject()->AddComponent<LifesBageUiHolder>();
  storedCounter->_text = TextIn(badgeCount, "0", 36, Color::White());
  storedCounter->targetPos = badge;
  storedCounter->iconParent = menu;
  storedCounter->iconTemplate = LIFE_ICON_TEMPLATE;
  storedCounter->notificationObj = badge->gameObject();
}

void LivesScreensSetup::BuildMoreLives(RectTransform* panel, RectTransform* storedLives) {
  platform::Text* title = UiWidgets::Caption("MoreLivesTitle", panel, {1000, 160}, {0, 420}, "", "Get more lives", 88);
  title->color = Color{1.0f, 0.86f, 0.45f, 1};
  // The component sits on the same object as the caption whose text it is handed.
  title->gameObject()->AddComponent<MoreLifesScreenText>()->text = title;
  RectTransform* heart = At("Heart", panel, {0.5f, 0.5f}, {0, 220}, {200, 200});
  Heart(heart, 180);
  RectTransform* count = At("Count", heart, {0.5f, 0.5f}, {0, 6}, {200, 200});
  auto* lives = count->gameObject()->AddComponent<UILifesCount>();
  lives->text = TextIn(count, "0 / 5", 48, Color::White());
  UiWidgets::Caption("NextLifeCaption", panel, {800, 70}, {0, 60}, "next_life_in", "Next life in", 44);
  RectTransform* timer = At("Timer", panel, {0.5f, 0.5f}, {0, -10}, {400, 80});
  timer->gameObject()->AddComponent<UICooldownLifes>()->text = TextIn(timer, "", 56, UiWidgets::LABEL_COLOR);
  GameObject* refill = UiWidgets::Button(REFILL_BUTTON, panel, {640, 150}, UiSkin::PRIMARY, "refill_lives", "Refill lives", 56);
  RectTransform* refillRect = refill->GetComponent<RectTransform>();
  refillRect->SetAnchoredPosition({0, -150});
  // Raises the lower edge of the button's own children by 45, which lifts the label and frees the
  // bottom for the price. The price caption is added after this loop and so keeps its place.
  for (platform::Transform* child : refillRect->transform()->Children())
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->SetOffsetMin({0, 45});
  platform::Text* price = UiWidgets::Caption("RefillCost", refillRect, {600, 60}, {0, -40}, "cost_gold", "100 gold", 40);
  price->color = UiSkin::GOLD;
  // Relies on Caption having put a LocalazableUIText on the object, as the result is used
  // unchecked. The amount comes from REFILL_PRICE, so the "100 gold" above is just a placeholder.
  price->gameObject()->GetComponent<LocalazableUIText>()->SetArgs({std::to_string(LifesManager::REFILL_PRICE)});
  refill->AddComponent<RefillLifesButton>()->moreLifesPanel = panel->gameObject();
  GameObject* stored = UiWidgets::Button(WINDOW_STORED_LIVES_BUTTON, panel, {560, 110}, UiSkin::PLAIN, "stored_lives",
                                         "Stored lives", 48);
  stored->GetComponent<RectTransform>()->SetAnchoredPosition({0, -320});
  stored->AddComponent<UIShowPanelButton>()->panel = storedLives->gameObject();
}

RectTransform* LivesScreensSetup::BuildStoredLives(RectTransform* root) {
  platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  // Rows are made by name from the registry, so their template has to be there before the
  // controller makes its first row.
  if (!templates.Has(ROW_TEMPLATE)) RegisterTemplates(templates);
  RectTransform* panel = UiWidgets::Panel(STORED_LIVES_SCREEN, root, kShade);
  UiWidgets::Caption("Title", panel, {1000, 160}, {0, 560}, "stored_lives", "Stored lives", 88)->color =
      Color{1.0f, 0.86f, 0.45f, 1};
  RectTransform* heart = At("Heart", panel, {0.5f, 0.5f}, {-60, 410}, {120, 120});
  Heart(heart, 100);
  RectTransform* count = At("Lives", panel, {0.5f, 0.5f}, {90, 410}, {200, 100});
  count->gameObject()->AddComponent<UILifesCount>()->text = TextIn(count, "0 / 5", 56, UiWidgets::LABEL_COLOR);

  // The holder has no height and serves as a line from which the rows hang. With its top at 280
  // and the controller's spacing of 140, row tops come at 280, 140 and 0; rows are 120 high, which
  // leaves 20 between them.
  RectTransform* rows = At(STORED_LIVES_ROWS, panel, {0.5f, 0.5f}, {0, 280}, {820, 0});
  rows->SetPivot({0.5f, 1});
  platform::Text* empty = UiWidgets::Caption("Empty", panel, {800, 200}, {0, 120}, "no_stored_lives",
                                             "No stored lives yet. Open chests to win some!", 46);
  // This sentence is long, so it wraps within the caption's 800 units.
  empty->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  // The three fields below must be set before the controller's Awake runs, since Awake builds the
  // saved rows from them: without a holder no row is made, and without emptyText the message isn't
  // switched.
  auto* controller = panel->gameObject()->AddComponent<LifesScreenController>();
  controller->rowTemplate = ROW_TEMPLATE;
  controller->parent = rows->gameObject();
  controller->emptyText = empty->gameObject();
  GameObject* close = UiWidgets::Button("CloseButton", panel, {560, 120}, UiSkin::PLAIN, "close", "Close", 52);
  close->GetComponent<RectTransform>()->SetAnchoredPosition({0, -620});
  auto* closing = close->AddComponent<UIShowPanelButton>();
  closing->panel = panel->gameObject();
  // The same component opens this screen from the other two places; show = false turns this one
  // into the closing button.
  closing->show = false;
  return panel;
}

}  // namespace quorb
