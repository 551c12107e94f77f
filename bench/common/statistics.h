// Summary figures of a benchmark's samples, so that every bench reads "median" the same way.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel::bench {

// The middle sample; for an even count, the mean of the two middle ones. A NaN sample is a run that
// measured nothing and is left out; with none left the median is NaN, which prints as "nan" rather
// than passing for a measured zero.
inline double median(std::vector<double> samples) {
  std::erase_if(samples, [](double x) { return std::isnan(x); });
  if (samples.empty()) return NAN;
  std::sort(samples.begin(), samples.end());
  const std::size_t mid = samples.size() / 2;
  return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

}  // namespace vantrel::bench
