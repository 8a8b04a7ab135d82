#pragma once
// The plain-ball look a special ball shows inside itself, taken from and given back to the pool.
#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class Ball;

class SpecialBallLook {
 public:
  // The look of {Common, the ball's colour} under `parent`, centred, at `scale`.
  static platform::Handle<platform::GameObject> TakeInnerLook(const Ball& ball, platform::Transform* parent, float scale);
  // Gives it back with its scale reset; the handle is cleared.
  static void GiveBack(platform::Handle<platform::GameObject>& look);
  // A copy of a pooled effect at a place; the pool is filled on first use.
  static void ShowEffect(const std::string& name, platform::Vec3 position, platform::Quat rotation);
  // Plays a sound group at volume 1, when there is sound.
  static void Play(const char* group);
};

}  // namespace quorb
