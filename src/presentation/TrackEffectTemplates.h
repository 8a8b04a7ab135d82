#pragma once
// Per-track effects that level templates can list among a track's decorations:
//   "SpawnPortal"  a swirl of particles at the track's start that flows while the level still
//                  has balls to spawn.
// The composition root registers them before the level templates are read.
namespace quorb {

namespace platform {
class TemplateRegistry;
}  // namespace platform

class TrackEffectTemplates {
 public:
  static constexpr const char* SPAWN_PORTAL = "SpawnPortal";

  static void Register(platform::TemplateRegistry& templates);
};

}  // namespace quorb
