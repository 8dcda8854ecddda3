// Whole counts from stored numbers, kept within their bounds.
#include "plandb/helpers/counts.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Counts, AStoredNumberBecomesAWholeCountWithinItsBounds) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int least, most, count;
  };
  // Fractions are cut off and not rounded, so 59.99 gives 59, while 0.9 becomes 0 and is raised to
  // the least count 1. NaN gives the least count. 4e9 does not fit an int, so the bound must apply
  // before the conversion.
  const Case cases[] = {
      {31.4, 0, 50, 31},   {0.9, 1, 50, 1},   {-7, 0, 50, 0},         {1e300, 5, 60, 60},
      {kInf, 5, 60, 60},   {-kInf, 5, 60, 5}, {std::nan(""), 5, 60, 5}, {4e9, 0, 2000000000, 2000000000},
      {59.99, 5, 60, 59},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plandb::boundedCount(c.value, c.least, c.most), c.count) << c.value;
}

}  // namespace
