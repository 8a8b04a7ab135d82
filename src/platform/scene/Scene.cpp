/*
 * Walks the roots in order, testing each root and then its whole subtree before the next, so the
 * first depth-first match wins.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace quorb::platform {
GameObject* Scene::Find(std::string_view objectName) const {
  for (GameObject* root : roots) {
    if (root->name == objectName) return root;
    if (Transform* hit = root->transform()->FindDescendant(objectName)) return hit->gameObject();
  }
  return nullptr;
}

}  // namespace quorb::platform
