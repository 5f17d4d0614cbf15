#include "common/engine/pooled_memory.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define FERN_POOLED_MEMORY_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERN_POOLED_MEMORY_OFF 1
#endif
#endif

namespace fern::pooled_memory {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestPooled / kGrain;
constexpr std::size_t kBlockBytes = 64 * 1024;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Every block ever taken, kept reachable for the life of the program (never destroyed, so a
// thread that ends or the program's exit cannot free memory that objects still use).
void KeepBlock(void* block) {
  static std::mutex* guard = new std::mutex;
  static std::vector<void*>* blocks = new std::vector<void*>;
  std::lock_guard lock(*guard);
  blocks->push_back(block);
}

// The free slots of one size class as a stack of addresses, not a list threaded through the
// slots: taking one reads the stack, never the freed memory, so a run of allocations does not
// wait on one cache miss after another.
struct FreeStack {
  void** items;
  std::size_t count;
  std::size_t capacity;
};

// Trivially destructible: nothing runs at thread exit.
struct ThreadPools {
  FreeStack free[kClasses];
  std::byte* carve;       // the rest of the current block
  std::size_t carveLeft;  // bytes
};
thread_local ThreadPools pools{};

void Grow(FreeStack& stack) {
  const std::size_t capacity = stack.capacity ? 2 * stack.capacity : 1024;
  auto* items = static_cast<void**>(::operator new(capacity * sizeof(void*)));
  KeepBlock(items);
  for (std::size_t i = 0; i < stack.count; ++i) items[i] = stack.items[i];
  // The old array stays in the registry; it is small beside the blocks and keeps this simple.
  stack.items = items;
  stack.capacity = capacity;
}

void* Carve(std::size_t bytes) {
  if (pools.carveLeft < bytes) {
    pools.carve = static_cast<std::byte*>(::operator new(kBlockBytes, std::align_val_t{kGrain}));
    KeepBlock(pools.carve);
    pools.carveLeft = kBlockBytes;
  }
  void* p = pools.carve;
  pools.carve += bytes;
  pools.carveLeft -= bytes;
  return p;
}

}  // namespace

void* Allocate(std::size_t size) {
#ifndef FERN_POOLED_MEMORY_OFF
  if (size == 0) size = 1;
  if (size <= kLargestPooled) {
    const std::size_t c = ClassOf(size);
    FreeStack& stack = pools.free[c];
    if (stack.count > 0) return stack.items[--stack.count];
    return Carve((c + 1) * kGrain);
  }
#endif
  return ::operator new(size);
}

void Free(void* p, std::size_t size) noexcept {
  if (!p) return;
#ifndef FERN_POOLED_MEMORY_OFF
  if (size == 0) size = 1;
  if (size <= kLargestPooled) {
    FreeStack& stack = pools.free[ClassOf(size)];
    if (stack.count == stack.capacity) Grow(stack);
    stack.items[stack.count++] = p;
    return;
  }
#endif
  ::operator delete(p, size);
}

}  // namespace fern::pooled_memory
