// The water surface's values, outlines, their sampling, area, editing and picture fit.
#include <cmath>

#include "plandb/entities/landscape/picture_fit.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/water.h"

namespace {

using namespace areas_test;
using WaterValues = AreasTest;

// The switches are read in the order gradient, inner lines, border, pattern, picture, and the
// gradient alone starts switched off.
TEST_F(WaterValues, NewSurfaceHasTheDefaultsAndListsTwelveRows) {
  AcdbPxaxgWater water;
  int flags[5] = {};
  water.viewsoildflg(flags[0]), water.viewlineflg(flags[1]), water.viewBordflg(flags[2]);
  water.viewPatflg(flags[3]), water.viewimageflg(flags[4]);
  EXPECT_EQ(std::vector<int>(flags, flags + 5), std::vector<int>({0, 1, 1, 1, 1}));
  // The total starts at 5, so the 0 checked below must have been written by the call. Without
  // outlines there is no area to pay for.
  double offdist = 0, patscale = 0, total = 5;
  water.offdist(offdist), water.patscale(patscale), water.totalCost(total);
  EXPECT_EQ(offdist, 1.6);
  EXPECT_EQ(patscale, 1.0);
  EXPECT_EQ(total, 0);
  AcDbExtents extents;
  ASSERT_EQ(water.getGeomExtents(extents), Acad::eOk);
  // A surface without outlines answers eOk with empty extents, so callers have to look at the
  // extents and not just at the status.
  EXPECT_TRUE(extents.isEmpty());
  // Only the end of the listing is compared, because the base class's rows come before it. Each
  // row holds two labels with their values.
  drafting_test::expectListingEndsWith(
      water, row(L"水面名称", L"\"\"", L"水面类型", L"0") +
                 row(L"水面材质", L"\"\"", L"边界材质", L"\"\"") +
                 row(L"图案名称", L"\"dash\"", L"面积", L"0.000") +
                 row(L"图案角度", L"0.00°", L"图案比例", L"1.00") +
                 row(L"渐变类型", L"0", L"渐变角度", L"0.00°") +
                 row(L"起始颜色", L"R0 G0 B0", L"终止颜色", L"R0 G0 B0") +
                 row(L"显示渐变色", L"否", L"显示内线", L"是") +
                 row(L"显示水面边缘", L"是", L"显示图案填充", L"是") +
                 row(L"显示光栅图像", L"是", L"光栅图像", L"\"\"") +
                 row(L"标高", L"0.00", L"粗线宽度", L"0.00") +
                 row(L"每平米造价(元)", L"0.00", L"总造价(万元)", L"0.00") +
                 row(L"备注", L"\"\"", L"偏移距离", L"1.60") + L"\n");
}

// The accessors' clamps differ from the indexed setter's on purpose.
TEST_F(WaterValues, AccessorsAndIndexedDataClampByTheirOwnRules) {
  AcdbPxaxgWater water;
  double d = 0;
  int i = 0;
  struct Scale {
    double given, stored;
  };
  // A negative scale becomes 1, but 0 is stored as it is. The indexed setter below treats 0
  // differently.
  for (const Scale& c : {Scale{-2, 1.0}, Scale{0, 0}, Scale{3, 3}}) {
    water.setPatscale(c.given);
    water.patscale(d);
    EXPECT_EQ(d, c.stored) << c.given;
  }
  // A negative line width becomes 0, while a negative offset distance is kept.
  water.setLineWid(-1), water.lineWid(d);
  EXPECT_EQ(d, 0);
  water.setOffdist(-2), water.offdist(d);
  EXPECT_EQ(d, -2);
  // The gradient number keeps its low byte, so 0x109 becomes 9, and the type keeps its low 16
  // bits, so 0x12345 becomes 0x2345.
  water.setGradientnm(0x109), water.gradientnm(i);
  EXPECT_EQ(i, 9);
  water.setType(0x12345), water.type(i);
  EXPECT_EQ(i, 0x2345);

  struct Case {
    int kind;
    double value;
    unsigned long code;
    double storedValue;
    unsigned long storedCode;
  };
  // For kind 2 a scale of 0 is raised to 0.0001. For kind 3 the code is cut to a byte first and
  // then held against the limit of 8: 0x105 becomes 5 and is kept, 8 is kept, and 9 becomes 0.
  const Case cases[] = {
      {1, -1, 0, 0, 0},       {1, 0.5, 0, 0.5, 0},  {2, 0, 0, 0.0001, 0}, {2, 4, 0, 4, 0},
      {3, 0, 9, 0, 0},        {3, 0, 8, 0, 8},      {3, 0, 0x105, 0, 5},  {4, -0.3, 0, 0, 0},
      {5, 0, 0x1FF, 0, 0xFF}, {10, 0, 0x102, 0, 2}, {11, 0, 1, 0, 1},     {12, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(water.setData(c.kind, c.value, c.code, L""), Acad::eOk);
    // These starting values appear in no row, so a getter that leaves its output alone fails the
    // check.
    double value = -9;
    unsigned long code = 99;
    CString text;
    water.getData(c.kind, value, code, text);
    // Kinds 1, 2 and 4 hold a number and the other kinds in the table hold a code. The half that a
    // kind does not use is not compared.
    if (c.kind == 1 || c.kind == 2 || c.kind == 4)
      EXPECT_EQ(value, c.storedValue) << c.kind;
    else
      EXPECT_EQ(code, c.storedCode) << c.kind;
  }
  // Kind 0 is the pattern name and uses the text argument alone.
  water.setData(0, 0, 0, L"NET");
  CString pattern;
  water.patnm(pattern);
  EXPECT_EQ(pattern, CString(L"NET"));
  water.setData(13, 7, 7, L"x");  // outside the kinds: nothing
  water.patnm(pattern);
  EXPECT_EQ(pattern, CString(L"NET"));
}

TEST_F(WaterValues, OutlinesAreRefusedUnlessTheyMakeAClosedLoop) {
  AcdbPxaxgWater water;
  // Each point needs its own bulge, so four points with three bulges are refused. Two points that
  // do not close on themselves are refused too.
  EXPECT_EQ(water.addPline(square(0, 0, 10), zeros(3)), 0);
  EXPECT_EQ(water.addPline(points2d({{0, 0}, {1, 0}}), zeros(2)), 0);
  EXPECT_EQ(water.plineCount(), 0);
  EXPECT_EQ(water.setPline(0, square(0, 0, 5), zeros(4)), 0);  // nothing to replace

  // A closing vertex equal to the first is dropped, even down to a closed two-vertex outline.
  AcGePoint2dArray closed = square(0, 0, 10);
  // The last point is 0.00001 away from the first and still counts as the same. Its bulge goes
  // with it, which leaves 4 vertices out of 5.
  closed.append(AcGePoint2d(0, 0.00001));
  ASSERT_EQ(water.addPline(closed, zeros(5)), 1);
  EXPECT_EQ(water.pline(0)->numVerts(), 4u);
  EXPECT_TRUE(water.pline(0)->isClosed());
  // Three points are given and the last repeats the first, so the outline is accepted and keeps
  // two vertices.
  ASSERT_EQ(water.addPline(points2d({{2, 2}, {4, 2}, {2, 2}}), zeros(3)), 1);
  EXPECT_EQ(water.pline(1)->numVerts(), 2u);

  EXPECT_EQ(water.setPline(0, square(0, 0, 5), zeros(4)), 0);  // never the outer boundary
  // There are two outlines, so index 2 lies just past the end.
  EXPECT_EQ(water.setPline(2, square(0, 0, 5), zeros(4)), 0);
  ASSERT_EQ(water.setPline(1, square(3, 3, 2), zeros(4)), 1);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(water.getPline(1, points, bulges), 1);
  EXPECT_EQ(points.length(), 5);  // closed on its first point
  EXPECT_TRUE(points[4].isEqualTo({3, 3}));
  EXPECT_EQ(water.getPline(2, points, bulges), 0);
  // A null polyline is answered with 0 before the output arrays are cleared, so they still hold
  // the five points read above.
  EXPECT_EQ(water.getPlinePts(nullptr, points, bulges), 0);
  EXPECT_EQ(points.length(), 5);  // untouched

  double area = 0;
  ASSERT_EQ(water.getArea(area), 1);
  // The island is now the 2 x 2 square set above: 10 * 10 - 2 * 2 = 96.
  EXPECT_NEAR(area, 100 - 4, 1e-9);  // the island is a hole
  water.setCost(300);
  double total = 0;
  water.totalCost(total);
  // The accessor gives the full amount, 300 * 96 = 28800. The listing and the xdata show the total
  // in units of ten thousand.
  EXPECT_NEAR(total, 300 * 96, 1e-6);
  water.RemoveAllPlines();
  EXPECT_EQ(water.plineCount(), 0);
}

// An open polyline from the origin through the points and bulges.
std::unique_ptr<AcDbPolyline> openPath(std::initializer_list<AcGePoint2d> points,
                                       std::initializer_list<double> bulges = {}) {
  return drafting_test::path(points, bulges);
}

// Samples a polyline into points. The start is added once, then the end of each straight segment
// or the end of each piece of an arc. The count in each row is therefore 1 plus the pieces.
TEST_F(WaterValues, SamplingAppendsLinesEndsAndArcPieces) {
  AcdbPxaxgWater water;
  AcDbPolyline square10;
  for (const AcGePoint2d& p : square(0, 0, 10)) square10.addVertexAt(square10.numVerts(), p);
  square10.setClosed(true);
  AcDbPolyline circle;  // two half circles of radius 10
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle.
  circle.addVertexAt(0, {-10, 0}, 1);
  circle.addVertexAt(1, {10, 0}, 1);
  circle.setClosed(true);
  // Half circles of arc length L: pieces of L / 10 when L is under ten steps, which gives 9 for
  // some lengths; pieces of the step (at least 0.2) otherwise; at most 50.
  auto half = [](double length) { return openPath({{0, 0}, {2 * length / M_PI, 0}}, {1.0}); };
  struct Case {
    const char* what;
    const AcDbPolyline* pline;
    double step;
    int points;
  };
  // A half circle whose ends are 2L / pi apart has the radius L / pi, and so the length L. The
  // argument is the arc's length itself.
  auto l3 = half(3), l4 = half(4), l7 = half(7), l40 = half(40), l100 = half(100);
  auto single = openPath({{1, 1}});
  auto coincident = openPath({{1, 1}, {1, 1}});
  // A half circle of radius 10 is 31.4 long, which gives 31 pieces at step 1. A step of 0.1 is
  // raised to 0.2, which would give 157 pieces and is held at 50. The negative step is raised to
  // 0.2 as well: used without its sign, 40 / 1.6 would give 25 pieces, not 50.
  const Case cases[] = {
      {"closed square", &square10, 1, 5},
      {"circle at step 1", &circle, 1, 1 + 31 + 31},
      {"circle at step 0.1", &circle, 0.1, 1 + 50 + 50},
      {"short arc of 3", l3.get(), 1, 1 + 9},
      {"short arc of 4", l4.get(), 1, 1 + 10},
      {"short arc of 7", l7.get(), 1, 1 + 9},
      {"long arc of 40", l40.get(), 2, 1 + 20},
      {"arc of 40 at a negative step", l40.get(), -1.6, 1 + 50},
      {"arc of 100, at most 50", l100.get(), 1, 1 + 50},
      {"one vertex", single.get(), 1, 0},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(99, 99, 99));
    EXPECT_EQ(water.GetArcPlineVertex(c.pline, c.step, points), c.points ? 1 : 0) << c.what;
    ASSERT_EQ(points.length(), 1 + c.points) << c.what;  // appended after what was there
    EXPECT_TRUE(points[0].isEqualTo({99, 99, 99})) << c.what;
  }
  AcGePoint3dArray points;
  // Two vertices at one place have no length between them. That counts as nothing to sample, and
  // not even the start point is left in the array.
  EXPECT_EQ(water.GetArcPlineVertex(coincident.get(), 1, points), 0);
  EXPECT_EQ(points.length(), 0);
  water.GetArcPlineVertex(&circle, 1, points);
  // A closed polyline ends on its starting point again, so the samples form a closed ring.
  EXPECT_TRUE(points.last().isEqualTo(points.first()));
}

// Grips are numbered through all outlines without a break. With four vertices each, 0 to 3 belong
// to the boundary, 4 to 7 to the first island and 8 to 11 to the second.
TEST_F(WaterValues, GripsRunOverTheOutlinesInOrder) {
  AcdbPxaxgWater water;
  water.addPline(square(0, 0, 10), zeros(4));
  water.addPline(square(2, 2, 2), zeros(4));
  water.addPline(square(6, 6, 2), zeros(4));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  water.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 12);
  EXPECT_TRUE(grips[4].isEqualTo({2, 2, 0}));

  AcDbIntArray indices;
  // Index 1 is vertex 1 of the boundary, 4 is vertex 0 of the first island and 11 is vertex 3 of
  // the second. The index past the end is skipped without an error.
  for (int i : {1, 4, 11, 12}) indices.append(i);  // 12 lies past the last outline
  ASSERT_EQ(water.moveGripPointsAt(indices, AcGeVector3d(0.5, 0, 0)), Acad::eOk);
  AcGePoint2d p;
  water.pline(0)->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo({10.5, 0}));
  water.pline(1)->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo({2.5, 2}));
  water.pline(2)->getPointAt(3, p);
  EXPECT_TRUE(p.isEqualTo({6.5, 8}));
  water.pline(0)->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo({0, 0}));

  AcGePoint3dArray stretch;
  water.getStretchPoints(stretch);
  EXPECT_EQ(stretch.length(), 12);
  // The list is emptied first, or the earlier indexes would be moved a second time. Index 8 is the
  // first vertex of the second island, which goes from (6, 6) to (6, 5).
  indices.setLogicalLength(0);
  indices.append(8);
  water.moveStretchPointsAt(indices, AcGeVector3d(0, -1, 0));
  water.pline(2)->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo({6, 5}));
}

// A move has to reach three things: the outlines, the separately stored elevation and the
// picture's placement.
TEST_F(WaterValues, TransformCarriesTheElevationAndRefitsThePicture) {
  AcdbPxaxgWater water;
  water.setImageDefId(definePicture(L"lake", 20, 10));
  water.addPline(square(0, 0, 100), zeros(4));
  water.setElev(2);
  water.M_SetImageClip();
  ASSERT_EQ(water.transformBy(AcGeMatrix3d::translation({10, 20, 3})), Acad::eOk);
  double elev = 0;
  water.elev(elev);
  // The elevation is 2 + 3 = 5, while the outline itself started at z 0 and is now at 3. The
  // picture and the extents follow the outline and not the elevation.
  EXPECT_EQ(elev, 5);
  AcGePoint3d origin;
  AcGeVector3d u, v;
  water.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({10, 20, 3}));  // the outline's extents, z included
  AcDbExtents extents;
  water.getGeomExtents(extents);
  EXPECT_TRUE(extents.maxPoint().isEqualTo({110, 120, 3}));
}

TEST_F(WaterValues, PictureCoversTheOuterOutlineAndIsClippedToIt) {
  // A 2000 x 1000 picture is 176.39 x 88.20 units at its natural size.
  const AcDbObjectId picture = definePicture(L"pond", 2000, 1000);
  struct Case {
    double width, height, u, v;
  };
  // This is the natural size from the comment above, computed in full because the vectors are
  // compared to within 1e-6.
  const double w0 = 2000 * 0.25 / 2.8346, h0 = 1000 * 0.25 / 2.8346;
  // The picture keeps its 2 : 1 shape and grows until it covers both sides. For 100 x 100 the
  // height decides and gives 200 x 100, for 300 x 50 the width decides and gives 300 x 150. An
  // outline of 10 x 10 is covered already, and the picture is not made smaller.
  const Case cases[] = {{100, 100, 200, 100}, {300, 50, 300, 150}, {10, 10, w0, h0}};
  for (const Case& c : cases) {
    AcdbPxaxgWater water;
    water.setImageDefId(picture);
    // The outline starts at (5, 5), so an origin left at zero would be noticed.
    water.addPline(
        points2d({{5, 5}, {5 + c.width, 5}, {5 + c.width, 5 + c.height}, {5, 5 + c.height}}),
        zeros(4));
    water.addPline(square(6, 6, 1), zeros(4));  // islands do not count
    water.M_SetImageClip();
    AcGePoint3d origin;
    AcGeVector3d u, v;
    water.getOrientation(origin, u, v);
    EXPECT_TRUE(origin.isEqualTo({5, 5, 0})) << c.width;
    EXPECT_NEAR(u.x, c.u, 1e-6) << c.width;
    EXPECT_NEAR(v.y, c.v, 1e-6) << c.width;
    // The four corners, kept closed on the first.
    ASSERT_EQ(water.clipBoundary().length(), 5) << c.width;
    EXPECT_TRUE(water.clipBoundary()[4].isEqualTo(water.clipBoundary()[0])) << c.width;
  }
  // A picture of no pixels covers the outline's extents exactly.
  const plandb::landscape::PicturePlacement bare =
      plandb::landscape::fitPicture({0, 0, 1}, {30, 10, 1}, AcGeVector2d(0, 0));
  // With no pixels there is no shape to keep, so the sides are just the extents' 30 and 10. Both
  // corners have z 1, and the vectors stay flat.
  EXPECT_TRUE(bare.u.isEqualTo({30, 0, 0}));
  EXPECT_TRUE(bare.v.isEqualTo({0, 10, 0}));
}

// The name is cut after the last separator of either kind and put in quotes. A path with no
// separator gives empty quotes instead of the whole text.
TEST_F(WaterValues, PictureNameIsThePartAfterTheLastSeparator) {
  struct Case {
    const wchar_t* path;
    const wchar_t* listed;
  };
  const Case cases[] = {{L"D:\\maps\\water\\lake.png", L"\"lake.png\""},
                        {L"../shared/ponds/pond.png", L"\"pond.png\""},
                        {L"mixed/a\\b.png", L"\"b.png\""},
                        {L"river.png", L"\"\""}};
  const AcDbObjectId id = definePicture(L"lake", 4, 4);
  for (const Case& c : cases) {
    {
      // The inner block closes the definition before the surface looks it up again to read its
      // path.
      Opened<AcDbRasterImageDef> def(id, AcDb::kForWrite);
      def->setSourceFileName(c.path);
    }
    AcdbPxaxgWater water;
    water.setImageDefId(id);
    EXPECT_EQ(water.M_GetImageDefName(), CString(c.listed)) << c.path;
  }
  AcdbPxaxgWater none;
  // With no picture attached the answer is still a pair of quotes, so the listing needs no special
  // case.
  EXPECT_EQ(none.M_GetImageDefName(), CString(L"\"\""));
}

}  // namespace
