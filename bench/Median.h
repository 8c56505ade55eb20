/*
 * Sorts a copy of the samples and indexes it; an even count gives the upper middle value.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// `rank` is below 100.
inline double percentile(std::vector<double> values, std::size_t rank) {
  std::ranges::sort(values);
  return values[values.size() * rank / 100];
}

inline double median(const std::vector<double>& values) { return percentile(values, 50); }

}  // namespace bench
