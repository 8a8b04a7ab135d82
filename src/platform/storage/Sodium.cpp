/*
 * Runs sodium_init() once through a function-local static and gives its remembered result, success
 * or failure, to later callers.
 */
#include "platform/storage/Sodium.h"

#include <sodium.h>

#include "platform/log/Log.h"

namespace quorb::platform {

bool Sodium::Ready() {
  static const bool ready = [] {
    if (sodium_init() >= 0) return true;
    Log::Error("[Sodium] libsodium could not be initialised");
    return false;
  }();
  return ready;
}

}  // namespace quorb::platform
