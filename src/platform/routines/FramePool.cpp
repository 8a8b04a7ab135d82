/*
 * Hands out coroutine frame memory from six free lists, one per block size, and takes it back in
 * last-in, first-out order. An empty list is refilled by cutting one malloc chunk into 32 blocks;
 * requests above 4096 bytes go to the heap instead. Free needs the same size that Allocate got,
 * because the size alone decides where the block belongs.
 */
#include "platform/routines/FramePool.h"

#include <cstdlib>
#include <new>

namespace quorb::platform {
#if !defined(QUORB_SANITIZED)
namespace {

constexpr std::size_t kClassCount = 6;
constexpr std::size_t kClassSize[kClassCount] = {128, 256, 512, 1024, 2048, 4096};
constexpr std::size_t kBlocksPerChunk = 32;

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* gFree[kClassCount] = {};

// Smallest class that fits: 300 bytes gives class 2, a 512-byte block; -1 means too large for the
// lists.
int ClassOf(std::size_t size) {
  for (std::size_t i = 0; i < kClassCount; ++i)
    if (size <= kClassSize[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace
#endif

void* FramePool::Allocate(std::size_t size) {
#if defined(QUORB_SANITIZED)
  return ::operator new(size);
#else
  const int c = ClassOf(size);
  if (c < 0) return ::operator new(size);
  if (!gFree[c]) {
    // Chunks are never returned: the pool only grows to the peak number of live routines.
    char* chunk = static_cast<char*>(std::malloc(kClassSize[c] * kBlocksPerChunk));
    if (!chunk) throw std::bad_alloc();
    for (std::size_t i = 0; i < kBlocksPerChunk; ++i) {
      auto* b = reinterpret_cast<FreeBlock*>(chunk + i * kClassSize[c]);
      b->next = gFree[c];
      gFree[c] = b;
    }
  }
  FreeBlock* b = gFree[c];
  gFree[c] = b->next;
  return b;
#endif
}

void FramePool::Free(void* p, [[maybe_unused]] std::size_t size) {
#if defined(QUORB_SANITIZED)
  ::operator delete(p);
#else
  const int c = ClassOf(size);
  if (c < 0) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = gFree[c];
  gFree[c] = b;
#endif
}

}  // namespace quorb::platform
