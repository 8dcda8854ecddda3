// The green land's values: setter rules, indexed access and the outline setters.
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using GreenValues = AreasTest;

TEST_F(GreenValues, TypeAndGradientKeepTheirLowEightBits) {
  AcdbPxaxgGreen green;
  int value = 0;
  // 300 is 256 + 44, so 44 remains; in the same way 265 is 256 + 9 and leaves 9.
  green.setType(300);
  green.type(value);
  EXPECT_EQ(value, 44);
  green.setGradientnm(265);
  green.gradientnm(value);
  EXPECT_EQ(value, 9);  // the setter keeps what the indexed access would refuse
}

TEST_F(GreenValues, IndexedAccessClampsAsItsTableSays) {
  struct Case {
    int index;
    double value;
    unsigned long code;
    double expectValue;
    unsigned long expectCode;
  };
  // The low byte is taken before the range is checked: for index 3 the code 0x105 gives 5,
  // although 261 is far above the limit that turns 9 away. For index 11 a code of -5 reads back as
  // 0 and not as its low byte, 251. Index 2 has a floor of 0.0001 instead of 0.
  const Case cases[] = {
      {1, -0.5, 0, 0, 0},     {1, 0.7, 0, 0.7, 0},
      {2, 0, 0, 0.0001, 0},   {2, 3, 0, 3, 0},
      {3, 0, 9, 0, 0},        {3, 0, 0x105, 0, 5},
      {4, -1, 0, 0, 0},       {5, 0, 0x1FF, 0, 255},
      {10, 0, 0x180, 0, 128}, {11, 0, static_cast<unsigned long>(-5), 0, 0},
      {12, 0, 7, 0, 7},
  };
  for (const Case& c : cases) {
    // A new entity for each case keeps an earlier value from standing in for a refused one.
    AcdbPxaxgGreen green;
    green.setData(c.index, c.value, c.code, L"");
    // Both outputs start at values that no case expects, so a getter that writes nothing is
    // noticed.
    double value = -99;
    unsigned long code = 99;
    CString text;
    green.getData(c.index, value, code, text);
    // Indices 1, 2 and 4 pass their data through the number; the other cases use the integer code.
    if (c.index == 1 || c.index == 2 || c.index == 4)
      EXPECT_DOUBLE_EQ(value, c.expectValue) << c.index;
    else
      EXPECT_EQ(code, c.expectCode) << c.index;
  }
  AcdbPxaxgGreen green;
  green.setData(0, 0, 0, L"GRASS");
  green.setData(14, 5, 5, L"X");  // outside the table: nothing
  CString text;
  double value = 0;
  unsigned long code = 0;
  green.getData(0, value, code, text);
  EXPECT_EQ(text, CString(L"GRASS"));
}

TEST_F(GreenValues, OutlineSettersRefuseBadCountsAndChangeNothing) {
  AcdbPxaxgGreen green;
  ASSERT_EQ(green.setPline(square(0, 0, 10), doubles({0, 0.5, 0, 0})), 1);
  struct Case {
    const char* what;
    int result;
  };
  // The calls run here, in the order listed, while the table is being filled. All four refusals
  // are therefore over before the outline is checked for changes.
  const Case cases[] = {
      {"one point", green.setPline(points2d({{1, 1}}), zeros(1))},
      {"bulges short", green.setPline(square(5, 5, 1), zeros(3))},
      {"one 3d point", green.setPline(points3d({{1, 1, 1}}))},
      {"heights short", green.setPointHeights(points3d({{0, 0, 1}, {0, 0, 2}}))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, 0) << c.what;
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  green.getPline(pts, bulges);
  ASSERT_EQ(pts.length(), 4);
  // The outline set at the start is still complete, with its corner at (10, 0) and its bulge of
  // 0.5.
  EXPECT_TRUE(pts[1].isEqualTo({10, 0, 0}));
  EXPECT_EQ(bulges[1], 0.5);

  // The count matches the four vertices, so the heights are accepted; the 9s stand in x and y to
  // show that only z is used.
  ASSERT_EQ(green.setPointHeights(points3d({{9, 9, 1}, {9, 9, 2}, {9, 9, 3}, {9, 9, 4}})), 1);
  green.getPline(pts, bulges);
  EXPECT_TRUE(pts[2].isEqualTo({10, 10, 3}));  // x and y stay
  // The 3D form replaces the outline, here by one with three vertices, and empties the bulges, so
  // the points and bulges need not be equally long.
  ASSERT_EQ(green.setPline(points3d({{0, 0, 5}, {4, 0, 6}, {4, 3, 7}})), 1);
  green.getPline(pts, bulges);
  EXPECT_EQ(pts[2].z, 7);
  EXPECT_TRUE(bulges.isEmpty());
}

TEST_F(GreenValues, AreaNeedsThreeVerticesAndCostIsPerSquareMetre) {
  AcdbPxaxgGreen green;
  // Two points are enough for the setter, but they enclose nothing: the area call reports 0 and no
  // polyline is made.
  green.setPline(points2d({{0, 0}, {10, 0}}), zeros(2));
  double area = -1, perimeter = -1;
  EXPECT_EQ(green.getArea(area, perimeter), 0);
  // Callers have to expect a null pointer from M_GetPline for such an outline.
  EXPECT_EQ(green.M_GetPline(), nullptr);
  green.setPline(points2d({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), zeros(4));
  ASSERT_EQ(green.getArea(area, perimeter), 1);
  EXPECT_NEAR(area, 50, 1e-9);
  EXPECT_NEAR(perimeter, 30, 1e-9);
  green.setCost(0.02);
  double total = 0;
  green.totalCost(total);
  // The total is the unit cost times the area: 0.02 * 50 = 1.0.
  EXPECT_NEAR(total, 1.0, 1e-12);
}

}  // namespace
