#pragma once
// One tween, delayed call or sequence as the tween system keeps it. Internal to the tween
// package: game code holds TweenHandle / SequenceHandle and never sees a record.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectId.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenValue.h"

namespace quorb::platform {

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

enum class TweenKind : std::uint8_t { Value, Call, Sequence };
// What a Value tween reads and writes.
enum class TweenProperty : std::uint8_t { Custom, Position, LocalPosition, LocalScale, Rotation, LocalRotation };
// How it gets from its start value to its end: a straight (eased) line, a quaternion slerp
// (rotations the short way), or a punch / shake around the start value.
enum class TweenShape : std::uint8_t { To, Slerp, Punch, Shake };
// The value type of a Custom tween's getter and setter.
enum class TweenValueType : std::uint8_t { Float, Vec2, Vec3, Color };

struct SequenceItem {
  double at = 0;                    // seconds from the sequence's start
  std::uint32_t child = kNoTween;   // a nested tween, or kNoTween for a call-back
  std::function<void()> callback;
  bool fired = false;               // this cycle
};

struct TweenRecord {
  enum class State : std::uint8_t { Free, Active, Dead };

  // [SECTION] Identity and life
  std::uint32_t generation = 1;     // bumped when the tween dies: old handles stop resolving
  State state = State::Free;
  std::uint32_t nextFree = kNoTween;
  std::uint32_t activeSlot = kNoTween;  // index in the system's root list, if a root
  std::uint32_t parent = kNoTween;      // the sequence that owns this tween, if nested
  const void* target = nullptr;         // kill / complete by target
  ObjectId owner;                       // the scene object whose transform is tweened
  ObjectId link;                        // dies with this object (SetLink)

  // [SECTION] Settings
  TweenKind kind = TweenKind::Value;
  TweenProperty property = TweenProperty::Custom;
  TweenShape shape = TweenShape::To;
  TweenValueType valueType = TweenValueType::Float;
  std::uint8_t channels = 1;        // channels in use (1 … 4)
  std::uint8_t mask = 0xF;          // channels this tween writes (axis tweens, fades)
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool ignoreTimeScale = false;
  bool hasFrom = false;             // start value given at creation, not read at start-up
  bool fadeOut = true;
  int loops = 1;                    // -1: for ever
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;
  std::uint32_t seed = 0;
  float duration = 0;
  float delay = 0;
  TweenValue start, end;

  // [SECTION] Progress
  double elapsed = 0;               // seconds since it began, its delay included (-1: nested, untouched)
  double inner = 0;                 // sequences: seconds into the current cycle
  int cycle = 0;                    // sequences: cycles finished
  bool started = false;             // start value taken (the delay is over)
  bool playing = true;
  bool finished = false;
  bool completing = false;

  // [SECTION] Call-backs and value access (creation may allocate these; updates never do)
  std::function<void()> onComplete, onUpdate, onStepComplete, onKill;
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Vec2()> getVec2;
  std::function<void(Vec2)> setVec2;
  std::function<Vec3()> getVec3;
  std::function<void(Vec3)> setVec3;
  std::function<Color()> getColor;
  std::function<void(Color)> setColor;

  // [SECTION] Sequences
  std::vector<SequenceItem> items;  // sorted by `at`, ties in the order they were added
  double lastInsert = 0;            // where Join puts the next tween
};

}  // namespace quorb::platform
