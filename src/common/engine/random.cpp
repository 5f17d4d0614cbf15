/*
 * Makes a seed by XORing the tick counts of the monotonic and the wall clock.
 */
#include "common/engine/random.h"

#include <chrono>

namespace fern {

std::uint64_t Random::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace fern
