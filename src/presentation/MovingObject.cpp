/*
 * Interpolates between two positions read once in Awake, so moving the end point later changes
 * nothing; without an end point the object stays where it is.
 */
#include "presentation/MovingObject.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb {

void MovingObject::Awake() {
  startPos = transform()->position();
  platform::GameObject* end = endPointTransf.Get();
  endPos = end ? end->transform()->position() : startPos;
}

void MovingObject::Update() {
  // At 1.5 the formula below gives 1 − |1.5 − 1| = 0.5, half way back.
  unclampedPos += platform::Time::deltaTime() * speed;
  // 0 → 1 → 0 every two units.
  const float t = 1 - std::fabs(std::fmod(unclampedPos, 2.0f) - 1);
  transform()->SetPosition(startPos + (endPos - startPos) * t);
}

}  // namespace quorb
