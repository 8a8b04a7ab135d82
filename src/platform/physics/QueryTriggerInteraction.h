#pragma once

namespace quorb::platform {

// Whether a ray, sweep or overlap query sees trigger colliders. UseGlobal follows
// Physics::queriesHitTriggers (true unless changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace quorb::platform
