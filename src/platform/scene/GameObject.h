#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace quorb::platform {

class Scene;

// A scene object: name, tag, layer, active flag, transform and components. Created in a scene,
// owned by it (through its parent, if it has one) and destroyed at the end of the frame in
// which Destroy is called.
class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // New object at the top level of `scene` (the active scene when null).
  static GameObject* Create(std::string name, Scene* scene = nullptr);
  // Builds the named template at a world pose (under `parent` when given) and activates it.
  // Returns nullptr, with one error line, for an unknown template.
  static GameObject* Instantiate(std::string_view templateName, Vec3 position = {}, Quat rotation = {},
                                 Transform* parent = nullptr);
  // Deferred to the end of the frame; the object and its children go, every component gets
  // OnDisable (if live) and OnDestroy (if awoken). Null or already queued: nothing happens.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps a top-level object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  Transform* transform() { return &xform; }
  const Transform* transform() const { return &xform; }
  Scene* scene() const { return ownerScene; }
  const std::string& templateName() const { return fromTemplate; }
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool IsDestroyQueued() const { return destroyQueued; }

  bool activeSelf() const { return selfActive; }
  bool activeInHierarchy() const { return hierarchyActive; }
  void SetActive(bool value);

  // [SECTION] Components
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (!c->destroyed)
        if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components)
      if (!c->destroyed)
        if (auto* t = As<T>(c.get())) out.push_back(t);
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &xform; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components.size()); }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class Component;

  // A final type is the component's own type or none: one type comparison instead of a walk of
  // the class graph (the layout asks every node for its rect transform, every pass).
  template <typename T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>)
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }

  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  void AttachComponent(Component* c, std::uint8_t phases);
  void Reparent(Transform* newParent);
  bool ParentActive() const;

  Transform xform{*this};
  Scene* ownerScene;
  std::vector<std::unique_ptr<Component>> components;
  std::string fromTemplate;
  bool selfActive = true;
  bool hierarchyActive = false;
  bool building = false;  // a template under construction stays inactive until it is complete
  bool destroyQueued = false;
};

namespace detail {
// True when T (or a base between T and Component) overrides the call-back: a pointer to
// member is typed by the class that declared it.
template <typename T>
constexpr std::uint8_t PhasesOf() {
  std::uint8_t p = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= 1;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= 2;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= 4;
  return p;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* c = owned.get();
  components.push_back(std::move(owned));
  AttachComponent(c, detail::PhasesOf<T>());
  return c;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !hierarchyActive) return nullptr;
  if (T* c = GetComponent<T>()) return c;
  for (Transform* child : xform.Children())
    if (T* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !hierarchyActive) return;
  GetComponents<T>(out);
  for (Transform* child : xform.Children()) child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace quorb::platform
