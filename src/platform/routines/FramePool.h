#pragma once
#include <cstddef>

namespace quorb::platform {

// Size-classed free lists for coroutine frames, so starting a routine in steady state takes no
// heap allocation. Frame thread only. Sanitized builds go straight to the heap so that
// use-after-free in a routine is still caught.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size);
};

}  // namespace quorb::platform
