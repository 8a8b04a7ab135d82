#pragma once
#include <string>

#include "platform/events/Event.h"

namespace quorb {

// What a chest drew: an id to count and a goal. Counting stops at the goal; reaching it raises
// Goal once.
class Requirement {
 public:
  Requirement(std::string id, int goal) : id(std::move(id)), goalIncrement(goal), initialized(true) {}
  Requirement(const Requirement&) = delete;
  Requirement& operator=(const Requirement&) = delete;

  std::string id;
  int goalIncrement = 0;
  int currIncrement = 0;
  bool initialized = false;

  bool goalReached() const { return currIncrement >= goalIncrement; }

  platform::Event<Requirement> Goal{"Goal"};

  // Adds `value` (kept within 0…goal); nothing once the goal is reached.
  void Increment(int value);
};

}  // namespace quorb
