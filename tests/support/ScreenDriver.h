#pragma once
// What the game-scene tests do to a running engine, as a player would: frames at 60 a second,
// a finger put down on a widget and lifted, and widgets looked up by name on the game's canvases.
// Each fixture keeps its own start (managers, data folder, options) and calls these with its
// engine.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"

namespace quorb::testing {

class ScreenDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  // Frames for `seconds`, stopping once `done` (when given) holds; whether it did.
  static bool RunUntil(platform::Engine& engine, const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      engine.Frame(kFrame);
      if (done && done()) return true;
    }
    return false;
  }
  static void RunSeconds(platform::Engine& engine, float seconds) { RunUntil(engine, nullptr, seconds); }

  // The object of that name anywhere below `under`, or nullptr.
  static platform::GameObject* FindIn(platform::Transform* under, std::string_view name) {
    platform::Transform* found = under ? under->FindDescendant(name) : nullptr;
    return found ? found->gameObject() : nullptr;
  }
  // The first object of that name below the named canvases of the active scene, in their order.
  static platform::GameObject* FindOn(platform::Engine& engine, std::initializer_list<const char*> canvases,
                                      std::string_view name) {
    for (const char* canvas : canvases)
      if (platform::GameObject* c = engine.ActiveScene().Find(canvas))
        if (platform::GameObject* o = FindIn(c->transform(), name)) return o;
    return nullptr;
  }

  // The middle of a widget, in the window's pointer space (y down).
  static platform::Vec2 CentreOf(const platform::GameObject* o) {
    const platform::UiRect r = o->GetComponent<platform::RectTransform>()->WindowRect();
    return {r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
  }
  // A finger put down at `at` for one frame and lifted in the next.
  static void PressAt(platform::Engine& engine, platform::Vec2 at) {
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Down, at);
    engine.Frame(kFrame);
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Up, at);
    engine.Frame(kFrame);
  }
  // The same on the middle of `o`, which must be on screen (`name` says which in a failure).
  static void Press(platform::Engine& engine, const platform::GameObject* o, std::string_view name) {
    ASSERT_TRUE(o && o->activeInHierarchy()) << name << " is not on screen";
    PressAt(engine, CentreOf(o));
  }
};

}  // namespace quorb::testing
