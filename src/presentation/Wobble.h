#pragma once
// Sloshes a liquid look: moving or turning the object stirs up a wobble that swings at
// WobbleSpeed and dies away with Recovery, written to the shader properties "_WobbleX" and
// "_WobbleZ" of its renderer's material.
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

class Wobble : public platform::Component {
 public:
  static constexpr const char* WOBBLE_X = "_WobbleX";
  static constexpr const char* WOBBLE_Z = "_WobbleZ";
  static constexpr float ANGULAR_SHARE = 0.2f;  // how much turning stirs, against moving

  // [SECTION] Editor-set values
  float MaxWobble = 0.03f;
  float WobbleSpeed = 1;  // swings per second
  float Recovery = 1;     // share of the wobble that dies away per second

  float wobbleAmountX() const { return _wobbleAmountX; }
  float wobbleAmountZ() const { return _wobbleAmountZ; }

  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::Renderer> rend;
  float time = 0.5f;
  platform::Vec3 lastPos{};
  platform::Vec3 lastRot{};
  platform::Vec3 velocity{};
  platform::Vec3 angularVelocity{};
  float wobbleAmountToAddX = 0;
  float wobbleAmountToAddZ = 0;
  float _wobbleAmountX = 0;
  float _wobbleAmountZ = 0;
  float pulse = 0;
};

}  // namespace quorb
