#pragma once
// ReadAhead: asks for memory ahead of use, for a walk over many parts that lie all over memory,
// where waiting on each in turn is most of the cost. Every cache line of [where, where + bytes) is
// asked for; nothing is read, so any address will do.
#include <cstddef>
#include <cstdint>

namespace fern {

inline void ReadAhead(const void* where, std::size_t bytes) {
  constexpr std::uintptr_t kLine = 64;
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(where) & ~(kLine - 1);
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(where) + bytes - 1;
  for (std::uintptr_t line = first; line <= last; line += kLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace fern
