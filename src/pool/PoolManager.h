#pragma once
// Ready-made, inactive copies of short-lived scene objects, handed out by template name
// instead of being created and destroyed many times per second.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "pool/PoolSettings.h"

namespace quorb {

namespace Pool {

class PoolManager : public platform::Component {
 public:
  PoolSettings poolSettings;

  void Awake() override;

  static platform::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled, platform::Vec3 position,
                                                platform::Quat rotation);
  static platform::GameObject* GetObjectFromPool(platform::GameObject* pooledObject, platform::Vec3 position,
                                                 platform::Quat rotation);
  // Copies of a template (by name), each named like it.
  static void AddPoolEntry(std::string_view templateName, int count);
  // Copies of an instance, built from the template it was made from and named like it.
  static void AddPoolEntry(platform::GameObject* obj, int count);
  static void PoolObject(platform::GameObject* obj);
  static void AddToPool(platform::GameObject* obj);
  static bool DeletePool(std::string_view objectType);

  // Resting instances filed under a name (tests, diagnostics).
  static int SpareCount(std::string_view objectType);
  static platform::GameObject* Container() { return _containerObject.Get(); }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using PoolList = std::vector<platform::Handle<platform::GameObject>>;
  using PoolMap = std::unordered_map<std::string, PoolList, NameHash, std::equal_to<>>;

  static void AddCopies(std::string_view templateName, const std::string& copyName, int count);
  static bool IsSpare(const platform::Handle<platform::GameObject>& h);

  static platform::Handle<platform::GameObject> _containerObject;
  static PoolMap _pool;
};

}  // namespace Pool

}  // namespace quorb
