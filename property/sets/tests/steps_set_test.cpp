// The steps set: its floors, its 16-bit flight count, its switch and its two material lists.
#include <gtest/gtest.h>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// Writes values to one new steps entity through the palette's properties and reads them back the
// same way. The base SetUp must run first, as it adds the property sets and prepares what the
// entity is appended to.
class StepsSetTest : public SiteSetTest {
 protected:
  AcDbObjectId steps;
  void SetUp() override {
    SiteSetTest::SetUp();
    steps = add<AcdbPxaxgStep>();
  }
};

TEST_F(StepsSetTest, SizesKeepTheirFloorsAndTheElevationIsFree) {
  // Each triple is index, value written, value read. Index 4 turns 0.005 into its floor of 0.01
  // but keeps 0.3.
  expectReals<StepsSet>(steps, {{0, -2.5, -2.5},
                                {1, 0, 0.001},
                                {1, -1, 0.001},
                                {1, 3, 3},
                                {2, -1, 0},
                                {3, -1, 0},
                                {4, 0.005, 0.01},
                                {4, 0.3, 0.3},
                                {5, -0.15, 0},
                                {7, -1, 0},
                                {7, 1.5, 1.5}});
}

TEST_F(StepsSetTest, TheFlightCountIsAWholeNumberKeptModulo65536) {
  // 70000 - 65536 = 4464, -1 wraps to 65535, and the real 8.7 loses its fraction.
  const struct {
    VARIANT written;
    int read;
  } cases[] = {
      {intValue(12), 12}, {intValue(70000), 4464}, {intValue(-1), 65535}, {realValue(8.7), 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(write<StepsSet>(6, steps, c.written), S_OK);
    EXPECT_EQ(integerRead<StepsSet>(6, steps), c.read);
  }
}

TEST_F(StepsSetTest, TheRetainingWallSwitchKeepsTheLowByte) {
  expectSwitches<StepsSet>(steps, {10});
}

TEST_F(StepsSetTest, BothMaterialsComeFromTheWorkingDrawingsList) {
  expectMaterialChoices<StepsSet>(steps, {8, 9});
}

}  // namespace
