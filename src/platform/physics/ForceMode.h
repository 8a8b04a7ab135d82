#pragma once

namespace quorb::platform {

// How Rigidbody::AddForce reads its vector. Everything added before a physics step acts in that
// step: Force and Acceleration are spread over the step (Force is divided by the mass), Impulse
// and VelocityChange change the velocity at its start (Impulse is divided by the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace quorb::platform
