#pragma once
// Counts global heap allocations, so a benchmark can report allocations per frame.
#include <cstdint>

namespace quorb::bench {

std::uint64_t AllocationCount();

}  // namespace quorb::bench
