#pragma once
// Tweens as game code writes them:
//
//   grow = Tween::Scale(visual, target, duration).SetEase(Ease::OutElastic);
//   pending = Tween::DelayedCall(3, [this] { Explode(); }, /*ignoreTimeScale=*/true);
//   punch = Tween::PunchScale(image, Vec3::One() * 0.3f, 0.75f, 10, 1).OnComplete([this] { punch.Reset(); });
//   countUp = Tween::Float(0, 1, seconds, [this](float v) { ShowProgress(v); });
//   Tween::Kill(transform());
//
// Every tween runs on game time (it stands still at time scale 0) unless SetUpdate(true) puts
// it on real time. A tween takes its start value when it starts (after its delay), from the
// target as it is then. The default ease is OutQuad. Transform tweens target the transform
// (Kill(transform) or Kill(gameObject) stops them) and stop by themselves, silently, when its
// scene object is destroyed. Custom tweens go through a getter and a setter, so they can drive
// anything (material colours, UI positions, slider values); give them SetLink(owner) when the
// setter touches an object that can be destroyed.
//
// With no TweenSystem alive, calls do nothing and return empty handles (one error line says so).
#include <cstdint>
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValue.h"

namespace quorb::platform {

class GameObject;
class Transform;
struct TweenRecord;
enum class TweenKind : std::uint8_t;
enum class TweenProperty : std::uint8_t;
enum class TweenShape : std::uint8_t;

class Tween {
 public:
  // [SECTION] Transforms
  // World position.
  static TweenHandle Move(Transform* t, Vec3 to, float duration);
  static TweenHandle MoveX(Transform* t, float to, float duration);
  static TweenHandle MoveY(Transform* t, float to, float duration);
  static TweenHandle MoveZ(Transform* t, float to, float duration);
  static TweenHandle LocalMove(Transform* t, Vec3 to, float duration);
  static TweenHandle LocalMoveX(Transform* t, float to, float duration);
  static TweenHandle LocalMoveY(Transform* t, float to, float duration);
  static TweenHandle LocalMoveZ(Transform* t, float to, float duration);
  // Local scale.
  static TweenHandle Scale(Transform* t, Vec3 to, float duration);
  static TweenHandle Scale(Transform* t, float to, float duration);
  static TweenHandle ScaleX(Transform* t, float to, float duration);
  static TweenHandle ScaleY(Transform* t, float to, float duration);
  static TweenHandle ScaleZ(Transform* t, float to, float duration);
  // Euler angles in degrees (world or local rotation).
  static TweenHandle Rotate(Transform* t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  static TweenHandle LocalRotate(Transform* t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  // Punches of the local position, local scale or local Euler angles by an offset.
  static TweenHandle PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes the local position by up to `strength` on each axis (z too only if strength.z ≠ 0).
  static TweenHandle ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);

  // [SECTION] Anything, through a getter and a setter
  static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  static TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
  static TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
  static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
  // Only the alpha channel moves; the colour is read back each update, so rgb stay free.
  static TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);
  static TweenHandle Punch(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration,
                           int vibrato = 10, float elasticity = 1);
  static TweenHandle Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
                           int vibrato = 10, float elasticity = 1);
  static TweenHandle Shake(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration, float strength,
                           int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static TweenHandle Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
                           int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // A value from `from` to `to`, handed to `onValue` on every update.
  static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);

  // [SECTION] Calls and sequences
  // Calls `callback` after `delay` seconds of game time, or of real time when
  // `ignoreTimeScale`. A delay of 0 calls it on the next tween update, never inside this call.
  static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);
  static SequenceHandle Sequence();

  // [SECTION] By target
  static int Kill(const void* target, bool complete = false);
  // Tweens of the object and of its transform.
  static int Kill(GameObject* object, bool complete = false);
  static int Complete(const void* target, bool withCallbacks);
  static int Complete(GameObject* object, bool withCallbacks);
  static bool IsTweening(const void* target);
  static int KillAll(bool complete = false);

  static float EasedValue(float from, float to, float t, Ease ease);

 private:
  // A fresh record in the running system (nullptr, with one error line, if there is none).
  static TweenRecord* New(TweenKind kind, float duration, TweenHandle& handle);
  // One of the transform's own values; it targets the transform and follows its object by id.
  static TweenRecord* NewTransform(Transform* t, TweenProperty property, TweenShape shape, TweenValue end,
                                   std::uint8_t mask, float duration, TweenHandle& handle);
};

}  // namespace quorb::platform
