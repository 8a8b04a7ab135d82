/*
 * Publishes one ball components table through static pointers and registers with the pool the
 * templates its rows name. Awake points the statics at this component's own members, then walks
 * the rows, adding pool entries and filling in empty explosion templates. The static lookups read
 * that same list until OnDestroy withdraws it. The list has to be filled before Awake, since rows
 * added later are not registered.
 */
#include "core/BallColoredComponentsManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProjectileParticles.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::GameObject;

// Both pointers lead into the component that woke last; it owns the data, so they must not outlive
// it.
const BallColoredComponentsList* BallColoredComponentsManager::_ballColoredComponentsList = nullptr;
const std::string* BallColoredComponentsManager::_tableError = nullptr;

namespace {

// Lookups return a reference, so the empty row needs static lifetime rather than being built for
// each call.
const BallColoredComponents kNoRow{};

// The effects of a projectile template, if it carries the projectile component. A template is
// a recipe, not an object, so one copy is built under an inactive holder (nothing of it wakes
// up), read and thrown away.
std::optional<ProjectileParticles> ParticlesOf(const std::string& projectileTemplate, platform::Scene* scene) {
  platform::Engine* engine = platform::Engine::Current();
  if (!engine || !engine->templates().Has(projectileTemplate)) return std::nullopt;
  GameObject* holder = GameObject::Create("ProjectileTemplateProbe", scene);
  holder->SetActive(false);
  std::optional<ProjectileParticles> found;
  if (GameObject* copy = GameObject::Instantiate(projectileTemplate, {}, {}, holder->transform()))
    if (const auto* particles = copy->GetComponent<ProjectileParticles>()) found = *particles;
  // Destroying the holder takes the probe copy with it. The effects were copied by value into
  // found, so they outlast the object they came from.
  GameObject::Destroy(holder);
  return found;
}

constexpr int kBurstPoolCount = 12;

}  // namespace

void BallColoredComponentsManager::Awake() {
  _ballColoredComponentsList = &ballColoredComponentsList;
  _tableError = &tableError;
  // Rows often share a projectile template: each is read once.
  std::vector<std::pair<std::string, std::optional<ProjectileParticles>>> projectiles;
  for (BallColoredComponents& row : ballColoredComponentsList.ballColoredComponents) {
    // Noted before the fallbacks below fill in explosionTemplate; tested afterwards, a derived
    // burst would look like one the table named and get kBurstPoolCount as well.
    const bool namedBurst = !row.explosionTemplate.empty();
    if (!row.projectileTemplate.Template.empty()) {
      const ObjectPoolEntry& projectile = row.projectileTemplate;
      Pool::PoolManager::AddPoolEntry(projectile.Template, projectile.Count);
      auto known = std::find_if(projectiles.begin(), projectiles.end(),
                                [&](const auto& p) { return p.first == projectile.Template; });
      // The result is kept even when it is empty, so a template without the projectile component
      // is also probed only once.
      if (known == projectiles.end())
        known = projectiles.insert(projectiles.end(),
                                   {projectile.Template, ParticlesOf(projectile.Template, gameObject()->scene())});
      // A ball fired as this projectile bursts, when removed, as the projectile bursts on impact.
      if (const std::optional<ProjectileParticles>& particles = known->second) {
        // The effects are asked for in the projectile's own number: with a Count of 20, each
        // effect that has a name is registered with 20.
        for (const std::string* effect : {&particles->impactParticle, &particles->muzzleParticle,
                                          &particles->projectileParticle})
          if (!effect->empty()) Pool::PoolManager::AddPoolEntry(*effect, projectile.Count);
        if (row.explosionTemplate.empty()) row.explosionTemplate = particles->impactParticle;
      }
    } else if (row.explosionTemplate.empty()) {
      // This fallback serves only rows without a projectile template. A row that has one but
      // yields no impact effect keeps an empty explosionTemplate.
      row.explosionTemplate = row.colorChangedTemplate.Template;
    }
    // A burst the table names itself is the removal's own look, one per ball removed at once.
    if (namedBurst) Pool::PoolManager::AddPoolEntry(row.explosionTemplate, kBurstPoolCount);
    if (!row.soulTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.soulTemplate.Template, row.soulTemplate.Count);
    if (!row.lineObject.empty()) Pool::PoolManager::AddPoolEntry(row.lineObject, 1);
    if (!row.ballVisualTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.ballVisualTemplate.Template, row.ballVisualTemplate.Count);
    if (!row.colorChangedTemplate.Template.empty())
      Pool::PoolManager::AddPoolEntry(row.colorChangedTemplate.Template, row.colorChangedTemplate.Count);
  }
}

void BallColoredComponentsManager::OnDestroy() {
  // The comparison matters when another component has published since: destroying the older one
  // must leave the newer table in place.
  if (_ballColoredComponentsList == &ballColoredComponentsList) _ballColoredComponentsList = nullptr;
  if (_tableError == &tableError) _tableError = nullptr;
}

const std::string& BallColoredComponentsManager::TableError() {
  static const std::string kNone;
  return _tableError ? *_tableError : kNone;
}

const BallColoredComponents& BallColoredComponentsManager::GetBallComponentsByConfig(const BallConfig& config) {
  if (!_ballColoredComponentsList) return kNoRow;
  for (const BallColoredComponents& row : _ballColoredComponentsList->ballColoredComponents) {
    if (row.ballType != config.ballType) continue;
    // What must match depends on the type: Common needs the colour, Bonus the bonus and the
    // colour, Final nothing more, and Special finds no row. With rows Common Red, Bonus Blue and
    // Common Blue, a Common Blue configuration skips the first two and gets the third.
    switch (config.ballType) {
      case BallType::Common:
        if (row.ballColor == config.ballColor) return row;
        break;
      case BallType::Bonus:
        if (row.bonunsType == config.bonusType && row.ballColor == config.ballColor) return row;
        break;
      case BallType::Final:
        return row;
      case BallType::Special:
        break;
    }
  }
  return kNoRow;
}

}  // namespace quorb
