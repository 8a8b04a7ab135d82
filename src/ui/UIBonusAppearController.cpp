/*
 * Carries a won bonus from the field to its inventory button in two chained tweens: a pop-in of
 * the picture, then a flight of the whole icon. The bonus is credited in the flight's completion,
 * so finishing the tweens early still credits it. One pair of tween handles serves the newest
 * icon, which is why earlier ones are landed before a new one starts. The static queries let other
 * code ask whether bonuses are still pending.
 */
#include "ui/UIBonusAppearController.h"

#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIInventoryItemToggle.h"

namespace quorb {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

void UIBonusAppearController::Awake() {
  Instance = this;
  currRect = gameObject()->GetComponent<platform::RectTransform>();
  appearedSubscription = BonusesManager::onBonusAppearedAtPos.Subscribe(
      [this](BonusType type, Vec3 pos) { BonusesManagerOnBonusAppearedAtPos(type, pos); });
  stateSubscription = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
}

void UIBonusAppearController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

int UIBonusAppearController::currBonusesInAnimation() { return Instance ? Instance->inAnimation : 0; }

bool UIBonusAppearController::NeedDelayForBonusBubbleAnimation() {
  if (!Instance) return false;
  // A flight alone is enough to wait; otherwise a bubble button with a count above zero is.
  if (Instance->inAnimation > 0) return true;
  for (const UIInventoryItemToggle* t : Instance->inventoryToggles)
    if (t && t->showBubble && t->currCount > 0) return true;
  return false;
}

void UIBonusAppearController::LandAll() {
  // The order matters: completing the pop-in runs its callback, which starts the flight in
  // moveTween, and only then can the flight be completed and the bonus credited.
  if (scaleTween.IsActive()) scaleTween.Complete(true);
  scaleTween.Reset();
  if (moveTween.IsActive()) moveTween.Complete(true);
  moveTween.Reset();
}

void UIBonusAppearController::BonusesManagerOnBonusAppearedAtPos(BonusType bonusType, Vec3 pos) {
  UIInventoryItemToggle* toggle = nullptr;
  // The first button with this bonus type gives both the picture and the place to fly to.
  for (UIInventoryItemToggle* t : inventoryToggles)
    if (t && t->bonusType == bonusType) {
      toggle = t;
      break;
    }
  if (!toggle || iconTemplate.empty() || !currRect) return;
  GameObject* icon = GameObject::Instantiate(iconTemplate, {}, {}, transform());
  auto* iconRect = icon ? icon->GetComponent<platform::RectTransform>() : nullptr;
  platform::Image* picture = icon ? icon->GetComponentInChildren<platform::Image>(true) : nullptr;
  if (!iconRect || !picture) {
    if (icon) GameObject::Destroy(icon);
    return;
  }
  // Without a camera the icon starts from the middle of the area.
  const Vec3 v = cam ? cam->WorldToViewportPoint(pos) : Vec3{0.5f, 0.5f, 0};
  const Vec2 size = currRect->rect().size();
  iconRect->SetAnchors({0, 0}, {0, 0});
  // Anchored to the lower left corner, the icon takes viewport fractions times the area's size:
  // 0.5 across an area 1080 wide gives 540.
  iconRect->SetAnchoredPosition({v.x * size.x, v.y * size.y});
  icon->SetActive(true);
  // An earlier bonus still on its way lands now.
  LandAll();

  icon->transform()->SetLocalScale(Vec3::One());
  // Only the picture grows from zero; the icon around it stays at full scale and is what the
  // flight moves.
  picture->transform()->SetLocalScale(Vec3::Zero());
  picture->sprite = toggle->image ? toggle->image->sprite : std::string();
  picture->color = platform::Color::White();
  // The tweens may outlast the icon, so the callbacks look it up through a handle; if it is gone
  // after the pop-in, no flight starts.
  const platform::Handle<GameObject> flying(icon);
  scaleTween = platform::Tween::Scale(picture->transform(), 1.0f, POP_IN_TIME)
                   .SetEase(platform::Ease::OutBounce)
                   .OnComplete([this, flying, picture, toggle, bonusType] {
                     scaleTween.Reset();
                     GameObject* o = flying.Get();
                     if (!o) return;
                     // Raised as the flight starts and lowered once on landing, so the count
                     // returns to zero when nothing flies.
                     ++inAnimation;
                     // The target's position is read once, at take-off; the flight does not follow
                     // a button that moves later.
                     platform::Transform* target = toggle->image ? toggle->image->transform() : toggle->transform();
                     moveTween = platform::Tween::Move(o->transform(), target->position(), FLIGHT_TIME)
                                     .SetEase(platform::Ease::InQuart)
                                     .OnComplete([this, flying, picture, bonusType] {
                                       picture->color.a = 0;
                                       BonusesManager::AddItemToLevelInventory(bonusType, 1);
                                       moveTween.Reset();
                                       --inAnimation;
                                       GameObject::Destroy(flying.Get());
                                     });
                   });
}

void UIBonusAppearController::OnGameStateChanged(GameState, GameState next) {
  // Every bonus in flight is credited before the level moves on; a pause only holds them.
  if (next != GameState::Pause) LandAll();
}

}  // namespace quorb
