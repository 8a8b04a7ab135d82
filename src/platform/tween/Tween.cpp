/*
 * Turns each request into a filled-in record in the current TweenSystem and hands back a handle to
 * it; no tweened value is read or written here, as that waits for a later tween update. New claims
 * the record and NewTransform adds what a transform tween needs. The custom Fade, Punch and Shake
 * go through To, then look the record up again by its handle to change it before it starts.
 * Without a system, or with a null transform, the handle stays empty and the record pointer is
 * null, so later steps test for that.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenSystem.h"

namespace quorb::platform {
namespace {

TweenValue Of(Vec3 v) { return {{v.x, v.y, v.z, 0}}; }
TweenValue Of(Vec2 v) { return {{v.x, v.y, 0, 0}}; }
TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

// Bit i stands for channel i of a TweenValue, as Startup and Apply test it with 1 << i: z is
// channel 2, hence 4, and alpha is channel 3, hence 8.
constexpr std::uint8_t kX = 1, kY = 2, kZ = 4, kXYZ = 7, kAlpha = 8;

}  // namespace

// [SECTION] Records

TweenRecord* Tween::New(TweenKind kind, float duration, TweenHandle& handle) {
  TweenSystem* s = TweenSystem::Current();
  if (!s) {
    // One flag for the whole run of the program: if a later system goes away too, calls made then
    // fail without a second message.
    static bool told = false;
    if (!told) Log::Error("no tween system: tweens and delayed calls are ignored");
    told = true;
    return nullptr;
  }
  // Allocate puts every setting back to its default and lists the record among the roots, so
  // callers set only what differs. Records live in chunks that do not move when the pool grows,
  // which keeps this pointer valid while the caller fills it in.
  const std::uint32_t index = s->Allocate();
  TweenRecord& r = s->At(index);
  r.kind = kind;
  // A negative duration counts as 0, which ends the tween on the first update past its delay.
  r.duration = std::max(duration, 0.0f);
  handle = s->HandleOf(index);
  return &r;
}

TweenRecord* Tween::NewTransform(Transform* t, TweenProperty property, TweenShape shape, TweenValue end,
                                 std::uint8_t mask, float duration, TweenHandle& handle) {
  if (!t) return nullptr;  // a missing object makes the tween do nothing
  TweenRecord* r = New(TweenKind::Value, duration, handle);
  if (!r) return nullptr;
  r->property = property;
  r->shape = shape;
  r->end = end;
  r->channels = 3;
  r->mask = mask;
  // Startup and Apply look the object up by this id each time instead of following a pointer; the
  // target below is only an address that Kill, Complete and IsTweening compare.
  r->owner = t->gameObject()->Id();
  r->target = t;
  return r;
}

// [SECTION] Transforms

namespace {
// Puts v in the channel of a single-axis mask: kY with 5 sets channel 1 to 5, and anything but kX
// or kY lands in z. The other channels do not matter, because Startup replaces them with the start
// value and Apply reads them back from the transform.
TweenValue Axis(std::uint8_t mask, float v) {
  TweenValue r;
  r[mask == kX ? 0 : (mask == kY ? 1 : 2)] = v;
  return r;
}
}  // namespace

// With kXYZ all three axes are written on each update, so this overrides other writers of the
// position, while MoveX and MoveY on one transform can run side by side.
TweenHandle Tween::Move(Transform* t, Vec3 to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::Position, TweenShape::To, Of(to), kXYZ, duration, h);
  return h;
}
TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::Position, TweenShape::To, Axis(kX, to), kX, duration, h);
  return h;
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::Position, TweenShape::To, Axis(kY, to), kY, duration, h);
  return h;
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::Position, TweenShape::To, Axis(kZ, to), kZ, duration, h);
  return h;
}
TweenHandle Tween::LocalMove(Transform* t, Vec3 to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalPosition, TweenShape::To, Of(to), kXYZ, duration, h);
  return h;
}
TweenHandle Tween::LocalMoveX(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalPosition, TweenShape::To, Axis(kX, to), kX, duration, h);
  return h;
}
TweenHandle Tween::LocalMoveY(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalPosition, TweenShape::To, Axis(kY, to), kY, duration, h);
  return h;
}
TweenHandle Tween::LocalMoveZ(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalPosition, TweenShape::To, Axis(kZ, to), kZ, duration, h);
  return h;
}
TweenHandle Tween::Scale(Transform* t, Vec3 to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalScale, TweenShape::To, Of(to), kXYZ, duration, h);
  return h;
}
TweenHandle Tween::Scale(Transform* t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }
TweenHandle Tween::ScaleX(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalScale, TweenShape::To, Axis(kX, to), kX, duration, h);
  return h;
}
TweenHandle Tween::ScaleY(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalScale, TweenShape::To, Axis(kY, to), kY, duration, h);
  return h;
}
TweenHandle Tween::ScaleZ(Transform* t, float to, float duration) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalScale, TweenShape::To, Axis(kZ, to), kZ, duration, h);
  return h;
}
// Fast interpolates quaternions and takes the short way: from 0 to 350 degrees about one axis it
// turns 10 degrees backwards. Other modes interpolate the Euler angles themselves, so the same
// call climbs through 175 to 350. A Fast tween made relative is switched to Euler angles by
// Startup.
TweenHandle Tween::Rotate(Transform* t, Vec3 to, float duration, RotateMode mode) {
  TweenHandle h;
  NewTransform(t, TweenProperty::Rotation, mode == RotateMode::Fast ? TweenShape::Slerp : TweenShape::To, Of(to),
               kXYZ, duration, h);
  return h;
}
TweenHandle Tween::LocalRotate(Transform* t, Vec3 to, float duration, RotateMode mode) {
  TweenHandle h;
  NewTransform(t, TweenProperty::LocalRotation, mode == RotateMode::Fast ? TweenShape::Slerp : TweenShape::To,
               Of(to), kXYZ, duration, h);
  return h;
}

namespace {
// r is null when nothing was created; h is then the empty handle and passes through unchanged.
TweenHandle Punched(TweenRecord* r, TweenHandle h, int vibrato, float elasticity) {
  if (r) {
    r->vibrato = vibrato;
    r->elasticity = elasticity;
  }
  return h;
}
}  // namespace

// The punch is stored as the record's end but acts as an offset: Apply adds the vibration made
// from it to the start value, so SetRelative changes nothing here.
TweenHandle Tween::PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenHandle h;
  TweenRecord* r = NewTransform(t, TweenProperty::LocalPosition, TweenShape::Punch, Of(punch), kXYZ, duration, h);
  return Punched(r, h, vibrato, elasticity);
}
TweenHandle Tween::PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenHandle h;
  TweenRecord* r = NewTransform(t, TweenProperty::LocalScale, TweenShape::Punch, Of(punch), kXYZ, duration, h);
  return Punched(r, h, vibrato, elasticity);
}
// The offset is added to the starting Euler angles, and the sum becomes a quaternion only when it
// is written, because the shape is not Slerp.
TweenHandle Tween::PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenHandle h;
  TweenRecord* r = NewTransform(t, TweenProperty::LocalRotation, TweenShape::Punch, Of(punch), kXYZ, duration, h);
  return Punched(r, h, vibrato, elasticity);
}
TweenHandle Tween::ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
  TweenHandle h;
  if (TweenRecord* r =
          NewTransform(t, TweenProperty::LocalPosition, TweenShape::Shake, Of(strength), kXYZ, duration, h)) {
    // Shaking in depth only when asked, so a flat (UI) object stays in its plane.
    r->channels = strength.z != 0 ? 3 : 2;
    // With strength {5, 5, 0} the mask is 3 instead of the full 7, so Apply reads z back on each
    // update and keeps it. Limiting the channels alone would still write z, pinning it to its
    // start value.
    r->mask = strength.z != 0 ? kXYZ : (kX | kY);
    r->vibrato = vibrato;
    r->randomness = randomness;
    r->fadeOut = fadeOut;
  }
  return h;
}

// [SECTION] Anything, through a getter and a setter

TweenHandle Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // The getter is called once, at the start; an empty one leaves the start value at 0, and an
  // empty setter lets the tween run without writing anything.
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Value, duration, h)) {
    r->valueType = TweenValueType::Float;
    r->channels = 1;
    r->end[0] = to;
    r->getFloat = std::move(get);
    r->setFloat = std::move(set);
  }
  return h;
}

TweenHandle Tween::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Value, duration, h)) {
    r->valueType = TweenValueType::Vec2;
    r->channels = 2;
    r->end = Of(to);
    r->getVec2 = std::move(get);
    r->setVec2 = std::move(set);
  }
  return h;
}

TweenHandle Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Value, duration, h)) {
    r->valueType = TweenValueType::Vec3;
    r->channels = 3;
    r->end = Of(to);
    r->getVec3 = std::move(get);
    r->setVec3 = std::move(set);
  }
  return h;
}

TweenHandle Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Value, duration, h)) {
    r->valueType = TweenValueType::Color;
    r->channels = 4;
    r->end = Of(to);
    r->getColor = std::move(get);
    r->setColor = std::move(set);
  }
  return h;
}

// The black in the end colour is never written: with only alpha in the mask, Startup copies the
// starting rgb over it and Apply merges the new alpha into the colour the getter returns. The
// getter is therefore needed on every update, not just at the start.
TweenHandle Tween::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
  TweenHandle h = To(std::move(get), std::move(set), Color{0, 0, 0, alpha}, duration);
  if (TweenSystem* s = TweenSystem::Current())
    if (TweenRecord* r = s->Find(h)) r->mask = kAlpha;
  return h;
}

TweenHandle Tween::Punch(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration,
                         int vibrato, float elasticity) {
  // Changing the shape after To is still in time, because the start is taken on a later update.
  // From then on the end value is the size of the punch, not a destination.
  TweenHandle h = To(std::move(get), std::move(set), punch, duration);
  if (TweenSystem* s = TweenSystem::Current())
    if (TweenRecord* r = s->Find(h)) {
      r->shape = TweenShape::Punch;
      r->vibrato = vibrato;
      r->elasticity = elasticity;
    }
  return h;
}

TweenHandle Tween::Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
                         int vibrato, float elasticity) {
  TweenHandle h = To(std::move(get), std::move(set), punch, duration);
  if (TweenSystem* s = TweenSystem::Current())
    if (TweenRecord* r = s->Find(h)) {
      r->shape = TweenShape::Punch;
      r->vibrato = vibrato;
      r->elasticity = elasticity;
    }
  return h;
}

TweenHandle Tween::Shake(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration, float strength,
                         int vibrato, float randomness, bool fadeOut) {
  TweenHandle h = To(std::move(get), std::move(set), Vec2{strength, strength}, duration);
  if (TweenSystem* s = TweenSystem::Current())
    if (TweenRecord* r = s->Find(h)) {
      r->shape = TweenShape::Shake;
      r->vibrato = vibrato;
      r->randomness = randomness;
      r->fadeOut = fadeOut;
    }
  return h;
}

TweenHandle Tween::Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
                         int vibrato, float randomness, bool fadeOut) {
  TweenHandle h = To(std::move(get), std::move(set), strength, duration);
  if (TweenSystem* s = TweenSystem::Current())
    if (TweenRecord* r = s->Find(h)) {
      r->shape = TweenShape::Shake;
      r->vibrato = vibrato;
      r->randomness = randomness;
      r->fadeOut = fadeOut;
      // A flat shake drops z from the vibration and from the mask, so each update calls the getter
      // and hands its z back to the setter.
      if (strength.z == 0) {
        r->channels = 2;
        r->mask = kX | kY;
      }
    }
  return h;
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Value, duration, h)) {
    r->valueType = TweenValueType::Float;
    r->channels = 1;
    // Startup skips reading a start value, so no getter is needed. SetRelative still applies: from
    // 2 to 3 then ends at 5.
    r->hasFrom = true;
    r->start[0] = from;
    r->end[0] = to;
    r->setFloat = std::move(onValue);
  }
  return h;
}

// [SECTION] Calls and sequences

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  TweenHandle h;
  // A call is a tween of zero length: Goto waits out the delay, then finds it finished and runs
  // onComplete once, even if loops were set. Setting OnComplete on the returned handle therefore
  // replaces the callback given here.
  if (TweenRecord* r = New(TweenKind::Call, 0, h)) {
    r->delay = std::max(delay, 0.0f);
    r->ignoreTimeScale = ignoreTimeScale;
    r->onComplete = std::move(callback);
  }
  return h;
}

SequenceHandle Tween::Sequence() {
  TweenHandle h;
  if (TweenRecord* r = New(TweenKind::Sequence, 0, h)) {
    r->ease = Ease::Linear;
    // Room for a typical sequence at once; pooled records keep it for the next one.
    if (r->items.capacity() < 8) r->items.reserve(8);
  }
  return SequenceHandle(h);
}

// [SECTION] By target

int Tween::Kill(const void* target, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  // Null must be refused, because records without a target hold null and would all match it.
  return s && target ? s->Kill(target, complete) : 0;
}

// Transform tweens carry the transform's address, others may have been given the object's, so both
// are swept and the counts added. The casts pick the address overload; without the first one this
// would call itself for ever.
int Tween::Kill(GameObject* object, bool complete) {
  if (!object) return 0;
  return Kill(static_cast<const void*>(object), complete) +
         Kill(static_cast<const void*>(object->transform()), complete);
}

int Tween::Complete(const void* target, bool withCallbacks) {
  TweenSystem* s = TweenSystem::Current();
  return s && target ? s->Complete(target, withCallbacks) : 0;
}

int Tween::Complete(GameObject* object, bool withCallbacks) {
  if (!object) return 0;
  return Complete(static_cast<const void*>(object), withCallbacks) +
         Complete(static_cast<const void*>(object->transform()), withCallbacks);
}

// Paused tweens and those still in their delay count too. Given a GameObject pointer, this does
// not see tweens of its transform, as there is no overload that checks both.
bool Tween::IsTweening(const void* target) {
  TweenSystem* s = TweenSystem::Current();
  return s && target && s->IsTweening(target);
}

// The count covers root tweens only: a sequence counts once, whatever it holds. Tweens started by
// call-backs during the sweep are left running.
int Tween::KillAll(bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillAll(complete) : 0;
}

float Tween::EasedValue(float from, float to, float t, Ease ease) { return Easing::Value(from, to, t, ease); }

}  // namespace quorb::platform
