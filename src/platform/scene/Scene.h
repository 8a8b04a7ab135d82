#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quorb::platform {

class GameObject;
class Engine;

// A set of top-level scene objects loaded together. Objects below the top level belong to
// their parents.
class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return sceneName; }
  const std::vector<GameObject*>& RootObjects() const { return roots; }
  // The first object with this name, searched depth-first (inactive ones too).
  GameObject* Find(std::string_view objectName) const;
  bool isLoaded() const { return loaded; }

 private:
  friend class Engine;
  friend class GameObject;
  Scene(std::string name, Engine& engine) : sceneName(std::move(name)), engine(&engine) {}

  std::string sceneName;
  Engine* engine;
  std::vector<GameObject*> roots;
  bool loaded = true;
};

}  // namespace quorb::platform
