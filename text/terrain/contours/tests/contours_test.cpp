// Contours: elevations carried by the geometry, drawn and interpolated by hand, numbered along a
// fence, traced from the terrain points and meshed between two.
#include <cmath>
#include <memory>
#include <set>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "plandb/helpers/points.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/contours/contour_mesh.h"
#include "text/terrain/contours/contour_tracing.h"
#include "text/terrain/contours/contours_commands.h"
#include "text/terrain/contours/curve_elevation.h"
#include "text/terrain/contours/middle_contour.h"

namespace {

using terraintest::TerrainTest;

// Lets a braced list of points stand where an array is wanted, both as a constructor argument and
// as the expected value of a comparison.
AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : list) points.append(p);
  return points;
}

// Shared helpers for the tests below: they add contours to the drawing and read the results back
// from the entities, so the tests judge what is stored in the drawing and not only what a call
// returns.
class Contours : public TerrainTest {
 protected:
  // A closed polygon of the corners at the elevation on the existing-contour layer.
  AcDbObjectId ring(const std::vector<AcGePoint2d>& corners, double z) {
    // Only the corners are given; the closing edge comes from the closed flag, so four corners
    // make four edges. The elevation belongs to the polyline as a whole, its vertices being 2D.
    auto* polyline = new AcDbPolyline;
    for (unsigned i = 0; i < corners.size(); ++i) polyline->addVertexAt(i, corners[i]);
    polyline->setClosed(true);
    polyline->setElevation(z);
    return add(polyline, L"DX-DGX");
  }
  // The first corner is (radius, 0) in either direction, because the sign is applied to the angle
  // and the angle of corner 0 is 0. Two rings of opposite direction therefore start on the same
  // ray.
  std::vector<AcGePoint2d> polygon(double radius, int sides, bool clockwise) {
    std::vector<AcGePoint2d> corners;
    for (int i = 0; i < sides; ++i) {
      const double a = (clockwise ? -2 : 2) * std::acos(-1.0) * i / sides;
      corners.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return corners;
  }
  // The loop condition also tests the opened spline, so an id that does not open as a spline gives
  // an empty array and a failed comparison instead of a crash.
  AcGePoint3dArray fitPoints(AcDbObjectId id) {
    Opened<AcDbSpline> spline(id, AcDb::kForRead);
    AcGePoint3dArray points;
    for (int i = 0; spline && i < spline->numFitPoints(); ++i) {
      AcGePoint3d p;
      spline->getFitPointAt(i, p);
      points.append(p);
    }
    return points;
  }
  // The −999 is what a test sees when the call leaves z unset; it lies far from the elevations
  // expected here, so it cannot pass for one of them.
  double startZ(AcDbObjectId id) {
    double z = -999;
    text::CurveStartElevation(id, z);
    return z;
  }
  // Vertices come in the iterator's order, n in a row for each of the m rows, so vertex k of a row
  // stands at n * row + k. Each vertex is closed once its position is copied, since an object left
  // open would block later opens for write.
  std::vector<AcGePoint3d> meshVertices(AcDbObjectId id, int& m, int& n) {
    Opened<AcDbPolygonMesh> mesh(id, AcDb::kForRead);
    m = mesh->mSize();
    n = mesh->nSize();
    std::vector<AcGePoint3d> points;
    std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
    for (; !it->done(); it->step()) {
      AcDbPolygonMeshVertex* vertex = nullptr;
      mesh->openVertex(vertex, it->objectId(), AcDb::kForRead);
      points.push_back(vertex->position());
      vertex->close();
    }
    return points;
  }
};

TEST_F(Contours, EachCurveKindCarriesItsElevationInItsGeometry) {
  struct Case {
    const char* what;
    std::function<AcDbEntity*()> make;
    int result;
  };
  // The line, the spline and the 3D polyline start with unequal heights, so they pass only if the
  // whole curve is levelled: the line from 1 to 2 must end with 7.5 at both ends. The text is the
  // one entity that is not a curve and expects 0.
  const std::vector<Case> cases = {
      {"line", [] { return new AcDbLine({0, 0, 1}, {5, 0, 2}); }, 1},
      {"arc", [] { return new AcDbArc({0, 0, 1}, 5, 0, 1); }, 1},
      {"circle", [] { return new AcDbCircle({0, 0, 1}, {0, 0, 1}, 5); }, 1},
      {"ellipse", [] { return new AcDbEllipse({0, 0, 1}, {0, 0, 1}, {5, 0, 0}, 0.5); }, 1},
      {"spline", [] { return new AcDbSpline(pointsOf({{0, 0, 1}, {5, 5, 2}, {9, 0, 3}})); }, 1},
      {"3D polyline",
       [] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, pointsOf({{0, 0, 1}, {5, 5, 2}})); }, 1},
      {"2D polyline",
       [] { return new AcDb2dPolyline(AcDb::k2dSimplePoly, pointsOf({{0, 0, 0}, {5, 5, 0}}), 1); }, 1},
      {"lightweight polyline",
       [] {
         auto* p = new AcDbPolyline;
         p->addVertexAt(0, {0, 0});
         p->addVertexAt(1, {5, 0});
         return p;
       },
       1},
      {"text", [this] { return new AcDbText({1, 1, 1}, L"x", drawing.db.textstyle(), 1, 0); }, 0},
  };
  const CString layer = M_GetLayerText(L"DX-DGX", 1);
  for (const Case& c : cases) {
    const AcDbObjectId id = add(c.make());
    EXPECT_EQ(text::SetCurveElevation(id, layer, 7.5), c.result) << c.what;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // Checked before the result is looked at: the text is refused an elevation, yet it still moves
    // to the layer.
    EXPECT_EQ(M_GetEntLayer(entity.get()), layer) << c.what;
    // The text stops here, because it cannot be opened as the curve that the end points are read
    // from.
    if (!c.result) continue;
    AcGePoint3d start, end;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    entity.close();
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    EXPECT_NEAR(start.z, 7.5, 1e-9) << c.what;
    EXPECT_NEAR(end.z, 7.5, 1e-9) << c.what;
  }
}

TEST_F(Contours, ChgElevGivesEachSelectionTheNextElevation) {
  std::vector<AcDbObjectId> lines;
  for (int i = 0; i < 3; ++i) lines.push_back(add(new AcDbLine({0, 10.0 * i, 0}, {100, 10.0 * i, 0})));
  answer({L""});
  for (int i = 0; i < 3; ++i) {
    // The window for line i reaches half a unit below and above y = 10i and one unit past both
    // ends, so it holds that line alone; for i = 1 it spans y from 9.5 to 10.5.
    const std::wstring below = std::to_wstring(10 * i - 0.5), above = std::to_wstring(10 * i + 0.5);
    answer({L"W", L"-1," + below, L"101," + above, L"", L""});
  }
  answer({L""});
  text::ChgElev();
  // No elevation is typed, so the values come from the command: 0 for the first selection, then 5
  // more for each further one.
  EXPECT_EQ(startZ(lines[0]), 0);
  EXPECT_EQ(startZ(lines[1]), 5);
  EXPECT_EQ(startZ(lines[2]), 10);
}

TEST_F(Contours, DrawDgxClosesWithCAndKeepsItsDefaultsApartFromDrawSJDGX) {
  answer({L"", L"0,0", L"10,0", L"10,10", L"C", L"", L"*cancel*"});
  text::DrawDgx();
  const auto splines = all<AcDbSpline>();
  ASSERT_EQ(splines.size(), 1u);
  // Closing with C adds the first point again at the end: three picked points give four fit
  // points, the last equal to the first.
  EXPECT_EQ(fitPoints(splines[0]), pointsOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}));
  // An interval of 7 and an elevation of 3 are given to DrawSJDGX only. If the two commands shared
  // their memory, the DrawDgx prompts checked next would show these values and not its own.
  answer({L"D", L"7", L"0,40", L"10,40", L"", L"3", L"*cancel*"});
  text::DrawSJDGX();
  printed.clear();
  answer({L"", L"0,20", L"10,20", L"", L""});
  answer({L"*cancel*"});
  text::DrawDgx();
  // DrawDgx still offers its interval of 5, and as its last contour was at 0, the next elevation
  // offered is 0 + 5 = 5.
  EXPECT_NE(printed.text().find(L"\n输入等高线间距或[间插(D)/类型(T)]<5.00>:"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n输入该等高线的高程<5.00>:"), std::wstring::npos);
  printed.clear();
  answer({L"D", L"", L"0,60", L"10,60", L"", L"*cancel*"});
  text::DrawSJDGX();
  // DrawSJDGX offers its own interval of 7 again, and after its contour at 3 the next elevation is
  // 3 + 7 = 10.
  EXPECT_NE(printed.text().find(L"输入等高线间距<7.00>:"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n输入该等高线的高程<10.00>:"), std::wstring::npos);
  // The contour of the cancelled elevation is gone; the design ones lie on their layer.
  EXPECT_EQ(all<AcDbSpline>().size(), 3u);
}

TEST_F(Contours, TheMiddleOfTwoClosedContoursHas51FitPointsAtTheMeanElevation) {
  ring({{0, 0}, {25, 0}, {25, 25}, {0, 25}}, 10);     // 100 long
  ring({{-2, -3}, {28, -3}, {28, 27}, {-2, 27}}, 20);  // 120 long, nearest (0, 0) at (-2, 0)
  answer({L"D", L"ALL", L"", L"*cancel*"});
  text::DrawDgx();
  const auto splines = all<AcDbSpline>();
  ASSERT_EQ(splines.size(), 1u);
  const AcGePoint3dArray middle = fitPoints(splines[0]);
  // The shorter ring sets the count: samples at 0, 2, 4 … 100 along its 100 units are 100 / 2 + 1
  // = 51, with both ends included.
  ASSERT_EQ(middle.length(), 51);
  for (const AcGePoint3d& p : middle) EXPECT_NEAR(p.z, 15, 1e-9);
  // The mean of (0, 0, 10) and its nearest point (-2, 0, 20). The left side of the outer ring is 2
  // away from (0, 0) and the lower side 3, so the left one is taken.
  EXPECT_TRUE(middle[0].isEqualTo({-1, 0, 15}));
  Opened<AcDbSpline> spline(splines[0], AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(spline.get()), M_GetLayerText(L"DX-DGX", 0));
}

TEST_F(Contours, InterpolatingOtherThanTwoContoursSaysSo) {
  // Three rings, all caught by ALL, are one more than the two contours an interpolation needs; the
  // message must appear and nothing may be drawn.
  for (int i = 0; i < 3; ++i) ring({{0, 10.0 * i}, {5, 10.0 * i}, {5, 10.0 * i + 5}}, i);
  answer({L"D", L"ALL", L""});
  text::DrawDgx();
  EXPECT_NE(printed.text().find(L"\n错误!只能选择两条相邻的等高线。"), std::wstring::npos);
  EXPECT_TRUE(all<AcDbSpline>().empty());
}

TEST_F(Contours, GroupDgxNumbersTheCurvesFromTheFenceStartOutwards) {
  // Both signs of the interval are expected to give the same falling elevations when the last
  // answer is 1.
  for (const wchar_t* interval : {L"1", L"-1"}) {
    TestDrawing fresh;
    std::vector<AcDbObjectId> lines;
    // The lines are made from the far end of the fence towards its start, so numbering them in the
    // order of creation would give the reverse of what is expected.
    for (int i = 5; i >= 1; --i) lines.push_back(add(new AcDbLine({0, 10.0 * i, 3}, {100, 10.0 * i, 3})));
    answer({L"50,0", L"50,60", interval, L"100", L"1"});
    text::GroupDgx();
    // Index 4 - i undoes that order: i = 0 is the line at y = 10, nearest the fence start, with
    // 100; i = 4 is the line at y = 50 with 96.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(startZ(lines[4 - i]), 100 - i) << interval << " " << i;
    // The start elevation offered is the 3 that the lines already carry.
    EXPECT_NE(printed.text().find(L"\n起点等高线高程<3.00>:"), std::wstring::npos);
    printed.clear();
  }
}

TEST(ContourTracing, ALevelAtACornerGivesNothingAndThroughTheMiddleCornerTwoSegments) {
  AcGePoint3dArray starts, ends;
  const AcGePoint3d c0(0, 0, 0), c1(10, 0, 5), c2(0, 10, 10);
  // At the lowest or the highest corner the level only touches the triangle in a point, so the
  // result is 0 and no segment is added. The length of 2 checked further down depends on this, as
  // the arrays are not emptied in between.
  EXPECT_EQ(text::SliceTriangle(c0, c1, c2, 0, starts, ends), 0);
  EXPECT_EQ(text::SliceTriangle(c0, c1, c2, 10, starts, ends), 0);
  EXPECT_EQ(text::SliceTriangle(c0, c1, c2, 5, starts, ends), 1);
  ASSERT_EQ(starts.length(), 2);
  // With the level at the middle corner, the first of the two segments has no length, starting and
  // ending at c1; the second ends halfway along c0–c2, at (0, 5, 5).
  EXPECT_TRUE(starts[0].isEqualTo(c1));
  EXPECT_TRUE(ends[0].isEqualTo(c1));
  EXPECT_TRUE(ends[1].isEqualTo({0, 5, 5}));
  // Emptied so that the length and the index 0 checked next speak of the following call alone.
  starts.setLogicalLength(0);
  ends.setLogicalLength(0);
  EXPECT_EQ(text::SliceTriangle(c0, c1, c2, 2.5, starts, ends), 1);
  EXPECT_EQ(starts.length(), 1);
  // 2.5 is half of the rise from c0 to c1 and a quarter of that from c0 to c2, which gives (5, 0)
  // on one edge and (0, 2.5) on the other.
  EXPECT_TRUE(starts[0].isEqualTo({5, 0, 2.5}));
  EXPECT_TRUE(ends[0].isEqualTo({0, 2.5, 2.5}));
}

TEST(ContourTracing, ChainsTakeTheFirstTouchingSegmentByTheFirstTestThatHolds) {
  // s0, then s1 whose end meets the last point, then s2 whose end meets the first; s3 alone.
  const AcGePoint3dArray starts = pointsOf({{1, 0, 4}, {3, 0, 4}, {0, 0, 4}, {9, 9, 4}});
  const AcGePoint3dArray ends = pointsOf({{2, 0, 4}, {2, 0.0005, 4}, {1, 0, 4}, {9, 8, 4}});
  const auto chains = text::chainSegments(starts, ends);
  ASSERT_EQ(chains.size(), 2u);
  // Each joint keeps the points of both segments, so three segments give six points. s1 is turned
  // round to go on from (2, 0), and its gap of 0.0005 counts as touching although both points are
  // kept as they are; s2 is put in front.
  EXPECT_EQ(chains[0], pointsOf({{0, 0, 4}, {1, 0, 4}, {1, 0, 4}, {2, 0, 4}, {2, 0.0005, 4}, {3, 0, 4}}));
  EXPECT_EQ(chains[1], pointsOf({{9, 9, 4}, {9, 8, 4}}));
  // A closed loop of four segments stays open with its last vertex on its first.
  const auto loop = text::chainSegments(pointsOf({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}),
                                        pointsOf({{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}));
  ASSERT_EQ(loop.size(), 1u);
  // Four segments of two points each, joints doubled.
  EXPECT_EQ(loop[0].length(), 8);
  EXPECT_TRUE(loop[0][0].isEqualTo(loop[0].last()));
}

class TracedContours : public Contours {
 protected:
  // A set, so the many segments of one level count once and only the distinct levels are compared.
  std::set<double> lineLevels() {
    std::set<double> levels;
    for (AcDbObjectId id : all<AcDbLine>()) levels.insert(startZ(id));
    return levels;
  }
};

TEST_F(TracedContours, LevelsAreTheMultiplesOfTheIntervalWithinTheTerrain) {
  struct Case {
    std::vector<double> heights;
    std::set<double> levels;
  };
  // With interval 2, heights from 3.5 to 12.2 give 4 to 12, and heights from -3.5 to 1 give -2 and
  // 0. The second case would catch rounding towards zero, which goes wrong below 0.
  for (const Case& c : {Case{{3.5, 12.2, 8, 5}, {4, 6, 8, 10, 12}}, Case{{-3.5, 1, 0.5, -1}, {-2, 0}}}) {
    TestDrawing fresh;
    const AcGePoint3d corners[] = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}};
    for (int i = 0; i < 4; ++i) addMarker({corners[i].x, corners[i].y, c.heights[i]});
    // One list of answers serves both runs. Choice 2 with type 0 makes the contours single lines,
    // the entities that lineLevels looks at; the last answer is the interval.
    answer({L"2", L"0", L"", L"2"});
    text::MakeDGX();
    text::MakeDGX();
    EXPECT_EQ(lineLevels(), c.levels);
  }
}

TEST_F(TracedContours, PolylinesChainTheSegmentsAndChoice2CancelledStaysTheDefault) {
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, 100, 0),
                               AcGePoint3d(100, 100, 0), AcGePoint3d(50, 50, 10)})
    addMarker(p);
  answer({L"1", L"5"});
  text::MakeDGX();
  const auto polylines = all<AcDbPolyline>();
  // The levels 0 and 10 are multiples of 5 too, but they only touch the lowest and highest corners
  // and give no segments, so one ring is left. The markers are polylines themselves and come
  // first, which makes the contour the last one.
  ASSERT_EQ(polylines.size(), 5u + 1);  // the markers and one closed ring at 5
  Opened<AcDbPolyline> flood(polylines.back(), AcDb::kForRead);
  EXPECT_EQ(flood->numVerts(), 8u);  // four segments, joints doubled
  EXPECT_FALSE(flood->isClosed());
  EXPECT_EQ(flood->elevation(), 5);
  EXPECT_TRUE(flood->hasPlinegen());
  flood.close();
  // The first run is cancelled after choice 2 is made, and the second must still offer 2 as its
  // default.
  answer({L"2", L"*cancel*", L"*cancel*"});
  text::MakeDGX();
  text::MakeDGX();
  EXPECT_NE(printed.text().find(L"设置线条类型(2)]<2>:"), std::wstring::npos);
}

TEST_F(Contours, AMeshBetweenConcentricContoursSlopesFromOneToTheOther) {
  add(new AcDbCircle({0, 0, 10}, {0, 0, 1}, 10), L"DX-DGX");
  add(new AcDbCircle({0, 0, 15}, {0, 0, 1}, 20), L"DX-DGX");
  answer({L"ALL", L"", L"4", L"3", L"*cancel*"});
  text::MtMesh();
  const auto meshes = all<AcDbPolygonMesh>();
  ASSERT_EQ(meshes.size(), 1u);
  int m = 0, n = 0;
  const auto vertices = meshVertices(meshes[0], m, n);
  EXPECT_EQ(m, 4);
  EXPECT_EQ(n, 3);
  ASSERT_EQ(vertices.size(), 12u);
  for (int row = 0; row < 4; ++row) {
    // Three vertices a row divide the way from 10 to 15 into two equal steps: 10, 12.5, 15.
    EXPECT_NEAR(vertices[3 * row].z, 10, 1e-9);
    EXPECT_NEAR(vertices[3 * row + 1].z, 12.5, 1e-9);
    EXPECT_NEAR(vertices[3 * row + 2].z, 15, 1e-9);
  }
  // The last row repeats the first, so four rows give three different directions round the
  // circles.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(vertices[k].isEqualTo(vertices[9 + k]));
  Opened<AcDbPolygonMesh> mesh(meshes[0], AcDb::kForRead);
  EXPECT_TRUE(mesh->isMClosed());
  EXPECT_FALSE(mesh->isNClosed());
  EXPECT_EQ(M_GetEntLayer(mesh.get()), M_GetLayerText(L"DX-3DM", 0));
}

TEST_F(Contours, AContourDrawnTheOtherWayDoesNotTwistTheMesh) {
  ring(polygon(10, 36, false), 10);
  ring(polygon(15, 36, true), 15);
  // 13 rows with the last on the first are 12 steps of 30 degrees. If the outer ring were followed
  // in its own direction, row 3 would join 90 degrees inside to about -90 outside.
  answer({L"ALL", L"", L"13", L"3", L"*cancel*"});
  text::MtMesh();
  int m = 0, n = 0;
  const auto vertices = meshVertices(all<AcDbPolygonMesh>().at(0), m, n);
  ASSERT_EQ(vertices.size(), 39u);
  for (int row = 0; row < 13; ++row) {
    const AcGePoint3d& inner = vertices[3 * row];
    const AcGePoint3d& outer = vertices[3 * row + 2];
    // The outer walk starts at its point nearest the inner start, a little along an edge.
    const double turn = std::remainder(std::atan2(outer.y, outer.x) - std::atan2(inner.y, inner.x),
                                       2 * std::acos(-1.0));
    EXPECT_LT(std::fabs(turn), 0.05) << row;
  }
}

TEST_F(Contours, MtMeshMakesNothingOfSmallCountsOrATextAndKeepsItsCountsForOneRun) {
  add(new AcDbCircle({0, 0, 10}, {0, 0, 1}, 10), L"DX-DGX");
  add(new AcDbCircle({0, 0, 15}, {0, 0, 1}, 20), L"DX-DGX");
  // Two rounds within one run: the first fails by a count of 1, the second by a count of 0.
  answer({L"ALL", L"", L"1", L"3", L"ALL", L"", L"4", L"0", L"*cancel*"});
  text::MtMesh();
  EXPECT_TRUE(all<AcDbPolygonMesh>().empty());
  // The counts of the first round are offered in the second although they made no mesh.
  EXPECT_NE(printed.text().find(L"\n横向格数<1>:"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n竖向格数<3>:"), std::wstring::npos);
  TestDrawing fresh;
  add(new AcDbCircle({0, 0, 10}, {0, 0, 1}, 10), L"DX-DGX");
  add(new AcDbText({0, 0, 0}, L"10", fresh.db.textstyle(), 1, 0), L"DX-DGX");
  printed.clear();
  // Blank answers take the counts offered, which are large enough, so it is the text in place of a
  // second contour that prevents the mesh.
  answer({L"ALL", L"", L"", L"", L"*cancel*"});
  text::MtMesh();
  EXPECT_TRUE(all<AcDbPolygonMesh>().empty());
  // A new run offers 150 and 30 again, not the 4 and 0 typed last.
  EXPECT_NE(printed.text().find(L"\n横向格数<150>:"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n竖向格数<30>:"), std::wstring::npos);
}

}  // namespace
