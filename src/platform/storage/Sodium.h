#pragma once
// libsodium needs one sodium_init() before its random numbers and ciphers are used.

namespace quorb::platform {

class Sodium {
 public:
  // Initialises libsodium on the first call (thread-safe); false if it could not be.
  static bool Ready();
};

}  // namespace quorb::platform
