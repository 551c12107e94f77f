// Timing a piece of work in the C++ benches: run it a number of times, keep the median.
#pragma once

#include <chrono>
#include <ratio>
#include <utility>
#include <vector>

#include "common/statistics.h"

namespace vantrel::bench {

// The median wall time of `rounds` runs of fn, in units of Period: std::ratio<1> for seconds,
// std::micro for microseconds.
template <class Period = std::ratio<1>, class Fn>
double median_run_time(int rounds, Fn&& fn) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    times.push_back(std::chrono::duration<double, Period>(std::chrono::steady_clock::now() - start).count());
  }
  return median(std::move(times));
}

}  // namespace vantrel::bench
