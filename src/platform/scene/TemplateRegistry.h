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
  bool Has(std::string_view name) const { return factories.find(name) != factories.end(); }
  const Factory* Get(std::string_view name) const {
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : &it->second;
  }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories;
};

}  // namespace quorb::platform
