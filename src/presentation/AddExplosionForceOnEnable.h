#pragma once
// A piece that bursts away whenever it is activated (debris, coins out of a chest) and is put
// back in place, at rest, when it is deactivated.
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
class Rigidbody;
}  // namespace platform

class AddExplosionForceOnEnable : public platform::Component {
 public:
  static constexpr float EXPLOSION_FORCE = 8;
  static constexpr float EXPLOSION_RADIUS = 8;  // world units
  static constexpr float UPWARDS_MODIFIER = 0.5f;

  // [SECTION] Editor-set values
  platform::Handle<platform::Rigidbody> rb;
  platform::Handle<platform::GameObject> explosionPos;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restore();

  platform::Vec3 localPosition{};
  platform::Quat localRotation = platform::Quat::Identity();
};

}  // namespace quorb
