/*
 * Checks that PxaDir prints the support folder below the installation's path, or only a line break
 * while no installation is known.
 */
#include <gtest/gtest.h>

#include "host/rx/print.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"

namespace {

TEST(PxaDir, PrintsTheSupportFolderOfTheInstallation) {
  TestDist dist;
  CapturedOutput out;
  rgix::PxaDir();
  EXPECT_EQ(out.text(), L"\n" + std::wstring(dist.path().GetString()) + L"/sys64/cad2012/");
}

TEST(PxaDir, PrintsAnEmptyLineWhileTheInstallationIsUnknown) {
  TestRegistry registry;
  CapturedOutput out;
  rgix::PxaDir();
  EXPECT_EQ(out.text(), L"\n");
}

}  // namespace
