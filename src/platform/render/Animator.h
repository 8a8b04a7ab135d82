#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {

class GameObject;

// Float parameters that drive parts of the object's hierarchy through keyed curves: each
// binding maps one parameter, through a piecewise-linear curve, onto one channel (a local
// position, Euler rotation or scale axis) of a target below the animator. Only the bound
// channels are written, and only after a parameter changed, so other code may move the same
// objects on the other channels.
class Animator final : public Component {
 public:
  enum class Channel : std::uint8_t {
    PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ, Scale
  };
  struct Key {
    float parameter;  // parameter value ...
    float value;      // ... and the channel's value there (degrees for rotations)
  };
  struct Binding {
    int parameterId = 0;
    std::string targetPath;  // child path from the animator's object ("" = the object itself)
    Channel channel = Channel::RotationX;
    std::vector<Key> keys;   // in increasing parameter order
    Handle<GameObject> target;
  };

  static constexpr int StringToHash(std::string_view n) {
    std::uint32_t h = 2166136261u;
    for (char c : n) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<int>(h);
  }

  void SetFloat(int id, float value);
  void SetFloat(std::string_view n, float value) { SetFloat(StringToHash(n), value); }
  // A parameter never set reads as 0.
  float GetFloat(int id) const;
  float GetFloat(std::string_view n) const { return GetFloat(StringToHash(n)); }

  void AddBinding(std::string_view parameter, std::string targetPath, Channel channel, std::vector<Key> keys);
  const std::vector<Binding>& bindings() const { return bound; }

  // The curve's value at x: linear between keys, held flat beyond the first and last.
  static float Evaluate(const std::vector<Key>& keys, float x);

 public:
  void LateUpdate() override;

 private:
  struct Parameter { int id; float value; };
  std::vector<Parameter> parameters;
  std::vector<Binding> bound;
  bool dirty = true;
};

}  // namespace quorb::platform
