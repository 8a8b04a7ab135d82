#include "ui/BonusHudSetup.h"

#include <cctype>
#include <string>

#include "bonuses/BonusesManager.h"
#include "localization/LocalazableUIText.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/OnGameStateStatusChanger.h"
#include "ui/StarProgressShower.h"
#include "ui/TimedBonusShower.h"
#include "ui/BuyBonusPopupSetup.h"
#include "ui/UIBonusAppearController.h"
#include "ui/UIInventoryItemToggle.h"
#include "ui/UIInventorySelectItemForLevelToggle.h"
#include "ui/UISwitchColorBombSprite.h"
#include "ui/UiLevelProgressShower.h"
#include "ui/UiLevelText.h"
#include "ui/UiPopFade.h"
#include "ui/UiScore.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;

namespace {

constexpr const char* kPanelSprite = "sprites/panel.png";
constexpr const char* kFrameSprite = "sprites/frame.png";
constexpr const char* kRingSprite = "sprites/ring.png";
constexpr const char* kBubbleSprite = "sprites/bubble.png";
constexpr const char* kStarSprite = "sprites/star.png";
constexpr const char* kStarEmptySprite = "sprites/star_empty.png";
constexpr const char* kLockSprite = "sprites/lock.png";

const Color kBarColor{0.03f, 0.04f, 0.08f, 0.72f};
const Color kLevelStockColor{0.12f, 0.42f, 0.48f, 1};      // buttons of the level stock
const Color kPermanentStockColor{0.26f, 0.24f, 0.55f, 1};  // buttons of the permanent stock
const Color kSelectedColor{1, 0.86f, 0.25f, 1};
const Color kDimColor{0, 0, 0, 0.55f};
const Color kLabelColor{0.97f, 0.97f, 1, 1};
const Color kTrackColor{0.12f, 0.13f, 0.2f, 0.95f};
const Color kStarFillColor{1, 0.8f, 0.2f, 1};
const Color kProgressFillColor{0.4f, 0.75f, 1, 1};

constexpr float kMargin = 24;
constexpr float kIconShare = 0.78f;       // of a button
constexpr float kStarSize = 66;
constexpr float kStarBarWidth = 440;
constexpr float kStarBarX = 330;          // left end, from the canvas's left edge
constexpr float kStarBarY = -44;          // from the top
constexpr float kProgressBarY = -110;
constexpr float kClockSize = 130;
constexpr float kPickerWidth = 720;
constexpr float kPickerHeight = 330;

RectTransform* Node(const char* name, RectTransform* parent) { return RectTransform::Create(name, parent); }

// A child of `parent` whose anchors and pivot both sit at `anchor` (0…1 of the parent), placed
// `position` away from that point, `size` big; made inactive when `hidden`.
RectTransform* Placed(const char* name, RectTransform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                      bool hidden = false) {
  RectTransform* rt = Node(name, parent);
  if (hidden) rt->gameObject()->SetActive(false);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

// A child that fills its parent but for `inset` on every side (a negative one overhangs it),
// drawn with a sprite.
Image* Layer(const char* name, RectTransform* parent, const char* sprite, Color color, float inset = 0) {
  RectTransform* rt = Node(name, parent);
  rt->Stretch();
  rt->SetOffsetMin({inset, inset});
  rt->SetOffsetMax({-inset, -inset});
  return UiWidgets::Picture(rt, sprite, color);
}

platform::Text* AddText(RectTransform* rt, float size, platform::TextAlign align, Color color = kLabelColor) {
  auto* text = rt->gameObject()->AddComponent<platform::Text>();
  text->fontSize = size;
  text->alignment = align;
  text->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  text->color = color;
  return text;
}

// A button's count, in its lower right corner.
platform::Text* CountText(RectTransform* parent) {
  RectTransform* rt = Placed("Count", parent, {1, 0}, {-10, 4}, {70, 44});
  return AddText(rt, UIInventoryItemToggle::COUNT_FONT_SIZE, platform::TextAlign::LowerRight);
}

// A bar for display only: presses go through it to the field.
platform::Slider* DisplayBar(const char* name, RectTransform* parent, Vec2 topLeft, Vec2 size, Color fill) {
  RectTransform* rt = Placed(name, parent, {0, 1}, topLeft, size);
  UiWidgets::Picture(rt, kPanelSprite, kTrackColor);
  RectTransform* area = Node("FillArea", rt);
  area->Stretch();
  RectTransform* fillRect = Node("Fill", area);
  fillRect->SetSizeDelta({0, 0});  // the slider sets its anchors to the value
  UiWidgets::Picture(fillRect, kPanelSprite, fill);
  auto* slider = rt->gameObject()->AddComponent<platform::Slider>();
  slider->transition = platform::Selectable::Transition::None;
  slider->SetInteractable(false);
  slider->SetFillRect(fillRect);
  return slider;
}

// Shows `targets` in the given states and hides them in the others.
void ShowIn(GameObject* holder, std::initializer_list<GameState> states, std::initializer_list<GameObject*> targets) {
  auto* change = holder->AddComponent<OnGameStateStatusChanger>();
  change->gameStates = states;
  for (GameObject* t : targets) change->targetObjects.emplace_back(t);
}

RectTransform* BuildTopBar(RectTransform* root, GameObject* holder) {
  RectTransform* bar = Node(BonusHudSetup::TOP_BAR, root);
  GameObject* o = bar->gameObject();
  o->SetActive(false);
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, BonusHudSetup::TOP_BAR_HEIGHT});
  bar->SetAnchoredPosition({0, 0});
  UiWidgets::Picture(bar, nullptr, kBarColor);

  RectTransform* level = Placed("LevelText", bar, {0, 1}, {kMargin, -14}, {280, 54});
  AddText(level, 40, platform::TextAlign::MiddleLeft)->text = "Level";
  auto* levelKey = level->gameObject()->AddComponent<LocalazableUIText>();
  levelKey->key = "level_number";
  auto* levelText = level->gameObject()->AddComponent<UiLevelText>();
  levelText->useAnimation = true;
  levelText->animationObj = level->transform();
  levelText->text = levelKey;

  RectTransform* score = Placed("ScoreText", bar, {0, 1}, {kMargin, -70}, {290, 66});
  score->gameObject()->AddComponent<UiScore>()->text = AddText(score, 56, platform::TextAlign::MiddleLeft);

  platform::Slider* stars = DisplayBar("StarProgress", bar, {kStarBarX, kStarBarY}, {kStarBarWidth, 26}, kStarFillColor);
  auto* starShower = stars->gameObject()->AddComponent<StarProgressShower>();
  starShower->slider = stars;
  for (std::size_t i = 0; i < starShower->stars.size(); ++i) {
    RectTransform* slot = Node(("StarSlot" + std::to_string(i + 1)).c_str(), stars->gameObject()->GetComponent<RectTransform>());
    const float at = StarProgressShower::STAR_MARKS[i];
    slot->SetAnchors({at, 0.5f}, {at, 0.5f});
    slot->SetSizeDelta({kStarSize, kStarSize});
    UiWidgets::Picture(slot, kStarEmptySprite, Color::White());
    Image* lit = Layer("Star", slot, kStarSprite, Color::White());
    starShower->stars[i] = lit->gameObject();
  }

  platform::Slider* progress =
      DisplayBar("LevelProgress", bar, {kStarBarX, kProgressBarY}, {kStarBarWidth, 16}, kProgressFillColor);
  progress->gameObject()->AddComponent<UiLevelProgressShower>()->slider = progress;

  // From the level's first frame (its load) on, so that nothing pops in when play starts.
  ShowIn(holder,
         {GameState::Loading, GameState::LevelStarting, GameState::InGame, GameState::Pause, GameState::LevelEnding,
          GameState::GameOver, GameState::LevelComplete},
         {o});
  return bar;
}

RectTransform* BuildTimePauseClock(RectTransform* root, GameObject* holder) {
  RectTransform* clock = Placed(BonusHudSetup::TIME_PAUSE_CLOCK, root, {0.5f, 1},
                                {0, -BonusHudSetup::TOP_BAR_HEIGHT - 16}, {kClockSize, kClockSize}, true);
  GameObject* o = clock->gameObject();
  Image* ring = UiWidgets::Picture(clock, kRingSprite, Color{0.8f, 0.65f, 1, 0.9f});
  ring->fillMethod = platform::FillMethod::Radial360;
  ring->fillOrigin = platform::FillOrigin::Top;
  Image* icon = Layer("Icon", clock, BonusHudSetup::SpriteOf(BonusType::TimePause), Color::White(), 18);
  auto* shower = o->AddComponent<TimedBonusShower>();
  shower->image = ring;
  shower->icon = icon->gameObject();
  ShowIn(holder, {GameState::InGame, GameState::Pause}, {o});
  return clock;
}

UISwitchColorBombSprite* AddColorBombSprites(GameObject* o, Image* target) {
  auto* sw = o->AddComponent<UISwitchColorBombSprite>();
  sw->targetSprite = target;
  for (BallColor c : BALL_COLORS) {
    std::string name(BallColorName(c));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    sw->sprites.push_back({c, "sprites/bonus_color_bomb_" + name + ".png"});
  }
  return sw;
}

UIInventoryItemToggle* BuildButton(RectTransform* bar, BonusType type, float x, platform::ToggleGroup* group) {
  const bool levelStock = type == BonusType::Bomb || type == BonusType::ColorBomb || type == BonusType::TimePause;
  RectTransform* rt = Node(BonusHudSetup::ButtonName(type).c_str(), bar);
  GameObject* o = rt->gameObject();
  o->SetActive(false);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta({BonusHudSetup::BUTTON_SIZE, BonusHudSetup::BUTTON_SIZE});
  rt->SetAnchoredPosition({x, 0});

  // The first child holds everything that wobbles with the bubble.
  RectTransform* content = Node("Content", rt);
  content->Stretch();
  Image* background = Layer("Background", content, kPanelSprite, levelStock ? kLevelStockColor : kPermanentStockColor);
  background->raycastTarget = true;  // the press lands on the button, never on the field
  Image* bubble = levelStock ? Layer("Bubble", content, kBubbleSprite, Color::White(), -8) : nullptr;
  RectTransform* iconRect = Node("Icon", content);
  iconRect->SetSizeDelta({BonusHudSetup::BUTTON_SIZE * kIconShare, BonusHudSetup::BUTTON_SIZE * kIconShare});
  Image* icon = UiWidgets::Picture(iconRect, BonusHudSetup::SpriteOf(type), Color::White());
  Image* selected = Layer("Selected", content, kFrameSprite, kSelectedColor);
  platform::Text* count = CountText(content);
  Image* dim = Layer("Dim", content, kPanelSprite, kDimColor);
  RectTransform* cooldown = Node("Cooldown", content);
  cooldown->Stretch();
  Image* cooldownFill = UiWidgets::Picture(cooldown, kPanelSprite, Color{0, 0, 0, 0.6f});
  cooldownFill->fillMethod = platform::FillMethod::Radial360;
  cooldownFill->fillOrigin = platform::FillOrigin::Top;
  Image* cooldownRing = Layer("CooldownRing", cooldown, kRingSprite, Color{1, 1, 1, 0.9f});
  cooldownRing->fillMethod = platform::FillMethod::Radial360;
  cooldownRing->fillOrigin = platform::FillOrigin::Top;
  cooldown->gameObject()->SetActive(false);
  GameObject* pop = nullptr;
  if (levelStock) {
    Image* popImage = Layer("Pop", rt, kBubbleSprite, Color::White());
    popImage->gameObject()->AddComponent<UiPopFade>();
    pop = popImage->gameObject();
    pop->SetActive(false);
  }

  auto* toggle = o->AddComponent<platform::Toggle>();
  toggle->SetTargetGraphic(background);
  toggle->SetGraphic(selected);
  toggle->SetGroup(group);
  auto* button = o->AddComponent<UIInventoryItemToggle>();
  button->bonusType = type;
  button->loadable = type == BonusType::Bomb || type == BonusType::ColorBomb || type == BonusType::Laser;
  button->cooldownTime = BonusHudSetup::CooldownOf(type);
  button->useCooldown = !button->loadable && button->cooldownTime > 0;
  button->cooldownPanel = cooldown->gameObject();
  button->cooldownImage = cooldownFill;
  button->cooldownImage2 = cooldownRing;
  button->onNonInteractableObject = dim->gameObject();
  button->countText = count;
  button->bubble = bubble ? bubble->gameObject()->GetComponent<RectTransform>() : nullptr;
  button->bubblePopVFX = pop;
  button->showBubble = levelStock;
  button->image = icon;
  if (type == BonusType::ColorBomb) AddColorBombSprites(o, icon);
  // The permanent stock can be topped up for gold in the level.
  if (!levelStock) BuyBonusPopupSetup::AddPlus(rt, static_cast<int>(type));
  o->SetActive(true);
  return button;
}

RectTransform* BuildBonusBar(RectTransform* root, GameObject* holder, UIBonusAppearController* flyIn) {
  RectTransform* bar = Node(BonusHudSetup::BONUS_BAR, root);
  GameObject* o = bar->gameObject();
  o->SetActive(false);
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, BonusHudSetup::BOTTOM_BAR_HEIGHT});
  bar->SetAnchoredPosition({0, 0});
  UiWidgets::Picture(bar, nullptr, kBarColor, true);
  // One bonus at a time: pressing another button first gives back one that is loaded.
  auto* group = o->AddComponent<platform::ToggleGroup>();
  group->allowSwitchOff = true;
  const float step = BonusHudSetup::BUTTON_SIZE + BonusHudSetup::BUTTON_SPACING;
  const float first = -step * (static_cast<float>(BonusHudSetup::BUTTON_ORDER.size()) - 1) / 2;
  for (std::size_t i = 0; i < BonusHudSetup::BUTTON_ORDER.size(); ++i)
    flyIn->inventoryToggles.push_back(
        BuildButton(bar, BonusHudSetup::BUTTON_ORDER[i], first + step * static_cast<float>(i), group));
  ShowIn(holder, {GameState::InGame, GameState::Pause, GameState::LevelComplete}, {o});
  // The bar itself stands from the level's first frame, as the top bar does; its buttons, which
  // take the level's stocks when play starts, come then.
  RectTransform* backdrop = Node("BonusBarBackdrop", root);
  GameObject* b = backdrop->gameObject();
  b->SetActive(false);
  backdrop->SetAnchors({0, 0}, {1, 0});
  backdrop->SetPivot({0.5f, 0});
  backdrop->SetSizeDelta({0, BonusHudSetup::BOTTOM_BAR_HEIGHT});
  backdrop->SetAnchoredPosition({0, 0});
  UiWidgets::Picture(backdrop, nullptr, kBarColor, true);
  // The buttons' faces, dimmed, where the buttons will stand: the player sees the six bonuses
  // from the first frame, and the live buttons take their places when play starts.
  for (std::size_t i = 0; i < BonusHudSetup::BUTTON_ORDER.size(); ++i) {
    const BonusType type = BonusHudSetup::BUTTON_ORDER[i];
    const bool levelStock = type == BonusType::Bomb || type == BonusType::ColorBomb || type == BonusType::TimePause;
    RectTransform* face = Node("Face", backdrop);
    face->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    face->SetSizeDelta({BonusHudSetup::BUTTON_SIZE, BonusHudSetup::BUTTON_SIZE});
    face->SetAnchoredPosition({first + step * static_cast<float>(i), 0});
    UiWidgets::Picture(face, kPanelSprite, levelStock ? kLevelStockColor : kPermanentStockColor);
    RectTransform* icon = Node("Icon", face);
    icon->SetSizeDelta({BonusHudSetup::BUTTON_SIZE * kIconShare, BonusHudSetup::BUTTON_SIZE * kIconShare});
    UiWidgets::Picture(icon, BonusHudSetup::SpriteOf(type), Color::White());
    Layer("Dim", face, kPanelSprite, kDimColor);
  }
  ShowIn(holder, {GameState::Loading, GameState::LevelStarting}, {b});
  return bar;
}

RectTransform* BuildPicker(RectTransform* root, GameObject* holder) {
  RectTransform* panel = Placed(BonusHudSetup::BONUS_PICKER, root, {0.5f, 0}, {0, BonusHudSetup::BOTTOM_BAR_HEIGHT + 40},
                                {kPickerWidth, kPickerHeight}, true);
  GameObject* o = panel->gameObject();
  UiWidgets::Picture(panel, kPanelSprite, Color{0.06f, 0.07f, 0.13f, 0.92f}, true);
  RectTransform* title = Node("Title", panel);
  title->SetAnchors({0, 1}, {1, 1});
  title->SetPivot({0.5f, 1});
  title->SetAnchoredPosition({0, -16});
  title->SetSizeDelta({-40, 64});
  AddText(title, 42, platform::TextAlign::MiddleCenter)->text = "Bring bonuses";
  title->gameObject()->AddComponent<LocalazableUIText>()->key = "choose_bonuses";

  constexpr std::array<BonusType, 3> kBrought{BonusType::Bomb, BonusType::ColorBomb, BonusType::TimePause};
  const float step = BonusHudSetup::PICKER_BUTTON_SIZE + 60;
  for (std::size_t i = 0; i < kBrought.size(); ++i) {
    RectTransform* rt = Node(("Pick_" + std::string(BonusTypeName(kBrought[i]))).c_str(), panel);
    GameObject* b = rt->gameObject();
    b->SetActive(false);
    rt->SetAnchoredPosition({step * (static_cast<float>(i) - 1), -34});
    rt->SetSizeDelta({BonusHudSetup::PICKER_BUTTON_SIZE, BonusHudSetup::PICKER_BUTTON_SIZE});
    Image* background = Layer("Background", rt, kPanelSprite, kLevelStockColor);
    background->raycastTarget = true;
    RectTransform* normal = Node("Normal", rt);
    normal->Stretch();
    RectTransform* iconRect = Node("Icon", normal);
    iconRect->SetSizeDelta({BonusHudSetup::PICKER_BUTTON_SIZE * kIconShare, BonusHudSetup::PICKER_BUTTON_SIZE * kIconShare});
    Image* icon = UiWidgets::Picture(iconRect, BonusHudSetup::SpriteOf(kBrought[i]), Color::White());
    if (kBrought[i] == BonusType::ColorBomb) AddColorBombSprites(iconRect->gameObject(), icon);
    platform::Text* count = CountText(normal);
    RectTransform* locked = Node("Locked", rt);
    locked->Stretch();
    UiWidgets::Picture(locked, kPanelSprite, kDimColor);
    Layer("Lock", locked, kLockSprite, Color::White(), 40);
    Image* selected = Layer("Selected", rt, kFrameSprite, kSelectedColor);
    auto* toggle = b->AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(selected);
    auto* pick = b->AddComponent<UIInventorySelectItemForLevelToggle>();
    pick->bonusType = kBrought[i];
    pick->LockedItem = locked->gameObject();
    pick->NormalItem = normal->gameObject();
    pick->countText = count;
    b->SetActive(true);
  }
  ShowIn(holder, {GameState::Menu, GameState::LevelComplete, GameState::GameOver}, {o});
  return panel;
}

}  // namespace

float BonusHudSetup::CooldownOf(BonusType type) {
  switch (type) {
    case BonusType::Rewind: return 3;
    case BonusType::TimePause: return BonusesManager::TIME_PAUSE_DURATION + 1;  // rests while the chains stand
    case BonusType::Repaint: return 3;
    default: return 0;
  }
}

const char* BonusHudSetup::SpriteOf(BonusType type) {
  switch (type) {
    case BonusType::Bomb: return "sprites/bonus_bomb.png";
    case BonusType::ColorBomb: return "sprites/bonus_color_bomb_red.png";
    case BonusType::Rewind: return "sprites/bonus_rewind.png";
    case BonusType::Laser: return "sprites/bonus_laser.png";
    case BonusType::TimePause: return "sprites/bonus_time_pause.png";
    case BonusType::Repaint: return "sprites/bonus_repaint.png";
    case BonusType::None: break;
  }
  return "";
}

std::string BonusHudSetup::ButtonName(BonusType type) { return "Bonus_" + std::string(BonusTypeName(type)); }

void BonusHudSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  // A won bonus on its way to its button: the button's picture, flying.
  templates.Register(FLY_ICON_TEMPLATE, [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({BUTTON_SIZE * kIconShare, BUTTON_SIZE * kIconShare});
    RectTransform* picture = Node("Picture", rt);
    picture->Stretch();
    UiWidgets::Picture(picture, nullptr, Color::White());
  });
}

void BonusHudSetup::Build(platform::Canvas& canvas) {
  platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  if (!templates.Has(FLY_ICON_TEMPLATE)) RegisterTemplates(templates);
  // Portrait screens of any height keep the full 1080 units of width; the bars take what the
  // height adds to their stretch and the play field keeps the rest. A landscape window keeps
  // the full 1920 of height instead, so the bars stay as thin as on a phone.
  canvas.screenMatchMode = platform::ScreenMatchMode::Expand;
  RectTransform* root = canvas.rectTransform();
  GameObject* holder = canvas.gameObject();

  // The flights stand first, so a state change lands the bonuses in flight before the bubble
  // buttons hear it and pay out what their counts then hold.
  RectTransform* flyRect = Node(FLY_IN, root);
  flyRect->Stretch();
  auto* flyIn = flyRect->gameObject()->AddComponent<UIBonusAppearController>();
  flyIn->iconTemplate = FLY_ICON_TEMPLATE;
  flyIn->cam = platform::Camera::main();

  RectTransform* top = BuildTopBar(root, holder);
  RectTransform* clock = BuildTimePauseClock(root, holder);
  RectTransform* bar = BuildBonusBar(root, holder, flyIn);
  RectTransform* picker = BuildPicker(root, holder);
  // Drawn (and hit) in this order, all before the level's own buttons and the pause panel that
  // covers them; a flying icon passes over the bars.
  int index = 0;
  for (RectTransform* rt : {top, clock, bar, picker, flyRect}) rt->transform()->SetSiblingIndex(index++);
  // The shop lies over all of it, the level's own buttons and the pause panel included (they
  // stand before it).
  BuyBonusPopupSetup::Build(root);
}

}  // namespace quorb
