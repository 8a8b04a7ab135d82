/*
 * Drives transform channels from float parameters through keyed curves. Setting a new value or
 * adding a binding marks the animator dirty, and the next LateUpdate then writes every binding it
 * can resolve, in the order added, so the last one on a channel wins.
 */
#include "platform/render/Animator.h"

#include "platform/scene/GameObject.h"

namespace quorb::platform {

void Animator::SetFloat(int id, float value) {
  for (auto& p : parameters)
    if (p.id == id) {
      // An unchanged value leaves the pose alone, so LateUpdate does not overwrite what other code
      // has set since.
      if (p.value != value) dirty = true;
      p.value = value;
      return;
    }
  parameters.push_back({id, value});
  dirty = true;
}

float Animator::GetFloat(int id) const {
  for (const auto& p : parameters)
    if (p.id == id) return p.value;
  return 0;
}

void Animator::AddBinding(std::string_view parameter, std::string targetPath, Channel channel,
                          std::vector<Key> keys) {
  Binding b;
  b.parameterId = StringToHash(parameter);
  b.targetPath = std::move(targetPath);
  b.channel = channel;
  b.keys = std::move(keys);
  bound.push_back(std::move(b));
  dirty = true;
}

// Keys must be in ascending parameter order. Outside their range the end values hold; between (0,
// 10) and (2, 20), x = 0.5 gives 12.5.
float Animator::Evaluate(const std::vector<Key>& keys, float x) {
  if (keys.empty()) return 0;
  if (x <= keys.front().parameter) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (x <= b.parameter) {
      const float span = b.parameter - a.parameter;
      return span <= 0 ? b.value : a.value + (b.value - a.value) * (x - a.parameter) / span;
    }
  }
  return keys.back().value;
}

void Animator::LateUpdate() {
  if (!dirty) return;
  dirty = false;
  for (Binding& b : bound) {
    GameObject* target = b.target.Get();
    // The path is looked up only while the handle yields no object; an empty path means the
    // animator's own transform.
    if (!target) {
      Transform* t = b.targetPath.empty() ? transform() : transform()->Find(b.targetPath);
      if (!t) continue;  // content names a part that is not there: nothing to drive
      target = t->gameObject();
      b.target = target;
    }
    Transform* t = target->transform();
    const float v = Evaluate(b.keys, GetFloat(b.parameterId));
    // Relies on the enum listing each X, Y, Z triple in that order from a multiple of three; the
    // uniform Scale ignores the axis.
    const int axis = static_cast<int>(b.channel) % 3;
    switch (b.channel) {
      case Channel::PositionX: case Channel::PositionY: case Channel::PositionZ: {
        Vec3 p = t->localPosition();
        p[axis] = v;
        t->SetLocalPosition(p);
        break;
      }
      case Channel::RotationX: case Channel::RotationY: case Channel::RotationZ: {
        Vec3 e = t->localEulerAngles();
        e[axis] = v;
        t->SetLocalEulerAngles(e);
        break;
      }
      case Channel::ScaleX: case Channel::ScaleY: case Channel::ScaleZ: {
        Vec3 s = t->localScale();
        s[axis] = v;
        t->SetLocalScale(s);
        break;
      }
      case Channel::Scale:
        t->SetLocalScale({v, v, v});
        break;
    }
  }
}

}  // namespace quorb::platform
