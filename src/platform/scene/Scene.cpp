/*
 * Looks up objects by exact name, each parent before its children, in root order and then child
 * order, so among duplicate names the first one met wins.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

GameObject* FindIn(GameObject& o, std::string_view name) {
  if (o.name == name) return &o;
  for (Transform* child : o.transform()->Children())
    if (GameObject* hit = FindIn(*child->gameObject(), name)) return hit;
  return nullptr;
}

}  // namespace

GameObject* Scene::Find(std::string_view objectName) const {
  for (GameObject* root : roots)
    if (GameObject* hit = FindIn(*root, objectName)) return hit;
  return nullptr;
}

}  // namespace quorb::platform
