#pragma once
// Pooled memory for scene objects and components.
//
// A large map makes and frees them by the tens of thousands at once (a grid of cell copies, a
// scene left), and the general heap spends most of such a tear-down merging freed chunks. These
// come instead from free lists of a few size classes, carved out of large blocks: a free is a
// push, an allocation a pop, and objects made together lie together, so walking a scene's trees
// touches fewer cache lines.
//   - Sizes up to kLargestPooled bytes are pooled (rounded up to 16); larger ones use the heap.
//   - The free lists are per thread (no locks); memory freed on another thread than the one that
//     made it simply joins that thread's list. Blocks are never returned: a scene's memory serves
//     the next one. They stay reachable from one registry, so leak checkers see no leak.
//   - Under AddressSanitizer everything goes to the heap, so use-after-free is still caught.
// A class opts in with a class-level operator new and a sized operator delete that call these; a
// class with a virtual destructor is freed with the size of the most derived type, as needed.
#include <cstddef>

namespace fern::pooled_memory {

inline constexpr std::size_t kLargestPooled = 512;

void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;

}  // namespace fern::pooled_memory
