#pragma once

namespace quorb::platform {
class Scene;
}

namespace quorb {

// Puts the services' components into the game scene: the engine-analytics bridge, the build
// version for the analytics service, the first-install request (its host from the build's
// service settings), the notifications, the reports of a won level, and the services' screens
// (leaderboards and the rating prompt).
class ServicesSetup {
 public:
  // Off in replays: a run played back sends nothing to outside servers.
  static inline bool sendsRequests = true;

  static void Build(platform::Scene& scene);
};

}  // namespace quorb
