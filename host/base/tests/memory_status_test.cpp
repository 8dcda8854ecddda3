/*
 * Feeds fixed meminfo and process status texts to pxaMemoryStatusFrom for exact results, then asks
 * GlobalMemoryStatus about the running machine, where only relations between the counts can be
 * checked.
 */
#include "host/base/memory_status.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryStatus, CountsComeFromTheMemoryCountersInBytes) {
  const char* meminfo =
      "MemTotal:       1000 kB\n"
      "MemFree:         100 kB\n"
      "MemAvailable:    250 kB\n"
      "SwapTotal:       400 kB\n"
      "SwapFree:        300 kB\n";
  // Load is the part not available: (1000 - 250) / 1000 = 75 percent. Page file counts add memory
  // and swap: 1000 + 400 = 1400 and 250 + 300 = 550, from MemAvailable, not MemFree.
  MEMORYSTATUS status;
  pxaMemoryStatusFrom(meminfo, "Name:\tx\nVmPeak:\t 9 kB\nVmSize:\t    2048 kB\n", status);
  EXPECT_EQ(status.dwTotalPhys, 1000u * 1024);
  EXPECT_EQ(status.dwAvailPhys, 250u * 1024);
  EXPECT_EQ(status.dwMemoryLoad, 75u);
  EXPECT_EQ(status.dwTotalPageFile, 1400u * 1024);
  EXPECT_EQ(status.dwAvailPageFile, 550u * 1024);
  EXPECT_EQ(status.dwTotalVirtual, SIZE_T(1) << 47);
  EXPECT_EQ(status.dwAvailVirtual, (SIZE_T(1) << 47) - 2048 * 1024);

  // Without counters the total is 0, and the load must come out 0 instead of dividing by it.
  MEMORYSTATUS empty;
  pxaMemoryStatusFrom("", "", empty);
  EXPECT_EQ(empty.dwTotalPhys, 0u);
  EXPECT_EQ(empty.dwMemoryLoad, 0u);
}

TEST(MemoryStatus, TheMachineAnswersPlausibleCounts) {
  MEMORYSTATUS status;
  status.dwLength = sizeof(status);
  GlobalMemoryStatus(&status);
  EXPECT_EQ(status.dwLength, sizeof(status));
  EXPECT_GT(status.dwTotalPhys, 0u);
  EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
  EXPECT_LE(status.dwMemoryLoad, 100u);
  EXPECT_GE(status.dwTotalPageFile, status.dwTotalPhys);
  EXPECT_GT(status.dwAvailVirtual, 0u);
  EXPECT_LT(status.dwAvailVirtual, status.dwTotalVirtual);
}

}  // namespace
