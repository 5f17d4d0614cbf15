#pragma once
// Random: the one shared generator of the game. Seeded from the clock in the game; tests pass a
// seed so a generation step is exact. Every call names its bounds so no call site guesses them:
//   RangeInclusive(a, b)  an integer from a to b, both included
//   RangeExclusive(a, b)  an integer from a up to b, b excluded (a when a == b)
//   Range(a, b)           a real from a to b, both included
// Reversed bounds still give a value between them. RandomItem of an empty list gives none.
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace fern {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  static std::uint64_t ClockSeed();

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  int RangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(engine_);
  }
  int RangeExclusive(int a, int b) {
    if (a == b) return a;
    if (a < b) return RangeInclusive(a, b - 1);
    return RangeInclusive(b + 1, a);  // reversed: from b (excluded) up to a
  }
  float Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // Both ends included: draw on a closed grid of 2^24 steps.
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_);
    return a + (b - a) * (static_cast<float>(step) / static_cast<float>(1u << 24));
  }

  template <class T>
  std::optional<T> RandomItem(const std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    return items[static_cast<std::size_t>(RangeExclusive(0, static_cast<int>(items.size())))];
  }
  // Fisher-Yates from the back, one draw per position.
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(RangeExclusive(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace fern
