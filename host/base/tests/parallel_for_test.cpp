#include "host/base/parallel_for.h"

#include <gtest/gtest.h>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Every item is visited exactly once, in ranges that tile the loop, whatever the count.
TEST(ParallelFor, VisitsEveryItemOnce) {
  for (std::size_t count : {0u, 1u, 7u, 4096u, 100001u}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> visits(count);
    pxaParallelFor(count, 1000, [&](std::size_t first, std::size_t end) {
      EXPECT_LT(first, end);
      for (std::size_t i = first; i < end; ++i) ++visits[i];
    });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(visits[i], 1) << i;
  }
}

TEST(ParallelFor, ThreadsFollowTheLeastRange) {
  EXPECT_EQ(pxaParallelThreads(0, 100), 1u);
  EXPECT_EQ(pxaParallelThreads(199, 100), 1u);
  EXPECT_LE(pxaParallelThreads(1000000, 100), 8u);
  EXPECT_LE(pxaParallelThreads(1000000, 100, 2), 2u);
  EXPECT_GE(pxaParallelThreads(1000000, 100), 1u);
}

// An exception of one range comes back to the caller after every range has ended.
TEST(ParallelFor, AnExceptionComesBackAfterEveryRangeEnded) {
  const std::size_t count = 64;
  std::vector<std::atomic<int>> visits(count);
  try {
    pxaParallelFor(count, 1, [&](std::size_t first, std::size_t end) {
      for (std::size_t i = first; i < end; ++i) ++visits[i];
      if (first > 0) throw std::runtime_error("range");
    });
    if (pxaParallelThreads(count, 1) > 1) ADD_FAILURE() << "nothing thrown";
  } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), "range"); }
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(visits[i], 1) << i;
}

}  // namespace
