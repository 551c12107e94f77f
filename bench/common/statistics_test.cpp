#include "common/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(BenchMedian, MiddleSampleOrMeanOfTheTwoMiddleOnes) {
  struct Case {
    std::vector<double> samples;
    double median;
  } cases[] = {
      {{7}, 7},
      {{3, 1, 2}, 2},
      {{4, 1, 3, 2}, 2.5},  // even count: neither middle sample alone
      {{10, 10, 1, 30}, 10},
      {{5, -1, 9, 0, 2, 8}, 3.5},
      {{NAN, 3, 1}, 2},  // a run that measured nothing counts for nothing
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vantrel::bench::median(c.samples), c.median) << c.samples.size();
  EXPECT_TRUE(std::isnan(vantrel::bench::median({})));
  EXPECT_TRUE(std::isnan(vantrel::bench::median({NAN, NAN})));
}

}  // namespace
