#pragma once
// Potion: a flask that fills with matches of its colour next to it (or a bomb or laser hit),
// and once full cracks from matches of any colour and bursts: at the crack past
// ballCracksBeforeDestroy, at once from a bomb or laser, or when a gap closes against it.
#include <vector>

#include "bonuses/special/SpecialBall.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace quorb {

namespace platform {
class GameObject;
class Renderer;
}  // namespace platform

class PotionBall : public SpecialBall {
 public:
  struct ballLiquidColor {
    BallColor color = BallColor::Red;
    platform::Color topColor, bottomColor, foamColor;
  };

  static constexpr int TopColor = platform::Material::PropertyToID("Top_Color");
  static constexpr int BottomColor = platform::Material::PropertyToID("Bottom_Color");
  static constexpr int FoamColor = platform::Material::PropertyToID("Foam_Color");
  static constexpr int FillAmount = platform::Material::PropertyToID("Fill_Amount");
  static constexpr float LIQUID_DIAMETER = 0.8f;  // of the flask's: the glass has a wall
  static constexpr const char* DRIP_SOUND = "vfx_drip_water";
  static constexpr const char* HIT_SOUND = "vfx_potion_hit";
  static constexpr const char* BURST_SOUND = "vfx_explosion_potion";

  // Editor-set (the template).
  std::vector<ballLiquidColor> ballLiquidColors;
  platform::Renderer* currRenderer = nullptr;  // the liquid, whose material the flask's state is written to
  platform::GameObject* foam = nullptr;        // the foam on the liquid's surface
  int ballCountBeforeDestroy = 0;
  int ballCracksBeforeDestroy = 2;
  std::vector<platform::GameObject*> cracks;
  float minFillValue = 0, maxFillValue = 1;

  int colorAdded() const { return _colorAdded; }
  int crackCount() const { return _crackCount; }
  bool canBeDestroyedByHit() const { return _canBeDestroyedByHit; }
  // The liquid's fill as the material holds it.
  float FillValue() const;

  void OnSpecialBallInitialized() override;
  void OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) override;
  void OnSpecialBallHitTriggered() override;

 private:
  void UpdateFill();
  // Our renderer has no liquid shader: the liquid's material properties shape and colour the
  // liquid and its foam instead (Fill_Amount is the share of the flask's height filled).
  void ApplyLiquid();
  void TryDestroyBall(bool fromBonusBall, bool force);

  int _colorAdded = 0;
  int _crackCount = 0;
  bool _canBeDestroyedByHit = false;
};

}  // namespace quorb
