/*
 * Keeps the ball in hand and the next ball, fires the first and moves the second up. New tracks
 * arrive through ComputersChange, which restarts the colour bag and the shot count; after that
 * each shot takes a projectile from the pool, gives it one projector per track and rotates the
 * balls. Setting either ball also redraws its preview, and setting the ball in hand renews the aim
 * line. Previews, lines, projectors and projectiles all come from PoolManager, so their state is
 * set anew on every use.
 */
#include "shooter/ActionShoot.h"

#include <algorithm>

#include "core/BallColoredComponentsManager.h"
#include "core/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackProjector.h"
#include "pool/PoolManager.h"
#include "core/ports/LevelInPlay.h"
#include "platform/events/Port.h"
#include "shooter/PyrelProjectileScript.h"

namespace quorb {

using platform::GameObject;
using platform::Vec3;

ActionShoot* ActionShoot::instance = nullptr;
bool ActionShoot::Aiming = false;
int ActionShoot::ShootCount = 0;
platform::Event<ActionShoot> ActionShoot::onShooted{"onShooted"};

namespace {
constexpr float kDropDistance = 25;  // world units from the player beyond which a shot is forgotten
constexpr int kLevelSkippingIntro = 4;
}  // namespace

// [SECTION] Call-backs

void ActionShoot::Awake() {
  computersSubscription = GameManager::computersChange.Subscribe(
      [this](std::span<platform::TrackSpline* const> tracks) { ComputersChange(tracks); });
  if (!childProjectorTemplate.Template.empty())
    Pool::PoolManager::AddPoolEntry(childProjectorTemplate.Template, childProjectorTemplate.Count);
  if (!BonusAppearingVFX.Template.empty())
    Pool::PoolManager::AddPoolEntry(BonusAppearingVFX.Template, BonusAppearingVFX.Count);
  // The first instance keeps the role; a later one marks itself and goes.
  if (instance) {
    duplicate = true;
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
}

void ActionShoot::OnDestroy() {
  // A duplicate being destroyed must not clear the live instance or its aiming state.
  if (instance != this) return;
  instance = nullptr;
  Aiming = false;
}

void ActionShoot::Update() {
  const Vec3 player = playerTransform ? playerTransform->position() : transform()->position();
  // Pointers are dropped here, the objects are not: an inactive projectile may be back in the pool
  // and must not be followed any longer. One beyond 25 units is merely no longer tracked.
  std::erase_if(currProjectiles, [player](PyrelProjectileScript* p) {
    return !p->gameObject()->activeInHierarchy() || Vec3::Distance(p->transform()->position(), player) > kDropDistance;
  });
}

// [SECTION] Ball records

void ActionShoot::SetBallConfig(const BallConfig& config) {
  _ballConfig = config;
  UpdateBallsPreshow(false);
  ShowActionLine();
}

void ActionShoot::SetNextBallConfig(const BallConfig& config) {
  _nextBallConfig = config;
  UpdateBallsPreshow(true);
}

// The static empty list lets a reference be returned even without a game manager; the rotation
// then sees no colours and leaves the balls as they are.
const std::vector<BallColor>& ActionShoot::ColorSource() const {
  static const std::vector<BallColor> kNone;
  return GameManager::Instance ? GameManager::Instance->ShooterColors() : kNone;
}

void ActionShoot::RotateBallsAndUpdateNextBallColor() {
  const std::vector<BallColor>& source = ColorSource();
  if (source.empty()) return;
  // Colours are drawn from a bag without replacement, so every entry of the source comes out once
  // before the bag is filled again.
  if (nextBallsColors.empty()) nextBallsColors.assign(source.begin(), source.end());
  // The bag's last colour comes out only when it is the last one left.
  const int size = static_cast<int>(nextBallsColors.size());
  // The upper bound is exclusive. With three colours left k is 0 or 1, with two it is 0, and with
  // one the draw is skipped.
  const int k = size > 1 ? platform::Random::Range(0, size - 1) : 0;
  const BallColor drawn = nextBallsColors[static_cast<size_t>(k)];
  nextBallsColors.erase(std::find(nextBallsColors.begin(), nextBallsColors.end(), drawn));
  // After a colour bomb the hand gets a common ball of the bomb's colour and the next ball stays.
  // The colour just drawn has still left the bag.
  if (shootedColorized) {
    SetBallConfig(BallConfig{BallType::Common, _ballConfig.ballColor});
    return;
  }
  // The next ball must move up before its record is overwritten.
  SetBallConfig(_nextBallConfig);
  SetNextBallConfig(BallConfig{BallType::Common, drawn});
}

void ActionShoot::CheckColorsByList(std::span<const BallColor> list) {
  if (list.empty()) return;
  const auto wanted = [&list](BallColor c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  const auto draw = [&list] {
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
  };
  // The next ball is put right first because it may move into the hand below. With red in hand,
  // blue next and only green wanted, next turns green, green moves up, and another green is drawn.
  // Bonus balls are never replaced for their colour.
  if (_nextBallConfig.ballType == BallType::Common && !wanted(_nextBallConfig.ballColor))
    SetNextBallConfig(BallConfig{BallType::Common, draw()});
  if (_ballConfig.ballType == BallType::Common && !wanted(_ballConfig.ballColor)) {
    SetBallConfig(_nextBallConfig);
    SetNextBallConfig(BallConfig{BallType::Common, draw()});
  }
}

void ActionShoot::SwitchBalls() {
  // A bonus in either place blocks the swap.
  if (_ballConfig.ballType != BallType::Common || _nextBallConfig.ballType != BallType::Common) return;
  const BallConfig current = _ballConfig;
  SetBallConfig(_nextBallConfig);
  SetNextBallConfig(current);
}

// Replaces the ball in hand, preview and aim line included, and leaves the next ball alone.
void ActionShoot::SetProjectileConfig(const BallConfig& config) {
  ClearChilds(ballsPositionLeft);
  SetBallConfig(config);
}

void ActionShoot::ComputersChange(std::span<platform::TrackSpline* const> tracks) {
  currComputers.assign(tracks.begin(), tracks.end());
  // The old bag may hold colours the new tracks do not use; emptying it makes the next rotation
  // refill it from the current source.
  nextBallsColors.clear();
  // A normal rotation draws only the next ball, so it takes two for both places to hold newly
  // drawn colours.
  RotateBallsAndUpdateNextBallColor();
  RotateBallsAndUpdateNextBallColor();
  shootedColorized = false;
  ShootCount = 0;
}

// [SECTION] Shooting

void ActionShoot::Shoot() {
  if (GameManager::currGameState() == GameState::InGame) {
    // Counts the attempt, even if the pool then yields no projectile.
    ++ShootCount;
    platform::Transform* spawn = BulletPositionLeft ? BulletPositionLeft : transform();
    // Looked up before the rotation below changes _ballConfig, so it describes the ball being
    // fired.
    const BallColoredComponents& row = BallColoredComponentsManager::GetBallComponentsByConfig(_ballConfig);
    GameObject* o = Pool::PoolManager::GetObjectForType(row.projectileTemplate.Template, false, spawn->position(),
                                                        spawn->rotation());
    auto* projectile = o ? o->GetComponent<PyrelProjectileScript>() : nullptr;
    if (projectile) {
      // Set before the rotation, which reads it to decide what follows this shot. The next fired
      // ball sets it afresh.
      shootedColorized = _ballConfig.ballType == BallType::Bonus && _ballConfig.bonusType == BonusType::ColorBomb;
      projectorScratch.clear();
      // One projector for each track, so the projectile can be measured against all of them. A
      // track whose projector cannot be had is left out and the shot still goes ahead.
      for (platform::TrackSpline* track : currComputers) {
        GameObject* p = Pool::PoolManager::GetObjectForType(childProjectorTemplate.Template, false,
                                                            transform()->position(), {});
        auto* projector = p ? p->GetComponent<platform::TrackProjector>() : nullptr;
        if (!projector) continue;
        projector->SetTrack(track);
        projectorScratch.push_back(projector);
      }
      projectile->SetProjectileSettings(_ballConfig, row.ballVisualTemplate.Template, projectorScratch, spawn);
      currProjectiles.push_back(projectile);
      if (auto* body = o->GetComponent<platform::Rigidbody>()) {
        // A pooled body may still carry the motion of its last flight, which would add to the new
        // push.
        body->SetVelocity(Vec3::Zero());
        body->SetAngularVelocity(Vec3::Zero());
        body->AddForce(o->transform()->forward() * Speed);
      }
    }
    RotateBallsAndUpdateNextBallColor();
  }
  // During the intro of levels 1 to 3 a shot raises no event; from level 4 on it does. The event
  // is also raised in other states where no ball was fired, so listeners cannot take it as proof
  // of a projectile.
  if (GameManager::currGameState() == GameState::LevelStarting && platform::Port<LevelInPlay>::Get().CurrentLevelNumber() < kLevelSkippingIntro)
    return;
  onShooted.Raise();
}

// [SECTION] Previews and the aim line

void ActionShoot::UpdateBallsPreshow(bool nextBall) {
  platform::Transform* anchor = nextBall ? ballsPositionNext : ballsPositionLeft;
  if (!anchor) return;
  // Clears the old preview first, or the balls would pile up on the anchor.
  ClearChilds(anchor);
  const BallConfig& config = nextBall ? _nextBallConfig : _ballConfig;
  const BallColoredComponents& row = BallColoredComponentsManager::GetBallComponentsByConfig(config);
  if (config.ballType == BallType::Bonus && !BonusAppearingVFX.Template.empty())
    Pool::PoolManager::GetObjectForType(BonusAppearingVFX.Template, false, anchor->position(), {});
  InstantiateBall(row.ballVisualTemplate.Template, anchor);
}

void ActionShoot::ShowActionLine() {
  // The previous line goes back to the pool before its handle is overwritten; otherwise it would
  // stay in the scene with nothing left to return it.
  if (_instantiatedHandActionLine.Get()) HideActionLine();
  if (!LaserPositionLeft) return;
  const BallColoredComponents& row = BallColoredComponentsManager::GetBallComponentsByConfig(_ballConfig);
  LaserPositionLeft->gameObject()->SetActive(true);
  GameObject* line = Pool::PoolManager::GetObjectForType(row.lineObject, false, LaserPositionLeft->position(), {});
  if (!line) return;
  line->transform()->SetParent(LaserPositionLeft, true);
  line->transform()->SetLocalRotation(platform::Quat::Identity());
  _instantiatedHandActionLine = line;
}

void ActionShoot::HideActionLine() {
  if (GameObject* line = _instantiatedHandActionLine.Get()) Pool::PoolManager::PoolObject(line);
  // Emptying the handle keeps the same line from being pooled twice.
  _instantiatedHandActionLine = nullptr;
}

GameObject* ActionShoot::InstantiateBall(const std::string& templateName, platform::Transform* parent) {
  if (!parent) return nullptr;
  GameObject* o = Pool::PoolManager::GetObjectForType(templateName, false, parent->position(), {});
  if (!o) return nullptr;
  // The anchor's own scale gives the preview its size, so the next ball can be drawn smaller.
  o->transform()->SetParent(parent, false);
  // A pooled ball may keep the pose of its last use, so position, rotation and scale are all reset
  // against the anchor.
  o->transform()->SetLocalPosition(Vec3::Zero());
  o->transform()->SetLocalRotation(platform::Quat::Identity());
  o->transform()->SetLocalScale(Vec3::One());
  return o;
}

void ActionShoot::ClearChilds(platform::Transform* parent) {
  if (!parent) return;
  // Pooling re-parents the child, so take them from the back.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    // Pooling one child may take others along. If three children shrink to one after the first
    // step, index 1 is skipped and index 0 is still handled.
    if (i >= parent->childCount()) continue;
    Pool::PoolManager::PoolObject(parent->GetChild(i)->gameObject());
  }
}

}  // namespace quorb
