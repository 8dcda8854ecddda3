// Whole counts worked out from stored numbers: kept within their bounds before they become
// integers, so that a huge, negative or non-finite number never gives an undefined conversion or
// an endless loop.
#pragma once

#include <cmath>

namespace plandb {

// The value cut to a whole number (towards zero) and kept from least to most; a value that is not
// a number gives least.
inline int boundedCount(double value, int least, int most) {
  if (std::isnan(value) || value <= least) return least;
  if (value >= most) return most;
  return static_cast<int>(std::trunc(value));
}

}  // namespace plandb
