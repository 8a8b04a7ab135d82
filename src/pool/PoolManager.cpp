/*
 * Keeps lists of resting objects filed by object name and hands them out on request. The container
 * and the lists are static, shared by all callers, and Awake sets them up; without a container
 * PoolObject does nothing. An object leaves its list when GetObjectForType hands it out and is
 * filed again by PoolObject, under the name it has then. A list that runs low grows through
 * AddCopies, which passes each new copy to PoolObject.
 */
#include "pool/PoolManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace quorb::Pool {

using platform::GameObject;
using platform::Handle;

Handle<GameObject> PoolManager::_containerObject;
PoolManager::PoolMap PoolManager::_pool;

namespace {
// Two, so that a fresh registration can hand out one copy and still keep one to grow from.
constexpr int kMinCopies = 2;
constexpr int kMaxCopies = 100;  // bounds the start-up cost of one registration
}  // namespace

void PoolManager::Awake() {
  GameObject* container = GameObject::Create("PoolManager");
  GameObject::DontDestroyOnLoad(container);
  _containerObject = container;
  // Reset before the entries are added, and after the container exists, since PoolObject needs it.
  _pool = PoolMap{};
  for (const ObjectPoolEntry& entry : poolSettings.Entries) AddPoolEntry(entry.Template, entry.Count);
}

// A listed object may still be active, because AddToPool files it without deactivating it.
bool PoolManager::IsSpare(const Handle<GameObject>& h) {
  GameObject* o = h.Get();
  return o && !o->activeSelf() && !o->IsDestroyQueued();
}

GameObject* PoolManager::GetObjectForType(std::string_view objectType, bool onlyPooled, platform::Vec3 position,
                                          platform::Quat rotation) {
  for (;;) {
    auto it = _pool.find(objectType);
    // Only names filed before are served, even if a template exists. A list that has run empty
    // keeps its key, so it can still grow.
    if (it == _pool.end()) return nullptr;
    PoolList& list = it->second;
    // Instances destroyed by others have left circulation: forget them.
    std::erase_if(list, [](const Handle<GameObject>& h) { return h.Get() == nullptr; });

    // Counting stops at two, as only none, one or more matters here.
    size_t first = list.size(), spares = 0;
    for (size_t i = 0; i < list.size() && spares < 2; ++i)
      if (IsSpare(list[i])) {
        if (spares++ == 0) first = i;
      }

    if (spares >= 2) {
      GameObject* o = list[first].Get();
      // Unlisted before it is activated, so a pool request made by its activation handlers cannot
      // get the same object.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(first));
      return GetObjectFromPool(o, position, rotation);
    }
    // With onlyPooled a single spare also gives nullptr. Otherwise one spare grows by two to
    // three, one is handed out and two remain.
    if (onlyPooled) return nullptr;
    if (spares == 1) {
      // The last spare is never handed out: it is the source the pool grows from.
      AddPoolEntry(list[first].Get(), kMinCopies);
    } else if (platform::Engine::Current()->templates().Has(objectType)) {
      // No spare left to clone (all out in play or destroyed elsewhere): the template still
      // knows how to build one.
      AddCopies(objectType, std::string(objectType), kMinCopies);
    } else {
      return nullptr;
    }
    // Allows one round of growth; if that made too few spares, the next pass returns nullptr
    // instead of looping forever.
    onlyPooled = true;
  }
}

GameObject* PoolManager::GetObjectFromPool(GameObject* pooledObject, platform::Vec3 position, platform::Quat rotation) {
  if (!pooledObject) return nullptr;
  pooledObject->transform()->SetParent(nullptr, true);
  pooledObject->transform()->SetPosition(position);
  pooledObject->transform()->SetRotation(rotation);
  // Activated last, so its handlers already see the new position and rotation.
  pooledObject->SetActive(true);
  return pooledObject;
}

void PoolManager::AddPoolEntry(std::string_view templateName, int count) {
  AddCopies(templateName, std::string(templateName), count);
}

void PoolManager::AddPoolEntry(GameObject* obj, int count) {
  if (!obj) return;
  // An object without a template name is taken to be named after its template.
  const std::string& source = obj->templateName().empty() ? obj->name : obj->templateName();
  AddCopies(source, obj->name, count);
}

void PoolManager::AddCopies(std::string_view templateName, const std::string& copyName, int count) {
  // A count of 0 makes 2 copies, 8 makes 8 and 1000 makes 100.
  const int n = std::clamp(count, kMinCopies, kMaxCopies);
  for (int i = 0; i < n; ++i) {
    GameObject* copy = GameObject::Instantiate(templateName);
    if (!copy) return;  // unknown template: Instantiate has said so once
    // Named before pooling, because the name decides the list it is filed in.
    copy->name = copyName;
    PoolObject(copy);
  }
}

void PoolManager::PoolObject(GameObject* obj) {
  GameObject* container = _containerObject.Get();
  if (!container || !obj || !Handle<GameObject>(obj)) return;
  // A deactivation handler may give the same object back; AddToPool keeps it listed once.
  obj->SetActive(false);
  obj->transform()->SetParent(container->transform(), false);
  AddToPool(obj);
}

void PoolManager::AddToPool(GameObject* obj) {
  if (!obj) return;
  auto it = _pool.find(std::string_view(obj->name));
  if (it == _pool.end()) it = _pool.emplace(obj->name, PoolList{}).first;
  PoolList& list = it->second;
  const Handle<GameObject> h(obj);
  // A second entry for one object would count as two spares and could be handed out twice.
  if (std::find(list.begin(), list.end(), h) != list.end()) return;
  list.push_back(h);
}

// Destroys only what is listed. Instances out in play survive, and pooling one later starts a new
// list under its name.
bool PoolManager::DeletePool(std::string_view objectType) {
  auto it = _pool.find(objectType);
  if (it == _pool.end()) return false;
  for (const Handle<GameObject>& h : it->second) GameObject::Destroy(h.Get());
  _pool.erase(it);
  return true;
}

// Includes the last spare, so a count of 1 does not mean that a pooled-only request succeeds.
int PoolManager::SpareCount(std::string_view objectType) {
  auto it = _pool.find(objectType);
  if (it == _pool.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), IsSpare));
}

}  // namespace quorb::Pool
