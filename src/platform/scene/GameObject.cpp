/*
 * Creates scene objects and moves them between parents and scenes, leaving activation and
 * destruction to the engine. An object is listed in exactly one place, its parent's children or
 * its scene's roots, and Reparent keeps that true. Instantiate holds a new object inactive while
 * its factory runs, then FinishBuilding wakes it complete.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace quorb::platform {
namespace {

// The private ownerScene cannot be written from this free function, so members pass in a small
// lambda that can.
void SetSceneOfTree(GameObject& o, Scene* scene, void (*assign)(GameObject&, Scene*)) {
  assign(o, scene);
  for (Transform* child : o.transform()->Children()) SetSceneOfTree(*child->gameObject(), scene, assign);
}

}  // namespace

GameObject::GameObject(std::string objectName, Scene& scene) : name(std::move(objectName)), ownerScene(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Scene* scene) {
  Engine* engine = Engine::Current();
  Scene& target = scene ? *scene : engine->ActiveScene();
  auto* o = new GameObject(std::move(objectName), target);
  target.roots.push_back(o);
  // Set directly, as there are no components to wake yet; those added later get Awake inside
  // AddComponent.
  o->hierarchyActive = true;
  return o;
}

GameObject* GameObject::Instantiate(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent) {
  Engine* engine = Engine::Current();
  const TemplateRegistry::Factory* factory = engine->templates().Get(templateName);
  if (!factory) {
    Log::Error("template not found: " + std::string(templateName));
    return nullptr;
  }
  Scene& scene = parent ? *parent->gameObject()->scene() : engine->ActiveScene();
  auto* o = new GameObject(std::string(templateName), scene);
  scene.roots.push_back(o);
  // Must precede SetParent and the factory: while it is set, the engine does not activate the
  // object, so added components stay asleep.
  o->building = true;
  o->fromTemplate = std::string(templateName);
  if (parent) o->xform.SetParent(parent, false);
  (*factory)(*o);
  // Written after the factory, so it replaces any pose set there, and before FinishBuilding, so
  // Awake already sees the final pose.
  o->xform.SetPosition(position);
  o->xform.SetRotation(rotation);
  engine->FinishBuilding(*o);
  return o;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Current()->QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Current()->QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Given a child, the whole tree it belongs to is moved, since only roots are listed in a scene.
  GameObject* root = object->xform.root()->gameObject();
  Scene& keep = Engine::Current()->PersistentScene();
  if (root->ownerScene == &keep) return;
  auto& roots = root->ownerScene->roots;
  roots.erase(std::find(roots.begin(), roots.end(), root));
  keep.roots.push_back(root);
  SetSceneOfTree(*root, &keep, [](GameObject& g, Scene* s) { g.ownerScene = s; });
}

void GameObject::SetActive(bool value) { Engine::Current()->SetObjectActive(*this, value); }

bool GameObject::ParentActive() const {
  const Transform* p = xform.parentTransform;
  return p ? p->owner->hierarchyActive : true;
}

void GameObject::AttachComponent(Component* c, std::uint8_t phases) {
  // The owner must be set before OnComponentAdded, which reads it and may run Awake at once.
  c->owner = this;
  c->phases = phases;
  Engine::Current()->OnComponentAdded(*c);
}

void GameObject::Reparent(Transform* newParent) {
  const bool wasActive = hierarchyActive;
  // Looked for from the end: the object moved is most often the newest (a copy just made, the
  // last one a pool took back), and a pool's container holds hundreds.
  if (Transform* p = xform.parentTransform) {
    auto& s = p->children;
    // The base of a reverse iterator lies one past its element: when the last of three children
    // moves, base() is index 3 and the erased one is index 2.
    s.erase(std::find(s.rbegin(), s.rend(), &xform).base() - 1);
  } else {
    auto& roots = ownerScene->roots;
    auto it = std::find(roots.rbegin(), roots.rend(), this);
    if (it != roots.rend()) roots.erase(it.base() - 1);
  }
  xform.parentTransform = newParent;
  if (newParent) {
    newParent->children.push_back(&xform);
    Scene* scene = newParent->owner->ownerScene;
    if (scene != ownerScene) SetSceneOfTree(*this, scene, [](GameObject& g, Scene* s) { g.ownerScene = s; });
  } else {
    // A detached object stays in the scene it was in.
    ownerScene->roots.push_back(this);
  }
  // Called once the links are in place, because ParentActive reads the new parent.
  Engine::Current()->ObjectParentChanged(*this, wasActive);
  // A new parent moves the object in the world as much as a write of its local pose does.
  xform.Touch();
}

}  // namespace quorb::platform
