#include "tools/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "bonuses/BonusesManager.h"
#include "bonuses/BonusesSetup.h"
#include "bonuses/LaserBonusProjectile.h"
#include "bonuses/special/PotionBall.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Key.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "shooter/ActionShoot.h"
#include "core/ports/LevelInPlay.h"
#include "platform/events/Port.h"
#include "shooter/Player.h"
#include "shooter/ShooterSetup.h"
#include "shooter/UIShootButton.h"
#include "ui/UIBonusAppearController.h"
#include "ui/OutOfTimePopUpController.h"
#include "ui/UIInventoryItemToggle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace quorb {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

bool AutoPlayer::enabledForRun = false;

namespace {
constexpr float kPressLead = 40;      // pixels: the press starts above the target, then drags onto it
constexpr float kSweepLength = 60;    // world units
constexpr float kLowestAim = 0.12f;   // of the screen height: stay clear of the strip that disarms
constexpr float kBonusBallBonus = 1.5f;  // a shot that takes a glowing ball is worth this much more
constexpr float kSpecialBallBonus = 1.0f;  // and one that sets off a special ball
// Gum spreads and a flask stays until it bursts: going for them is worth more still.
constexpr float kStayingSpecialBonus = 2.5f;

bool MustGo(SpecialBallType kind) { return kind == SpecialBallType::BubbleGum || kind == SpecialBallType::Potion; }

// What a match of `color` next to special ball `b` is worth: a flask only fills with its own
// colour, and cracks from any once full.
float SpecialBonus(const Ball* b, BallColor color) {
  switch (b->ballConfig().specialBallType) {
    case SpecialBallType::BubbleGum:
      return kStayingSpecialBonus;
    case SpecialBallType::Potion: {
      const auto* potion = dynamic_cast<const PotionBall*>(b->specialBallLink);
      if (!potion) return 0;
      return potion->canBeDestroyedByHit() || potion->colorForCheck() == color ? kStayingSpecialBonus : 0.0f;
    }
    default:
      return kSpecialBallBonus;
  }
}
}  // namespace

void AutoPlayer::Update() {
  lastTop = nullptr;
  lastStruck = nullptr;
  platform::UiSystem* ui = platform::UiSystem::Current();
  ActionShoot* shooter = ActionShoot::instance;
  if (!ui || !shooter) return;
  const float now = platform::Time::time();
  if (step == Step::Idle && AnswerOffer(*ui)) return;
  switch (step) {
    case Step::Idle: {
      if (GameManager::currGameState() != GameState::InGame || now < nextShotTime) return;
      const BonusType loaded = BonusesManager::loadedBonusType();
      if (loaded == BonusType::None && BonusToUse(target)) {
        ui->InjectPointer(platform::PointerKind::Down, target);
        step = Step::ButtonPressed;
        return;
      }
      Choice current;
      if (loaded != BonusType::None) {
        current = BestForBonus(loaded);
      } else {
        CollectCandidates();
        current = Best(shooter->ballConfig().ballColor);
        const Choice next = Best(shooter->nextBallConfig().ballColor);
        if (next.score >= 2 && next.score > current.score + 0.5f &&
            shooter->nextBallConfig().ballType == BallType::Common) {
          // Space swaps the balls in the next frame's input phase, before the press below lands.
          PressSwapKey(true);
          current = next;
        }
      }
      if (current.score < 0 || !ScreenPoint(current.aim, target)) {
        nextShotTime = now + shotPause;
        return;
      }
      ui->InjectPointer(platform::PointerKind::Down, {target.x, target.y + kPressLead});
      step = Step::Pressed;
      return;
    }
    case Step::ButtonPressed:
      ui->InjectPointer(platform::PointerKind::Up, target);
      step = Step::Idle;
      nextShotTime = now + shotPause;
      return;
    case Step::Pressed:
      if (swapKeyDown) PressSwapKey(false);
      ui->InjectPointer(platform::PointerKind::Move, target);
      step = Step::Dragged;
      return;
    case Step::Dragged:
      ui->InjectPointer(platform::PointerKind::Up, target);
      ++released;
      step = Step::Idle;
      nextShotTime = now + shotPause;
      return;
  }
}

// The out-of-time offer: the second chance when the gold reaches its price, else giving up,
// pressed as a person would.
bool AutoPlayer::AnswerOffer(platform::UiSystem& ui) {
  const OutOfTimePopUpController* offer = OutOfTimePopUpController::Instance;
  const GameObject* panel = offer ? offer->mainPanel.Get() : nullptr;
  if (!panel || !panel->activeInHierarchy()) return false;
  const platform::Button* button = offer->CanAfford() ? offer->rewindButton.Get() : offer->giveUpButton.Get();
  if (!button || !button->gameObject()->activeInHierarchy()) return false;
  const platform::UiRect r = button->gameObject()->GetComponent<platform::RectTransform>()->WindowRect();
  target = {r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
  ui.InjectPointer(platform::PointerKind::Down, target);
  step = Step::ButtonPressed;
  return true;
}

// The bot swaps as a person at a keyboard does, so that a recording of its run holds every
// swap as an input. Without an input system (nothing would read the key) it swaps directly.
void AutoPlayer::PressSwapKey(bool down) {
  swapKeyDown = down;
  if (platform::InputSystem* input = platform::InputSystem::Current()) {
    input->QueueControl({platform::InputDevice::Keyboard, static_cast<std::uint16_t>(platform::Key::Space)},
                        {down ? 1.0f : 0.0f, 0});
  } else if (down && ActionShoot::instance) {
    ActionShoot::instance->SwitchBalls();
  }
}

void AutoPlayer::CollectCandidates() {
  candidates.clear();
  const GameManager* gm = GameManager::Instance;
  if (!gm) return;
  for (const auto& track : gm->tracks()) {
    for (const Ball* ball : track->ballsDictionaries) {
      if (ball->position() <= 0) continue;  // not on the track yet
      const Vec3 p = ball->transform()->position();
      const Vec3 aim{p.x, p.y, 0};
      const Ball* struck = Struck(aim);
      if (!struck) continue;
      // A shot at a special ball lands on one side of it or the other: worth it only for the
      // kinds that must go (a gum ball, a flask).
      const BallConfig& struckConfig = struck->ballConfig();
      if (struckConfig.ballType != BallType::Common &&
          !(struckConfig.ballType == BallType::Special && MustGo(struckConfig.specialBallType)))
        continue;
      candidates.push_back({aim, struck});
    }
  }
}

// The best aim for a ball of `color` among the candidates, scored by what the shot would strike
// first.
AutoPlayer::Choice AutoPlayer::Best(BallColor color) const {
  Choice best;
  for (const Candidate& c : candidates) {
    const float score = Score(c.struck, color);
    if (score > best.score) best = Choice{c.aim, score};
  }
  return best;
}

const Ball* AutoPlayer::Struck(Vec3 aim) const {
  Vec3 origin, direction;
  if (!FiringRay(aim, origin, direction)) return nullptr;
  Vec2 screen;
  if (!ScreenPoint(aim, screen)) return nullptr;
  platform::RaycastHit hit;
  if (!platform::Physics::SphereCast(origin, ShooterSetup::PROJECTILE_RADIUS, direction, hit, kSweepLength))
    return nullptr;
  if (hit.collider != lastStruck) {
    lastStruck = hit.collider;
    lastStruckBall = hit.collider->gameObject()->GetComponent<Ball>();
  }
  return lastStruckBall;
}

// The length of the run of the colour the shot joins (a match from 2 on), plus its progress
// so that, among equals, the ball nearest the end goes first; a run holding a glowing ball
// frees a bonus, and a match next to a special ball sets it off (a gum ball or a flask must go
// before the level can end). A shot at a special ball lands beside it and joins the run of the
// plain ball on its other side.
float AutoPlayer::Score(const Ball* struck, BallColor color) const {
  const GameManager* gm = GameManager::Instance;
  const Track* track = gm ? gm->TrackOf(struck) : nullptr;
  if (!track) return -1;
  const auto& chain = track->ballsDictionaries;
  const auto it = std::find(chain.begin(), chain.end(), struck);
  if (it == chain.end()) return -1;
  const float progress = track->splineLength > 0 ? static_cast<float>(struck->position()) / track->splineLength : 0;
  // A special ball is never one of a run, whatever its colour.
  auto ofColor = [color](const Ball* b) {
    return b->ballConfig().ballType != BallType::Special && b->ballConfig().ballColor == color;
  };
  auto special = [](const Ball* b) { return b->ballConfig().ballType == BallType::Special; };
  auto from = it;
  if (special(struck)) {
    // Beside a special ball: the plain ball of the colour on either side, if there is one.
    if (it + 1 != chain.end() && ofColor(*(it + 1))) from = it + 1;
    else if (it != chain.begin() && ofColor(*(it - 1))) from = it - 1;
    else return 1 + progress * 0.5f + SpecialBonus(struck, color) * 0.5f;
  }
  if (!ofColor(*from)) return progress * 0.5f;
  int run = 1;
  bool glowing = (*from)->isBonusBall();
  auto a = from;
  for (; a != chain.begin() && ofColor(*(a - 1)); --a, ++run) glowing = glowing || (*(a - 1))->isBonusBall();
  auto b = from + 1;
  for (; b != chain.end() && ofColor(*b); ++b, ++run) glowing = glowing || (*b)->isBonusBall();
  float score = static_cast<float>(run) + progress * 0.5f + (glowing && run >= 2 ? kBonusBallBonus : 0.0f);
  if (run >= 2) {
    float bonus = special(struck) ? SpecialBonus(struck, color) : 0.0f;
    if (a != chain.begin() && special(*(a - 1))) bonus = std::max(bonus, SpecialBonus(*(a - 1), color));
    if (b != chain.end() && special(*b)) bonus = std::max(bonus, SpecialBonus(*b, color));
    score += bonus;
  }
  return score;
}

// [SECTION] Bonuses

bool AutoPlayer::Blastable(const Ball& b) {
  const BallType type = b.ballConfig().ballType;
  return type == BallType::Common || type == BallType::Special;
}

// A special ball in reach counts too: a blast or a beam sets it off (pops a gum ball, fills or
// bursts a flask).
int AutoPlayer::PlainBallsNear(Vec3 at, float radius) {
  int n = 0;
  for (const auto& track : GameManager::Instance->tracks())
    for (const Ball* b : track->ballsDictionaries)
      n += b->position() > 0 && Blastable(*b) && (b->transform()->position() - at).SqrMagnitude() <= radius * radius;
  return n;
}

int AutoPlayer::PlainBallsInBeam(Vec3 origin, Vec3 direction, float radius) {
  const platform::Ray ray{origin, direction};
  int n = 0;
  for (const auto& track : GameManager::Instance->tracks())
    for (const Ball* b : track->ballsDictionaries)
      n += b->position() > 0 && Blastable(*b) && LaserBonusProjectile::InBeam(ray, b->transform()->position(), radius);
  return n;
}

AutoPlayer::Choice AutoPlayer::BestForBonus(BonusType loaded) const {
  Choice best;
  const GameManager* gm = GameManager::Instance;
  if (!gm) return best;
  for (const auto& track : gm->tracks()) {
    for (const Ball* ball : track->ballsDictionaries) {
      if (ball->position() <= 0) continue;
      const Vec3 p = ball->transform()->position();
      const Vec3 aim{p.x, p.y, 0};
      float score = -1;
      if (loaded == BonusType::Laser) {
        Vec3 origin, direction;
        Vec2 screen;
        if (FiringRay(aim, origin, direction) && ScreenPoint(aim, screen))
          score = static_cast<float>(PlainBallsInBeam(origin, direction, BonusesSetup::LASER_RADIUS));
      } else if (const Ball* struck = Struck(aim)) {
        const float radius = loaded == BonusType::Bomb ? BonusesSetup::BOMB_RADIUS : BonusesSetup::COLOR_BOMB_RADIUS;
        score = static_cast<float>(PlainBallsNear(struck->transform()->position(), radius));
      }
      if (score > best.score) best = Choice{aim, score};
    }
  }
  return best;
}

bool AutoPlayer::ButtonOf(BonusType type, Vec2& at) const {
  const UIBonusAppearController* hud = UIBonusAppearController::Instance;
  if (!hud) return false;
  for (const UIInventoryItemToggle* button : hud->inventoryToggles) {
    if (!button || button->bonusType != type) continue;
    if (!button->gameObject()->activeInHierarchy() || button->currCount <= 0 || !button->toggle() ||
        !button->toggle()->IsInteractable())
      return false;
    const platform::UiRect r = button->gameObject()->GetComponent<platform::RectTransform>()->WindowRect();
    at = {r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
    return true;
  }
  return false;
}

bool AutoPlayer::BonusToUse(Vec2& button) const {
  const GameManager* gm = GameManager::Instance;
  if (!gm) return false;
  float nearest = 0;  // how far along its track the most advanced head is
  int plain = 0;
  for (const auto& track : gm->tracks()) {
    if (!track->ballsDictionaries.empty() && track->splineLength > 0)
      nearest = std::max(nearest, static_cast<float>(track->ballsDictionaries.front()->position()) / track->splineLength);
    for (const Ball* b : track->ballsDictionaries) plain += b->ballConfig().ballType == BallType::Common;
  }
  if (nearest >= dangerShare) {
    if (ButtonOf(BonusType::Rewind, button)) return true;
    if (gm->bonusTimeScale >= 1 && ButtonOf(BonusType::TimePause, button)) return true;
  }
  if (ButtonOf(BonusType::Bomb, button) && BestForBonus(BonusType::Bomb).score >= static_cast<float>(blastWorthIt))
    return true;
  if (ButtonOf(BonusType::ColorBomb, button) &&
      BestForBonus(BonusType::ColorBomb).score >= static_cast<float>(blastWorthIt))
    return true;
  if (ButtonOf(BonusType::Laser, button) && BestForBonus(BonusType::Laser).score >= static_cast<float>(beamWorthIt))
    return true;
  return plain >= repaintWorthIt && ButtonOf(BonusType::Repaint, button);
}

bool AutoPlayer::FiringRay(Vec3 aim, Vec3& origin, Vec3& direction) const {
  const Player* player = Player::Instance;
  const ActionShoot* shooter = ActionShoot::instance;
  if (!player || !player->PlayerGun() || !shooter || !shooter->BulletPositionLeft) return false;
  const Vec3 gun = player->PlayerGun()->transform()->position();
  const float muzzle = shooter->BulletPositionLeft->localPosition().Magnitude();
  switch (platform::Port<LevelInPlay>::Get().CurrentGameMode()) {
    case GameMode::NewOrder:
      origin = Vec3{platform::Mathf::Clamp(aim.x, -UIShootButton::GUN_X_LIMIT, UIShootButton::GUN_X_LIMIT), gun.y, gun.z} +
               Vec3{0, muzzle, 0};
      direction = Vec3::Up();
      return true;
    case GameMode::Classic: {
      const Vec3 d = Vec3{aim.x - gun.x, aim.y - gun.y, 0};
      if (d.SqrMagnitude() < 1e-6f) return false;
      direction = d.Normalized();
      origin = gun + direction * muzzle;
      return true;
    }
    default:
      return false;
  }
}

bool AutoPlayer::ScreenPoint(Vec3 world, Vec2& out) const {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return false;
  const Vec3 s = camera->WorldToScreenPoint(world);
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  // Rejects points behind the camera or off screen. The upper bound leaves room for the press
  // above the target: at height 1000, y may run from about 120 to 960.
  if (s.z <= 0 || s.x < 0 || s.x > w || s.y < kLowestAim * h || s.y + kPressLead > h) return false;
  // Written before the surface checks, so `out` may have changed even when the result is false.
  out = {s.x, s.y};
  // A person's finger on a button (pause, next ball) presses the button, not the field.
  return OnShootSurface(out) && OnShootSurface({out.x, out.y + kPressLead});
}

bool AutoPlayer::OnShootSurface(Vec2 screen) const {
  const platform::UiSystem* ui = platform::UiSystem::Current();
  const GameObject* top = ui ? ui->Raycast(screen) : nullptr;
  if (!top) return false;
  if (top != lastTop) {
    lastTop = top;
    lastTopShoots = top->GetComponent<UIShootButton>() != nullptr;
  }
  return lastTopShoots;
}

}  // namespace quorb
