#pragma once
#include <string_view>

namespace quorb {

// The reward chests store lives for the player to claim later. The lives screen answers while
// it stands; the neutral answer appends them to the saved record and saves, so no reward is
// lost when the screen is not there (it reads the record when it starts).
class LivesStorage {
 public:
  virtual ~LivesStorage() = default;
  virtual void AddLifeForStorage(int count, std::string_view source);
};

}  // namespace quorb
