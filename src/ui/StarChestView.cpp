/*
 * Mirrors the star chest's count and animates stars towards the counter. Two controller events
 * drive it: a change of count goes to Show, which switches between the filling and the full look,
 * and a star setting off goes to SetOff, which claims a free picture that Update then moves until
 * Land frees it. Slot i of flights belongs to slot i of stars throughout. The flights are only
 * pictures; landing one does not change the count.
 */
#include "ui/StarChestView.h"

#include <algorithm>
#include <string>

#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "rewards/StarChestController.h"

namespace quorb {

namespace {

using platform::Ease;
using platform::Vec2;

// Where the stars of a win appear round the chest, one after another (canvas units from the
// counter's centre), so a row of them reads as a shower rather than a queue.
constexpr std::array<Vec2, 8> kStarts{{{-170, 150}, {160, 190}, {-60, 230}, {190, 60},
                                       {-200, 40}, {80, 250}, {-130, 210}, {130, 120}}};

}  // namespace

void StarChestView::Awake() {
  // Subscribed in Awake, so unlike the events in OnEnable it outlasts a disabling. The controller
  // is looked up at each press, and a press without one does nothing.
  if (platform::Button* b = button.Get())
    clicked = b->onClick.Subscribe([] {
      if (StarChestController* chest = StarChestController::Instance) chest->OpenStarsChest();
    });
}

void StarChestView::OnEnable() {
  countChanged = StarChestController::onStarsCountChanged.Subscribe([this](int value) { Show(value); });
  starSetOff = StarChestController::onStarSetOff.Subscribe([this](float seconds) { SetOff(seconds); });
  // Marks the next value as a first showing, so reopening the screen with more stars than before
  // doesn't make the counter jump.
  shownValue = -1;
  Show(StarChestController::Instance ? StarChestController::Instance->lastValue() : 0);
  if (StarChestController* chest = StarChestController::Instance) chest->SetCounterShown(true);
}

void StarChestView::OnDisable() {
  if (StarChestController* chest = StarChestController::Instance) chest->SetCounterShown(false);
  countChanged.Unsubscribe();
  starSetOff.Unsubscribe();
  // Flights are ended here so that their pictures are hidden and free when the view is shown
  // again.
  for (int i = 0; i < MAX_FLYING_STARS; ++i) Land(i);
  punch.Complete(false);
}

void StarChestView::Show(int value) {
  const bool full = value >= StarChestController::STARS_TO_OPEN;
  if (platform::Text* t = counterText.Get()) {
    t->text = std::to_string(value) + " / " + std::to_string(StarChestController::STARS_TO_OPEN);
    // A star landing makes the counter jump.
    if (shownValue >= 0 && value > shownValue) {
      // Ends the running punch and restores full size first, so stars landing in quick succession
      // don't build on an already enlarged scale.
      punch.Complete(false);
      t->transform()->SetLocalScale(platform::Vec3::One());
      punch = platform::Tween::PunchScale(t->transform(), platform::Vec3::One() * 0.3f, 0.75f, 10, 1);
    }
  }
  shownValue = value;
  if (platform::Button* b = button.Get()) b->SetInteractable(full);
  if (platform::GameObject* o = starsPanel.Get()) o->SetActive(!full);
  if (platform::GameObject* o = buttonTitle.Get()) o->SetActive(full);
  if (ChestIconBounce* bounce = chestIcon.Get()) bounce->bouncing = full;
}

// Uses the first free picture; when none is free, the star simply goes unshown.
void StarChestView::SetOff(float seconds) {
  platform::RectTransform* target = targetPos.Get();
  if (!target) return;
  for (int i = 0; i < MAX_FLYING_STARS; ++i) {
    platform::RectTransform* star = stars[static_cast<std::size_t>(i)].Get();
    Flight& f = flights[static_cast<std::size_t>(i)];
    if (!star || f.elapsed >= 0) continue;
    // Starting places repeat after eight, so the ninth star sets out from the same offset as the
    // first.
    f.from = target->anchoredPosition() + kStarts[static_cast<std::size_t>(launched++) % kStarts.size()];
    f.duration = seconds;
    f.elapsed = 0;
    star->SetAnchoredPosition(f.from);
    star->transform()->SetLocalScale(platform::Vec3::Zero());
    star->gameObject()->SetActive(true);
    return;
  }
}

void StarChestView::Land(int i) {
  flights[static_cast<std::size_t>(i)].elapsed = -1;
  if (platform::RectTransform* star = stars[static_cast<std::size_t>(i)].Get()) star->gameObject()->SetActive(false);
}

int StarChestView::flyingStars() const {
  return static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const Flight& f) { return f.elapsed >= 0; }));
}

void StarChestView::Update() {
  const StarChestController* chest = StarChestController::Instance;
  // Stars booked all at once (the app lost its focus) have nowhere left to fly.
  const bool anyOnTheirWay = chest && chest->starsInFlight() + chest->pendingStars() > 0;
  platform::RectTransform* target = targetPos.Get();
  const float dt = platform::Time::deltaTime();
  for (int i = 0; i < MAX_FLYING_STARS; ++i) {
    Flight& f = flights[static_cast<std::size_t>(i)];
    if (f.elapsed < 0) continue;
    platform::RectTransform* star = stars[static_cast<std::size_t>(i)].Get();
    f.elapsed += dt;
    // This check comes before the division below, so a duration of 0 lands the star at once and
    // the ratio stays under 1.
    if (!star || !target || !anyOnTheirWay || f.elapsed >= f.duration) {
      Land(i);
      continue;
    }
    const float grow = std::min(1.0f, f.elapsed / STAR_GROW);
    star->transform()->SetLocalScale(platform::Vec3::One() * platform::Tween::EasedValue(0, 1, grow, Ease::OutElastic));
    // InQuad squares the ratio, so the star speeds up: halfway through its time it has covered a
    // quarter of the way. The target is read afresh each frame, so the star still arrives if the
    // target moves.
    const float k = platform::Tween::EasedValue(0, 1, f.elapsed / f.duration, Ease::InQuad);
    const Vec2 to = target->anchoredPosition();
    star->SetAnchoredPosition({f.from.x + (to.x - f.from.x) * k, f.from.y + (to.y - f.from.y) * k});
  }
}

}  // namespace quorb
