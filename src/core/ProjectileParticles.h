#pragma once
#include <string>

namespace quorb {

// The effect templates that a projectile template shows. The projectile component carries
// them; the ball components table, which sits below the shooter, reads them through this part
// alone: it pools them for every row fired as that projectile, and the impact becomes the
// burst of that row's balls when they are removed.
class ProjectileParticles {
 public:
  std::string projectileParticle;  // trail template
  std::string muzzleParticle;      // flash at the gun; empty for none
  std::string impactParticle;      // burst at a contact

  ProjectileParticles() = default;
  ProjectileParticles(const ProjectileParticles&) = default;
  ProjectileParticles& operator=(const ProjectileParticles&) = default;
  virtual ~ProjectileParticles() = default;  // found on a template's object by dynamic_cast
};

}  // namespace quorb
