/*
 * Checks how pxaTunablesWithHugePages extends a glibc tunables string: entries already there stay
 * in front, and each missing one of its two settings is appended after a colon.
 */
#include "host/base/hugepages.h"

#include <gtest/gtest.h>

TEST(HugePages, TunablesAskForHugePagesAndThreadCachesUnlessTheyAlreadySay) {
  struct Case {
    const char* current;
    const char* expected;
  };
  // A tcache_count of 0 counts as said, so only hugetlb is added; a string that names hugetlb,
  // whatever its value, gives an empty result.
  const Case cases[] = {
      {nullptr, "glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=8192"},
      {"", "glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=8192"},
      {"glibc.malloc.mxfast=0",
       "glibc.malloc.mxfast=0:glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=8192"},
      {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=0", ""},
      {"glibc.malloc.mxfast=0:glibc.malloc.hugetlb=1", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pxaTunablesWithHugePages(c.current), c.expected) << (c.current ? c.current : "null");
}
