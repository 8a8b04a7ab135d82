/*
 * Takes a flask through two phases. At first, triggers of its colour or from a bonus raise
 * _colorAdded, from which UpdateFill works out the fill amount and whether the flask can break.
 * After that, triggers raise _crackCount and TryDestroyBall decides on the burst. The material
 * holds the displayed state, and ApplyLiquid reads it back to shape the liquid and foam.
 */
#include "bonuses/special/PotionBall.h"

#include <algorithm>
#include <cmath>

#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace quorb {

float PotionBall::FillValue() const {
  return currRenderer ? currRenderer->drawMaterial()->GetFloat(FillAmount) : 0.0f;
}

void PotionBall::OnSpecialBallInitialized() {
  const BallConfig& c = CurrBall->ballConfig();
  CurrBall->SetNewConfig(BallConfig{c.ballType, c.ballColor, c.bonusType, SpecialBallType::Potion}, false);
  _colorAdded = 0;
  // A colour missing from the table keeps the template's own colours.
  const auto it = std::find_if(ballLiquidColors.begin(), ballLiquidColors.end(),
                               [this](const ballLiquidColor& l) { return l.color == colorForCheck(); });
  if (currRenderer && it != ballLiquidColors.end()) {
    platform::Material* m = currRenderer->material();
    m->SetColor(TopColor, it->topColor);
    m->SetColor(BottomColor, it->bottomColor);
    m->SetColor(FoamColor, it->foamColor);
  }
  // Follows the colour writes because it ends in ApplyLiquid, which copies those properties to the
  // visible liquid and foam.
  UpdateFill();
  _crackCount = 0;
  for (platform::GameObject* crack : cracks) crack->SetActive(false);
}

void PotionBall::UpdateFill() {
  float f = 0;
  // f is the share of matches still needed: 4 required and 1 added gives 0.75, which with a fill
  // range of 0 to 1 is also the amount written. A required count of zero or less leaves f at 0, so
  // the flask can break from the start.
  if (ballCountBeforeDestroy > 0)
    f = std::clamp(static_cast<float>(ballCountBeforeDestroy - _colorAdded) / static_cast<float>(ballCountBeforeDestroy),
                   0.0f, 1.0f);
  _canBeDestroyedByHit = f <= 0;
  if (currRenderer) currRenderer->material()->SetFloat(FillAmount, minFillValue + f * (maxFillValue - minFillValue));
  ApplyLiquid();
}

void PotionBall::ApplyLiquid() {
  if (!currRenderer) return;
  platform::Material* m = currRenderer->material();
  const float level = std::clamp(m->GetFloat(FillAmount), 0.0f, 1.0f);
  const float height = LIQUID_DIAMETER * level;
  const float bottom = -LIQUID_DIAMETER / 2;
  platform::Transform* body = currRenderer->gameObject()->transform();
  body->SetLocalScale({LIQUID_DIAMETER, std::max(height, 0.01f), LIQUID_DIAMETER});
  // The centre rises by half the height, which keeps the bottom in place: at level 0.5 the height
  // is 0.4, the centre -0.2 and the surface 0.
  body->SetLocalPosition({0, bottom + height / 2, 0});
  m->SetColor(m->GetColor(BottomColor));
  const platform::Color top = m->GetColor(TopColor);
  m->SetColor(platform::Material::kEmissionColor, {top.r * 0.35f, top.g * 0.35f, top.b * 0.35f, 1});
  if (!foam) return;
  const float y = bottom + height;
  const float r = LIQUID_DIAMETER / 2;
  // The foam spans the sphere's cross-section at the surface: 0.85 wide at level 0.5, about 0.74
  // at level 0.25. The max keeps rounding at the very top or bottom from giving the root a
  // negative number.
  const float width = 2 * std::sqrt(std::max(0.0f, r * r - y * y)) + 0.05f;
  foam->transform()->SetLocalPosition({0, y, 0});
  foam->transform()->SetLocalScale({width, 0.03f, width});
  if (auto* foamLook = foam->GetComponent<platform::Renderer>()) foamLook->material()->SetColor(m->GetColor(FoamColor));
}

void PotionBall::OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) {
  if (_canBeDestroyedByHit) {
    ++_crackCount;
    for (size_t i = 0; i < cracks.size(); ++i) {
      // Shows the first _crackCount cracks: after two hits, those at index 0 and 1.
      cracks[i]->SetActive(static_cast<int>(i) <= _crackCount - 1);
      SpecialBallLook::Play(HIT_SOUND);
    }
    TryDestroyBall(fromBonusBall, false);
    return;
  }
  if (ballColor == colorForCheck() || fromBonusBall) {
    ++_colorAdded;
    SpecialBallLook::Play(DRIP_SOUND);
  }
  // The trigger that brings f to zero only makes the flask breakable; cracking begins with the
  // next one.
  UpdateFill();
}

void PotionBall::OnSpecialBallHitTriggered() {
  if (_canBeDestroyedByHit) TryDestroyBall(false, true);
}

void PotionBall::TryDestroyBall(bool fromBonusBall, bool force) {
  // With ballCracksBeforeDestroy at 2, the first two cracks stop here and the third bursts the
  // flask. A bonus or a forced call skips the count.
  if (!fromBonusBall && !force && _crackCount <= ballCracksBeforeDestroy) return;
  // Shows the explosion at this object's place, so it must run before the removal gives the object
  // to the pool.
  SpecialBall::OnSpecialBallNormalTriggered(fromBonusBall, BallColor::Red);
  Ball* ball = CurrBall;
  RemoveSpecialBallQuietly();
  if (GameManager* gm = GameManager::Instance) gm->RemoveBallsLine(std::span<Ball* const>(&ball, 1), RemovalFlags::External);
  SpecialBallLook::Play(BURST_SOUND);
}

}  // namespace quorb
