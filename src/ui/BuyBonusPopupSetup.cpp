/*
 * Builds the in-level shop's objects in code and wires them to a BuyBonusIngameController. AddPlus
 * gives a bonus button a small corner button that carries the bonus's type, while Build makes the
 * shaded popup with its box, texts and buttons and stores the ones that change or take presses in
 * the controller's handles. The controller's object stays inactive until that wiring is complete.
 */
#include "ui/BuyBonusPopupSetup.h"

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BuyBonusIngameController.h"
#include "ui/MoneyUiHolderSimple.h"
#include "ui/UIBuyBonusButton.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

namespace {
constexpr const char* kPanelSprite = "sprites/panel.png";
const Color kShade{0.02f, 0.03f, 0.06f, 0.8f};
const Color kBoxColor{0.08f, 0.10f, 0.18f, 0.97f};
const Color kPlusColor{0.22f, 0.62f, 0.42f, 1};
const Color kRefused{1, 0.4f, 0.35f, 1};
}  // namespace

void BuyBonusPopupSetup::AddPlus(RectTransform* bonusButton, int bonusType) {
  GameObject* plus = UiWidgets::Button(PLUS_BUTTON, bonusButton, {PLUS_SIZE, PLUS_SIZE}, kPlusColor, "", "+", 52);
  auto* rt = plus->GetComponent<RectTransform>();
  // The anchor is the parent's upper left corner and the pivot is the plus's own centre, so with a
  // size of 64 and an offset of 8 it reaches 24 units outside the corner and 40 units inside, on
  // both axes.
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({8, -8});
  plus->AddComponent<UIBuyBonusButton>()->bonusType = static_cast<BonusType>(bonusType);
}

void BuyBonusPopupSetup::Build(RectTransform* root) {
  RectTransform* holder = RectTransform::Create("BuyBonusShop", root);
  holder->gameObject()->SetActive(false);  // the shop takes its parts when it starts
  holder->Stretch();
  auto* shop = holder->gameObject()->AddComponent<BuyBonusIngameController>();
  shop->bonusSettings = BuyBonusIngameController::DefaultSettings();
  RectTransform* popup = UiWidgets::Panel(POPUP, holder, kShade);
  shop->popupPanel = popup->gameObject();
  RectTransform* box = RectTransform::Create("Box", popup);
  // With centred rects the box spans from 530 above the popup's centre to 590 below it, which
  // holds the name (top at 460) and the close button (bottom at -525). Those are children of the
  // popup, so moving the box does not move them.
  box->SetSizeDelta({860, 1120});
  box->SetAnchoredPosition({0, -30});
  UiSkin::StyleCard(*box->gameObject()->AddComponent<platform::Image>());

  platform::Text* name = UiWidgets::Caption("Name", popup, {800, 120}, {0, 400}, "bonus_rewind_name", "Rewind", 80);
  name->color = Color{1.0f, 0.86f, 0.45f, 1};
  // The shop sets a new key here each time it shows a pack, so the Rewind wording is only what the
  // label is built with.
  shop->nameText = name->gameObject()->GetComponent<LocalazableUIText>();
  RectTransform* icon = RectTransform::Create("Icon", popup);
  icon->SetSizeDelta({220, 220});
  icon->SetAnchoredPosition({0, 210});
  auto* picture = icon->gameObject()->AddComponent<platform::Image>();
  picture->raycastTarget = false;
  shop->spriteImage = picture;
  shop->countText = UiWidgets::Caption("ShopCount", popup, {300, 90}, {180, 130}, "", "x3", 64);
  platform::Text* what = UiWidgets::Caption("Description", popup, {760, 170}, {0, 0}, "bonus_rewind_desc", "", 44);
  what->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  shop->descriptionText = what->gameObject()->GetComponent<LocalazableUIText>();

  // Right-aligned against the left-aligned amount: the caption ends at x 20 and the number starts
  // at 40, so the pair keeps its gap however many digits the gold has.
  UiWidgets::Caption("GoldCaption", popup, {300, 70}, {-130, -130}, "gold", "Gold", 46)->alignment =
      platform::TextAlign::MiddleRight;
  platform::Text* gold = UiWidgets::Caption("GoldAmount", popup, {300, 80}, {190, -130}, "", "0", 56);
  gold->color = UiSkin::GOLD;
  gold->alignment = platform::TextAlign::MiddleLeft;
  gold->gameObject()->AddComponent<MoneyUiHolderSimple>()->_text = gold;

  GameObject* buy = UiWidgets::Button(BUY_BUTTON, popup, {600, 160}, UiSkin::PRIMARY, "buy", "Buy", 60);
  auto* buyRect = buy->GetComponent<RectTransform>();
  buyRect->SetAnchoredPosition({0, -270});
  // Raises the lower edge of the button's present children by 50 units to leave a strip for the
  // price. It has to run before ShopCost is added, or the price would be shifted too.
  for (platform::Transform* child : buyRect->transform()->Children())
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->SetOffsetMin({0, 50});
  shop->costText = UiWidgets::Caption("ShopCost", buyRect, {560, 60}, {0, -45}, "", "150", 46);
  shop->buttonBuy = buy->GetComponent<platform::Button>();
  platform::Text* refused =
      UiWidgets::Caption(NOT_ENOUGH_GOLD, popup, {800, 70}, {0, -385}, "not_enough_gold", "Not enough gold!", 44);
  refused->color = kRefused;
  shop->notEnoughGold = refused->gameObject();
  GameObject* close = UiWidgets::Button(CLOSE_BUTTON, popup, {480, 110}, UiSkin::PLAIN, "close", "Close", 50);
  close->GetComponent<RectTransform>()->SetAnchoredPosition({0, -470});
  shop->buttonClose = close->GetComponent<platform::Button>();
  // Comes last because starting the controller hooks the clicks of the buttons stored above and
  // hides the popup.
  holder->gameObject()->SetActive(true);
}

}  // namespace quorb
