/*
 * Keeps a gum ball's look in step with the heartbeat and with its neighbour in the chain. Set-up
 * subscribes to the shared pulse and stores the renderers and their resting emission, which each
 * beat tweens up and back. LateUpdate looks for the strand's target anew and shows, turns or hides
 * the strand to suit. A trigger detaches this object first and then has the chain ball removed.
 */
#include "bonuses/special/GrowingLineBall.h"

#include <algorithm>

#include "bonuses/special/GrowingBallsController.h"
#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace quorb {

using platform::Color;
using platform::Vec3;

void GrowingLineBall::OnSpecialBallInitialized() {
  pulse = GrowingBallsController::OnPulse.Subscribe([this] { OnPulse(); });
  const BallConfig& c = CurrBall->ballConfig();
  CurrBall->SetNewConfig(BallConfig{c.ballType, c.ballColor, c.bonusType, SpecialBallType::BubbleGum}, false);
  HideStrand();
  // The object comes from the pool, so a punch left over from its last use is finished and the
  // scale reset before a new one starts.
  scaleTweener.Complete(false);
  transform()->SetLocalScale(Vec3::One());
  scaleTweener = platform::Tween::PunchScale(transform(), Vec3::One() * PUNCH, PUNCH_DURATION, 10, 1);
  meshRenderers.clear();
  gameObject()->GetComponentsInChildren<platform::MeshRenderer>(meshRenderers, true);
  colorTweener.assign(meshRenderers.size(), {});
  colorTweener2.assign(meshRenderers.size(), {});
  // The first renderer's emission serves as the resting colour of them all, so it must be read
  // while no beat is running.
  baseColor = meshRenderers.empty() ? Color{} : meshRenderers[0]->material()->GetColor(platform::Material::kEmissionColor);
}

void GrowingLineBall::OnPulse() {
  const Color up{baseColor.r + PULSE_RISE, baseColor.g + PULSE_RISE, baseColor.b + PULSE_RISE, baseColor.a + PULSE_RISE};
  for (size_t i = 0; i < meshRenderers.size(); ++i) {
    platform::Material* m = meshRenderers[i]->material();
    auto get = [m] { return m->GetColor(platform::Material::kEmissionColor); };
    auto set = [m](Color value) { m->SetColor(platform::Material::kEmissionColor, value); };
    colorTweener[i] = platform::Tween::To(get, set, up, PULSE_UP).SetEase(platform::Ease::InSine).SetLink(this);
    // The way down starts at 0.16 s, just after the rise ends at 0.15 s, so the two tweens don't
    // write the same colour at once. The beat is over at 0.31 s, before the controller's second
    // one at 0.35 s.
    colorTweener2[i] = platform::Tween::To(get, set, baseColor, PULSE_DOWN)
                           .SetDelay(PULSE_DOWN_DELAY)
                           .SetEase(platform::Ease::OutSine)
                           .SetLink(this);
  }
}

Ball* GrowingLineBall::StrandTarget() const {
  const GameManager* gm = GameManager::Instance;
  const Track* track = gm && CurrBall ? gm->TrackOf(CurrBall) : nullptr;
  if (!track) return nullptr;
  const auto& chain = track->ballsDictionaries;
  // Only the next entry in the chain is considered, so a pair of gum balls shares one strand and a
  // run of three shows two.
  const auto it = std::find(chain.begin(), chain.end(), CurrBall);
  if (it == chain.end() || it + 1 == chain.end()) return nullptr;
  Ball* n = *(it + 1);
  if (n->ballConfig().ballType != BallType::Special || !n->specialBallLink) return nullptr;
  const SpecialBallsController* mine = specialBallController();
  if (!mine || !mine->BelongsToThisController(n->specialBallLink)) return nullptr;
  // Neighbours in the list can still stand apart when the chain has a gap, so the real distance
  // decides too.
  if ((n->transform()->position() - CurrBall->transform()->position()).Magnitude() > STRAND_DISTANCE) return nullptr;
  return n;
}

void GrowingLineBall::HideStrand() {
  _connected = false;
  if (!slimeConnector) return;
  slimeConnector->SetActive(false);
  connectScaleTweener.Complete(false);
  // Written after the tween is completed, so that its end value doesn't overwrite the hidden
  // scale.
  slimeConnector->transform()->SetLocalScale({0, 0, 1});
}

void GrowingLineBall::LateUpdate() {
  SpecialBall::LateUpdate();
  if (!IsAlive() || !slimeConnector) return;
  Ball* n = StrandTarget();
  // _connected lets the growth start once per connection; without it the tween would restart on
  // each frame.
  if (n && !_connected) {
    connectScaleTweener.Complete(false);
    // Only x and y start at zero: the strand thickens while its z scale stays 1.
    slimeConnector->transform()->SetLocalScale({0, 0, 1});
    slimeConnector->SetActive(true);
    _connected = true;
    connectScaleTweener = platform::Tween::Scale(slimeConnector->transform(), Vec3::One(), STRAND_GROW)
                              .SetEase(platform::Ease::OutSine);
  } else if (!n && _connected) {
    HideStrand();
  }
  if (n) slimeConnector->transform()->LookAt(n->transform()->position());
}

void GrowingLineBall::OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) {
  SpecialBall::OnSpecialBallNormalTriggered(fromBonusBall, ballColor);
  Ball* ball = CurrBall;
  // Detaching first clears the ball's link and handlers, so the removal below can't trigger this
  // object again. The ball is kept in a local for that call.
  RemoveSpecialBallQuietly();
  scaleTweener.Complete(false);
  // LateUpdate leaves the strand alone once the ball is no longer alive, so it is hidden here.
  HideStrand();
  if (GameManager* gm = GameManager::Instance) gm->RemoveBallsLine(std::span<Ball* const>(&ball, 1), RemovalFlags::External);
  SpecialBallLook::Play(POP_SOUND);
}

void GrowingLineBall::RemoveSpecialBallQuietly() {
  if (!IsAlive()) return;
  pulse.Unsubscribe();
  // The rise stops where it is and the way down is completed, which leaves the emission at
  // baseColor for the next set-up to read.
  for (platform::TweenHandle& t : colorTweener) t.Kill(false);
  for (platform::TweenHandle& t : colorTweener2) t.Complete(false);
  SpecialBall::RemoveSpecialBallQuietly();
}

}  // namespace quorb
