#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorb::platform {

class GameObject;

// Named recipes for scene object trees. A factory fills in a fresh, not yet active root (adds
// components and children, sets their values); the root is activated once the factory returns,
// so every Awake sees the whole tree.
class TemplateRegistry {
 public:
  using Factory = std::function<void(GameObject& root)>;

  void Register(std::string name, Factory factory) { factories[std::move(name)] = std::move(factory); }
  bool Has(std::string_view name) const { return factories.find(std::string(name)) != factories.end(); }
  const Factory* Get(std::string_view name) const {
    auto it = factories.find(std::string(name));
    return it == factories.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Factory> factories;
};

}  // namespace quorb::platform
