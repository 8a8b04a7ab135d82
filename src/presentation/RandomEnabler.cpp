/*
 * Draws one random value at creation and sets the object's active state from it.
 */
#include "presentation/RandomEnabler.h"

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void RandomEnabler::Awake() { gameObject()->SetActive(platform::Random::value() <= enableChance); }

}  // namespace quorb
