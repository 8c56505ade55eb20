#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace base {

// A seeded source of chance that gives the same run on every standard library. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // Both ends are included.
  std::int64_t between64(std::int64_t low, std::int64_t high);
  int between(int low, int high) { return static_cast<int>(between64(low, high)); }
  double uniform(double low = 0, double high = 1);
  bool chance(double probability) { return uniform() < probability; }

  // The range must not be empty.
  auto& pick(auto& range) { return range[between64(0, std::ssize(range) - 1)]; }

  void shuffle(auto& range) {
    for (auto last = std::ssize(range) - 1; last > 0; --last) std::swap(range[last], range[between64(0, last)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace base
