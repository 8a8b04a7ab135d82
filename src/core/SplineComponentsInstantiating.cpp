/*
 * Dresses a track with pooled objects and hands them back on destruction. Awake and a direct call
 * both lead to Equip, whose flag lets only the first do any work, and the handles it stores are
 * what OnDestroy walks.
 */
#include "core/SplineComponentsInstantiating.h"

#include "core/MagnetEffect.h"
#include "platform/spline/SplineUser.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::GameObject;

void SplineComponentsInstantiating::Awake() { Equip(); }

void SplineComponentsInstantiating::Equip() {
  if (equipped) return;
  equipped = true;
  comp = gameObject()->GetComponent<platform::TrackSpline>();
  std::vector<std::string> list = templates;
  if (showSplineStartObject && !splineStart.empty()) list.push_back(splineStart);
  if (showSplineEndObject && !splineEnd.empty()) list.push_back(splineEnd);
  const platform::Vec3 at = transform()->position();
  const platform::Quat rotation = transform()->rotation();
  for (const std::string& name : list) {
    GameObject* instance = Pool::PoolManager::GetObjectForType(name, false, at, rotation);
    if (!instance) continue;
    // Kept inactive while the track is bound, so that the activation below finds the spline users
    // and magnets already set up.
    instance->SetActive(false);
    std::vector<platform::SplineUser*> users;
    instance->GetComponentsInChildren(users, true);
    for (platform::SplineUser* user : users) {
      user->SetTrack(comp);
      user->Rebuild();
    }
    std::vector<MagnetEffect*> magnets;
    instance->GetComponentsInChildren(magnets, true);
    for (MagnetEffect* magnet : magnets) {
      magnet->spline = comp;
      magnet->Initialize();
    }
    instance->SetActive(true);
    instances.emplace_back(instance);
  }
}

void SplineComponentsInstantiating::OnDestroy() {
  for (auto& h : instances) {
    GameObject* instance = h.Get();
    if (!instance) continue;
    std::vector<platform::SplineUser*> users;
    instance->GetComponentsInChildren(users, true);
    // Unbound before pooling, so that a stocked decoration holds no pointer to a track that is
    // going away.
    for (platform::SplineUser* user : users) user->SetTrack(nullptr);
    Pool::PoolManager::PoolObject(instance);
  }
  instances.clear();
}

}  // namespace quorb
