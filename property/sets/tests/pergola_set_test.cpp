// The pergola set: its floors, its cross-piece angle in degrees, its 16-bit count, its switches
// and its two material lists.
#include <gtest/gtest.h>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// Tests a pergola entity through its property set. Each test gets a new entity from SetUp and
// mostly writes an index and reads it back, so the limits show as a difference between the two
// numbers. The angle is also read from the entity itself, because the set converts it on the way
// in and out.
class PergolaSetTest : public SiteSetTest {
 protected:
  AcDbObjectId pergola;
  void SetUp() override {
    SiteSetTest::SetUp();
    pergola = add<AcdbPxaxgFrame>();
  }
};

TEST_F(PergolaSetTest, SizesKeepTheirFloorsAndTheElevationIsFree) {
  expectReals<PergolaSet>(pergola, {{0, -1.2, -1.2},
                                    {1, 0, 0.001},
                                    {1, -3, 0.001},
                                    {2, 0, 0.001},
                                    {2, 2.8, 2.8},
                                    {3, -1, 0},
                                    {4, -1, 0},
                                    {5, -1, 0},
                                    {6, -1, 0},
                                    {8, -1, 0},
                                    {9, -1, 0},
                                    {9, 0.2, 0.2}});
}

TEST_F(PergolaSetTest, TheCrossPieceAngleIsInDegreesWithItsFloorAtZero) {
  ASSERT_EQ(write<PergolaSet>(7, pergola, realValue(30)), S_OK);
  EXPECT_NEAR(realRead<PergolaSet>(7, pergola), 30, 1e-12);
  {
    // This reading handle lives in its own block, so the entity is closed before the angle is
    // written again below.
    Opened<AcdbPxaxgFrame> opened(pergola, AcDb::kForRead);
    double radians = 0;
    opened->hang(radians);
    EXPECT_EQ(radians, 30 * kRadiansPerDegree);
  }
  // A negative angle is raised to 0 and not wrapped round to 330.
  expectReals<PergolaSet>(pergola, {{7, -30, 0}});
}

TEST_F(PergolaSetTest, TheCrossPieceCountKeepsItsLow16BitsAndNeverZero) {
  // The cut to 16 bits comes before the floor of 1: 65536 leaves 0 and so reads 1, while 70000 -
  // 65536 leaves 4464. With the steps the other way round, 65536 would end as 0.
  const struct {
    int written;
    int read;
  } cases[] = {{5, 5}, {0, 1}, {65536, 1}, {70000, 4464}};
  for (const auto& c : cases) {
    EXPECT_EQ(write<PergolaSet>(10, pergola, intValue(c.written)), S_OK);
    EXPECT_EQ(integerRead<PergolaSet>(10, pergola), c.read) << c.written;
  }
}

TEST_F(PergolaSetTest, BothSwitchesKeepTheLowByte) {
  expectSwitches<PergolaSet>(pergola, {13, 14});
}

TEST_F(PergolaSetTest, BothMaterialsComeFromTheWorkingDrawingsList) {
  expectMaterialChoices<PergolaSet>(pergola, {11, 12});
}

}  // namespace
