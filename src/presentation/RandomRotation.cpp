/*
 * Keeps its own running Euler angles, seeded from the pose at creation, and overwrites the
 * transform's rotation with them every frame. At 10 degrees per second, a 0.02 s frame adds 0.2
 * degrees.
 */
#include "presentation/RandomRotation.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb {

void RandomRotation::Awake() { localRotationBase = transform()->localEulerAngles(); }

void RandomRotation::Update() {
  localRotationBase += RotateSpeed * platform::Time::deltaTime();
  transform()->SetLocalEulerAngles(localRotationBase);
}

}  // namespace quorb
