/*
 * Ties a pooled look to the chain ball it is parented under, and unties it again.
 * InitializeSpecialBall switches the ball's record, subscribes to its two events and then hands
 * over to the kind; RemoveSpecialBallQuietly takes the ties down. _alive marks the time between
 * the two and guards the handlers.
 */
#include "bonuses/special/SpecialBall.h"

#include "bonuses/special/SpecialBallLook.h"
#include "bonuses/special/SpecialBallsController.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::Quat;
using platform::Vec3;

SpecialBallsController* SpecialBall::specialBallController() const { return _specialBallController.Get(); }

void SpecialBall::InitializeSpecialBall(SpecialBallsController* owner) {
  _specialBallController = owner;
  CurrBall = nullptr;
  // The object must already be parented: the nearest Ball up the hierarchy is taken. If there is
  // none, set-up stops with nothing subscribed.
  for (platform::Transform* t = transform()->parent(); t && !CurrBall; t = t->parent())
    CurrBall = t->gameObject()->GetComponent<Ball>();
  if (!CurrBall) return;
  const BallConfig& own = CurrBall->ballConfig();
  CurrBall->SetNewConfig(BallConfig{BallType::Special, own.ballColor, own.bonusType, own.specialBallType}, true);
  normalTrigger = CurrBall->OnSpecialBallBallTriggered.Subscribe(
      [this](bool fromBonusBall, BallColor color) {
        if (_alive) OnSpecialBallNormalTriggered(fromBonusBall, color);
      });
  hitTrigger = CurrBall->OnSpecialBallHitTriggered.Subscribe([this] {
    if (_alive) OnSpecialBallHitTriggered();
  });
  CurrBall->SetSpecialBallLink(this);
  _alive = true;
  const GameManager* gm = GameManager::Instance;
  _colorForCheck = gm && !gm->selectedColors.empty() ? gm->selectedColors[0] : BallColor::Red;
  // Comes last because the kinds rely on what is set above; the potion picks its liquid by
  // colorForCheck.
  OnSpecialBallInitialized();
}

void SpecialBall::LateUpdate() {
  if (keepUpright && _alive) transform()->SetRotation(Quat::Identity());
}

void SpecialBall::OnSpecialBallNormalTriggered(bool /*fromBonusBall*/, BallColor /*ballColor*/) { ShowExplosion(); }

void SpecialBall::ShowExplosion() const {
  SpecialBallLook::ShowEffect(explosionTemplate, transform()->position(), transform()->rotation());
}

void SpecialBall::RemoveSpecialBallQuietly() {
  if (!_alive) return;
  // Cleared before the controller is told, so a removal called again from there returns at once.
  _alive = false;
  if (SpecialBallsController* controller = _specialBallController.Get()) {
    _specialBallController.Reset();
    controller->OnSpecialBallRemoved(this);
  }
  normalTrigger.Unsubscribe();
  hitTrigger.Unsubscribe();
  // The ball is pooled or handed to its kind's rule next: it must not call back here again.
  if (CurrBall && CurrBall->specialBallLink == this) CurrBall->SetSpecialBallLink(nullptr);
  // The final step, since the pool may hand the object out again; overriding kinds do their own
  // clean-up before calling this.
  Pool::PoolManager::PoolObject(gameObject());
}

}  // namespace quorb
