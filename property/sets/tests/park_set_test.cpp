// The parking-lot set: width and length measured between the corners, the end styles and the two
// material lists.
#include <gtest/gtest.h>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using Park = AcdbPxaxgPark;

// Tests a parking-lot entity through its property set: each test writes through an index and reads
// back by the same index or from the entity's corner points. The corners run from top left down,
// across and up again, so the width is the distance from the second corner to the third and the
// length the distance from the first to the second. SetUp builds a fresh stall for each test.
class ParkSetTest : public SiteSetTest {
 protected:
  AcDbObjectId park;
  void SetUp() override {
    SiteSetTest::SetUp();
    auto* stall = new Park;  // 2.5 wide, 5.3 long, first corner top left
    stall->setPt1({0, 5.3});
    stall->setPt2({0, 0});
    stall->setPt3({2.5, 0});
    stall->setPt4({2.5, 5.3});
    park = appendEntity(stall);
  }
  // The entity is opened for reading only while the four points are copied, so it is closed again
  // before a test's next write.
  std::vector<AcGePoint2d> corners() {
    Opened<Park> opened(park, AcDb::kForRead);
    std::vector<AcGePoint2d> points(4);
    opened->pt1(points[0]);
    opened->pt2(points[1]);
    opened->pt3(points[2]);
    opened->pt4(points[3]);
    return points;
  }
};

void expectPoint(const AcGePoint2d& got, double x, double y, const char* what) {
  EXPECT_NEAR(got.x, x, 1e-12) << what;
  EXPECT_NEAR(got.y, y, 1e-12) << what;
}

TEST_F(ParkSetTest, WidthAndLengthAreMeasuredBetweenTheCorners) {
  EXPECT_DOUBLE_EQ(realRead<ParkSet>(0, park), 2.5);
  EXPECT_DOUBLE_EQ(realRead<ParkSet>(1, park), 5.3);
  // Each row is an index, the value written and the value read back. Indexes 0 and 1 stop at
  // 0.001, which keeps the corners apart, while index 2 accepts a negative number. The next two
  // calls grow both sides again from that tiny stall.
  expectReals<ParkSet>(park, {{0, 0, 0.001}, {0, -2, 0.001}, {1, 0.0005, 0.001}, {2, -0.3, -0.3}});
  expectReals<ParkSet>(park, {{0, 3, 3}});
  expectReals<ParkSet>(park, {{1, 6, 6}});
}

TEST_F(ParkSetTest, ANewLengthKeepsTheSecondAndThirdCorners) {
  ASSERT_EQ(write<ParkSet>(1, park, realValue(6)), S_OK);
  const auto c = corners();
  expectPoint(c[0], 0, 6, "first");
  expectPoint(c[1], 0, 0, "second");
  expectPoint(c[2], 2.5, 0, "third");
  expectPoint(c[3], 2.5, 6, "fourth");
  // The width is written on top of the new length: the third corner moves from x 2.5 to 3 while
  // the first stays at (0, 6), so neither write undoes the other.
  ASSERT_EQ(write<ParkSet>(0, park, realValue(3)), S_OK);
  const auto d = corners();
  expectPoint(d[0], 0, 6, "first after the width");
  expectPoint(d[2], 3, 0, "third after the width");
}

TEST_F(ParkSetTest, TheEndStylesAreAFixedListAndAnUnknownStyleReadsAsItsNumber) {
  EXPECT_EQ(countOf<ParkSet>(3), 3);
  const wchar_t* names[] = {L"正常", L"封口", L"开口"};
  for (int position = 0; position < 3; ++position) {
    EXPECT_EQ(choiceName<ParkSet>(3, position), names[position]);
    EXPECT_EQ(write<ParkSet>(3, park, intValue(position)), S_OK);
    EXPECT_EQ(integerRead<ParkSet>(3, park), position);
  }
  EXPECT_EQ(choiceName<ParkSet>(3, 3), L"<none>");
  EXPECT_EQ(choiceName<ParkSet>(3, -1), L"<none>");
  EXPECT_EQ(write<ParkSet>(3, park, intValue(7)), S_OK);
  EXPECT_EQ(integerRead<ParkSet>(3, park), 7);
  // 65537 is 0x10001; the part above the low 16 bits is dropped and 1 is read, whereas 7 above
  // fits and comes back unchanged although no list entry names it.
  EXPECT_EQ(write<ParkSet>(3, park, intValue(65537)), S_OK);
  EXPECT_EQ(integerRead<ParkSet>(3, park), 1);
}

TEST_F(ParkSetTest, TheFillSwitchKeepsTheLowByte) { expectSwitches<ParkSet>(park, {6}); }

TEST_F(ParkSetTest, BothMaterialsComeFromTheWorkingDrawingsList) {
  expectMaterialChoices<ParkSet>(park, {4, 5});
  EXPECT_EQ(countOf<ParkSet>(3), 3);  // the end styles are no material list
}

}  // namespace
