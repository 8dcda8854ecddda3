// Slope and aspect of a triangle, the point query, elevation bands, slope classes, the legend and
// the aspect drawings, on small terrains of markers.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "host/db/face.h"
#include "host/db/hatch.h"
#include "host/db/symbolrecords.h"
#include "host/ed/grread.h"
#include "plandb/helpers/terrain.h"
#include "text/terrain/analysis/analysis_commands.h"
#include "text/terrain/analysis/aspect_analysis.h"
#include "text/terrain/analysis/band_legend.h"
#include "text/terrain/analysis/elevation_bands.h"
#include "text/terrain/analysis/point_query.h"
#include "text/terrain/analysis/slope_analysis.h"
#include "text/terrain/analysis/triangle_slope.h"
#include "text/terrain/common/tests/terrain_fixture.h"

namespace {

using terraintest::TerrainTest;
using text::ColourTable;
constexpr double kPi = std::numbers::pi;

double degrees(double radians) { return radians * 180 / kPi; }

// The angle of (x, y) in 0 … 2π.
double angleOf(double x, double y) {
  // atan2 answers in -π … π, so the lower half is lifted by a full turn: (-0.1, -0.2) gives about
  // -116.57 degrees and becomes 243.43.
  const double a = std::atan2(y, x);
  return a < 0 ? a + 2 * kPi : a;
}

// Each row is minimum, maximum, colour code.
ColourTable tableOf(std::initializer_list<std::array<double, 3>> rows) {
  ColourTable table;
  for (const auto& row : rows) {
    table.minimums.push_back(row[0]);
    table.maximums.push_back(row[1]);
    table.colours.push_back(static_cast<text::ColourCode>(row[2]));
  }
  return table;
}

// The aspect runs from the reference corner towards the line at elevation 0. That is downhill for
// ground above 0 and uphill for ground below it, hence the two expected directions.
TEST(TriangleSlope, PlanesGiveTheirGradientAndFallAboveZeroOrRiseBelowIt) {
  struct Plane {
    double a, b, c;
  };
  // Each constant is large enough to keep all three corners on its own side of elevation 0, so the
  // sign of c alone decides the expected direction.
  for (const Plane& p : {Plane{0.1, 0.2, 10}, Plane{-0.3, 0.05, 50}, Plane{0, -1, 200},
                         Plane{0.1, 0.2, -100}, Plane{-0.5, 0, -20}}) {
    const auto at = [&](double x, double y) { return AcGePoint3d(x, y, p.a * x + p.b * y + p.c); };
    double slope = -1, aspect = -1;
    EXPECT_EQ(text::CalTrianglePodu(at(0, 0), at(10, 0), at(0, 10), slope, aspect), 1);
    EXPECT_NEAR(slope, 100 * std::hypot(p.a, p.b), 1e-9) << p.a << "," << p.b;
    const double expected = p.c > 0 ? angleOf(-p.a, -p.b) : angleOf(p.a, p.b);
    EXPECT_NEAR(aspect, expected, 1e-9) << p.a << "," << p.b << "," << p.c;
  }
}

TEST(TriangleSlope, FlatTrianglesAndTheReferenceCorner) {
  double slope = -1, aspect = -1;
  // A level plane at 7 runs parallel to elevation 0 and meets it in no line, so the -1 start
  // values must be replaced by zeros.
  text::CalTrianglePodu({0, 0, 7}, {10, 0, 7}, {0, 10, 7}, slope, aspect);
  EXPECT_EQ(slope, 0);
  EXPECT_EQ(aspect, 0);
  text::CalTrianglePodu({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, slope, aspect);
  EXPECT_EQ(slope, 0);
  // Corners at 0, 0, 5 measure from the third, at 5, 0, 0 from the first: the same corner here.
  double first = 0, firstAspect = 0;
  // The plane is z = 0.5 y with its zero line along y = 0. From (0, 10, 5) the nearest point is
  // the origin: rise 5 over run 10 is 50 %, pointing south at 1.5 π.
  text::CalTrianglePodu({0, 0, 0}, {10, 0, 0}, {0, 10, 5}, first, firstAspect);
  text::CalTrianglePodu({0, 10, 5}, {0, 0, 0}, {10, 0, 0}, slope, aspect);
  EXPECT_NEAR(first, 50, 1e-9);
  EXPECT_NEAR(slope, first, 1e-9);
  EXPECT_NEAR(aspect, 1.5 * kPi, 1e-9);
  // Ground crossing 0 turns with the last corner off 0: above it falls, below it rises.
  text::CalTrianglePodu({0, 0, -5}, {0, 10, 0}, {10, 0, 5}, slope, aspect);
  // The plane is z = x + 0.5 y - 5. The last corner off 0 is (10, 0, 5), so the direction is the
  // fall (-1, -0.5); the reversed order below ends on (0, 0, -5) and gives the opposite one.
  EXPECT_NEAR(aspect, angleOf(-1, -0.5), 1e-9);
  text::CalTrianglePodu({10, 0, 5}, {0, 10, 0}, {0, 0, -5}, first, firstAspect);
  EXPECT_NEAR(firstAspect, angleOf(1, 0.5), 1e-9);
  EXPECT_NEAR(first, slope, 1e-9);
}

class Analysis : public TerrainTest {
 protected:
  // Markers 10 apart over 0 … 20 on the plane.
  void plane(double a, double b, double c) {
    // Nine markers make four squares, hence the eight triangles that later tests count.
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        addMarker(AcGePoint3d(10 * i, 10 * j, a * 10 * i + b * 10 * j + c));
  }
  template <class T>
  int count() {
    return static_cast<int>(all<T>().size());
  }
  std::vector<AcDbObjectId> onLayer(const CString& layer) {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : entities()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (entity && M_GetEntLayer(entity.get()) == layer) found.push_back(id);
    }
    return found;
  }
  AcCmColor layerColour(const CString& name) {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table) table->getAt(name.GetString(), id);
    // The table is closed before the record is opened; an unknown name leaves the id null and ends
    // in a default colour.
    table.close();
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForRead);
    return record ? record->color() : AcCmColor();
  }
  // Reads the vertices of the first loop, at index 0, and drops the bulges.
  static std::vector<AcGePoint2d> loop(AcDbObjectId hatchId) {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    hatch->getLoopAt(0, type, vertices, bulges);
    return {vertices.begin(), vertices.end()};
  }
};

TEST_F(Analysis, CalAnyWPrintsEachPickAndLeavesNoHighlight) {
  plane(0.1, 0.2, 10);
  // Two picks inside the terrain and one far outside; the empty answer ends the questions. The
  // heights follow from the plane: 0.1 * 5 + 0.2 * 2 + 10 = 10.9 and 0.1 * 6 + 0.2 * 3 + 10 =
  // 11.2.
  answer({L"5,2", L"6,3", L"100,100", L""});
  text::CalAnyW();
  const std::wstring out = printed.text();
  // The plane falls towards (-0.1, -0.2): 243.43 degrees counter-clockwise from east, as said.
  EXPECT_NE(out.find(L"\n位置:(5.00,2.00) 标高为:10.900 坡度:22.36% 坡向:243.43°(自东逆时针)"),
            std::wstring::npos)
      << out;
  EXPECT_NE(out.find(L"\n位置:(6.00,3.00) 标高为:11.200 坡度:22.36% 坡向:243.43°"),
            std::wstring::npos);
  EXPECT_NE(out.find(L"\n位置:(100.00,100.00) 标高为:"), std::wstring::npos);
  EXPECT_NE(out.find(L"坡度:0.00% 坡向:0.00°"), std::wstring::npos);
  EXPECT_TRUE(pxaTemporaryVectors().empty()) << "the highlight is taken away at the end";
}

TEST_F(Analysis, CalAnyWHighlightsTheTriangleOfTheLastPickInside) {
  plane(0.1, 0.2, 10);
  AcGePoint3dArray points;
  M_GetLsdData(points, 0);
  AcGePoint3dArray triangles;
  ASSERT_TRUE(M_GetTrianglePts(points, triangles));
  text::PointQuery query;
  ASSERT_TRUE(text::QueryTerrainAt(triangles, {5, 2, 0}, query));
  EXPECT_EQ(query.triangle.length(), 3);
  EXPECT_NEAR(query.height, 10.9, 1e-9);
  // The same query object is used again on purpose: a point outside still returns true, but must
  // clear the triangle and slope left by the pick before.
  ASSERT_TRUE(text::QueryTerrainAt(triangles, {100, 100, 0}, query));
  EXPECT_TRUE(query.triangle.isEmpty());
  EXPECT_EQ(query.slope, 0);
  answer({L""});
  text::CalAnyW();
  EXPECT_EQ(printed.text(), L"\n输入位置:") << "Enter at once prints nothing but the question";
}

TEST(ElevationBands, RingsOfATriangleInOneBandAtItsCornerAndAcrossTwoBands) {
  const AcGePoint3d a(0, 0, 0), b(10, 0, 5), c(0, 10, 10);
  // The corners go in as c, a, b, yet the ring starts at the lowest one and climbs, so the result
  // does not depend on the order given. The six points are the three edges as pairs of ends.
  const AcGePoint3dArray inside = text::BandRing(c, a, b, -1, 20);
  ASSERT_EQ(inside.length(), 6);
  const AcGePoint3d ring[6] = {a, b, b, c, c, a};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inside[i], ring[i]) << i;
  EXPECT_TRUE(text::BandRing(a, b, c, 10, 20).isEmpty()) << "touching the top corner only";
  EXPECT_TRUE(text::BandRing(a, b, c, -5, 0).isEmpty()) << "up to the lowest corner";
  // The band's top cuts b-c at a fifth of its length, (8, 2, 6), and a-c at (0, 6, 6). Corner b at
  // height 5 stays inside, which keeps the ring at six points.
  const AcGePoint3dArray lower = text::BandRing(a, b, c, 0, 6);
  ASSERT_EQ(lower.length(), 6);
  EXPECT_EQ(lower[2], b);
  EXPECT_NEAR(lower[3].z, 6, 1e-12);
  EXPECT_NEAR(lower[3].x, 8, 1e-12);
  EXPECT_NEAR(lower[4].y, 6, 1e-12);
  // Corner b lies below 6, so what remains is the tip at c, bounded by two edges and therefore
  // four points.
  const AcGePoint3dArray upper = text::BandRing(a, b, c, 6, 10);
  EXPECT_EQ(upper.length(), 4);
  AcGePoint3d point;
  // Height 11 is above both ends of the edge, so no point is found.
  EXPECT_EQ(text::EdgePointAtHeight(a, c, 11, point), 0);
  EXPECT_EQ(text::EdgePointAtHeight(AcGePoint3d(0, 0, 3), AcGePoint3d(4, 0, 3), 3, point), 1);
  EXPECT_EQ(point, AcGePoint3d(0, 0, 3)) << "a level edge gives its first end";
}

TEST_F(Analysis, FacesTakeTheFactorOrTrueHeightsAndFillsLieFlat) {
  const CString layer = L"bands";
  const AcGePoint3dArray six = text::BandRing({0, 0, 1}, {10, 0, 2}, {0, 10, 3}, 0, 5);
  // A factor of 0 or less means true heights, so corner 1 at z 2 stays at 2; with factor 2 it
  // rises to 4.
  for (double factor : {0.0, -1.0, 2.0}) {
    EXPECT_EQ(text::MakeBandFaces(six, 0xC2FF0000u, layer, factor), 1);
    const auto faces = all<AcDbFace>();
    // A ring of six points becomes two faces, so the first face of the newest ring is the second
    // from the end.
    ASSERT_EQ(faces.size() % 2, 0u);
    Opened<AcDbFace> face(faces[faces.size() - 2], AcDb::kForRead);
    AcGePoint3d corner;
    face->getVertexAt(1, corner);
    EXPECT_EQ(corner.z, 2 * (factor > 0 ? factor : 1)) << factor;
    // The code is above 0xFFFFFF, so it is a true colour and not a colour index.
    EXPECT_TRUE(face->color().isByColor());
  }
  EXPECT_EQ(text::MakeSolidFill(six, 3, layer), 1);
  const auto fills = all<AcDbHatch>();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(loop(fills[0]).size(), 7u) << "six points and the first again";
  Opened<AcDbHatch> fill(fills[0], AcDb::kForRead);
  EXPECT_EQ(fill->colorIndex(), 3);
  EXPECT_EQ(fill->elevation(), 0);
  // An empty ring makes no hatch and is reported as 0.
  EXPECT_EQ(text::MakeSolidFill(AcGePoint3dArray(), 3, layer), 0);
}

TEST_F(Analysis, OverlapsAreDrawnTwiceGapsNotAndFlatGroundOnlyGetsTheLegend) {
  addMarker({0, 0, 0});
  addMarker({10, 0, 5});
  addMarker({0, 10, 10});
  AcGePoint3dArray points;
  M_GetLsdData(points, 0);
  // The terrain runs from 0 to 10. Heights 4 to 6 belong to both of the first two bands and are
  // filled on both layers, while the third band starts at 20 and cuts nothing.
  ASSERT_TRUE(
      text::DrawElevationBands(points, tableOf({{0, 6, 1}, {4, 10, 2}, {20, 30, 3}}), 0, 5));
  EXPECT_EQ(onLayer(text::ElevationLayer(0)).size(), 1u);
  EXPECT_EQ(onLayer(text::ElevationLayer(1)).size(), 1u);
  EXPECT_TRUE(onLayer(text::ElevationLayer(2)).empty()) << "a band above the terrain";
  EXPECT_EQ(layerColour(text::ElevationLayer(1)).colorIndex(), 2);
}

TEST_F(Analysis, DxHightFxOnFlatGroundDrawsOnlyTheLegend) {
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), AcGePoint3d(0, 10, 5)})
    addMarker(p);
  play({L"click ok"});
  text::DXHightFX();
  // All corners share height 5, so no band gets a fill and the hatches counted here are the
  // legend's swatches.
  EXPECT_EQ(count<AcDbHatch>(), 20) << "one swatch a legend row";
  EXPECT_TRUE(all<AcDbFace>().empty());
  // Each legend row is a swatch, a frame and a text; the one more is the title.
  EXPECT_EQ(onLayer(M_GetLayerText(L"TX-TUL", 0)).size(), 20u * 3 + 1);
}

TEST_F(Analysis, DxHightFxAsFacesAsksTheFactorAndRemembersTheMode) {
  addMarker({0, 0, 0});
  addMarker({10, 0, 5});
  addMarker({0, 10, 10});
  // The script switches the drawing to faces, which is what brings up the question for the factor.
  play({L"choose 1079 2", L"click 1074", L"click ok"});
  answer({L"3"});
  text::DXHightFX();
  const auto faces = all<AcDbFace>();
  ASSERT_FALSE(faces.empty());
  AcGePoint3d corner;
  double highest = 0;
  for (AcDbObjectId id : faces) {
    Opened<AcDbFace> face(id, AcDb::kForRead);
    for (Adesk::UInt16 i = 0; i < 4; ++i) {
      face->getVertexAt(i, corner);
      highest = std::max(highest, corner.z);
    }
  }
  // The top corner at 10 times the answered factor 3. The loop takes the maximum over the four
  // vertices of each face, so the order of the faces does not matter.
  EXPECT_NEAR(highest, 30, 1e-9);
  EXPECT_NE(printed.text().find(L"\n输入沿Z方向缩放倍数<5.00>:"), std::wstring::npos);
  // The mode is not chosen again, yet the factor is asked, with the previous 3 as its default:
  // both choices outlive the first run.
  play({L"click ok"});
  answer({L""});
  text::DXHightFX();
  EXPECT_NE(printed.text().find(L"\n输入沿Z方向缩放倍数<3.00>:"), std::wstring::npos);
}

TEST(SlopeClasses, RowsAsTheyStandWithRowZeroForTheRest) {
  const ColourTable table = tableOf({{5, 10, 1}, {10, 20, 2}, {30, 40, 3}});
  struct Case {
    double slope;
    int row;
  };
  // Slope 10 shows that a minimum belongs to its row and a maximum to the next. 0 and 25 lie in no
  // range and fall to row 0, and 40 and 400 are held by the last row.
  for (const Case& c :
       {Case{0, 0}, Case{7, 0}, Case{10, 1}, Case{25, 0}, Case{35, 2}, Case{40, 2}, Case{400, 2}})
    EXPECT_EQ(text::SlopeClass(table, c.slope), c.row) << c.slope;
  EXPECT_EQ(text::SlopeClass(tableOf({{0, 10, 1}, {5, 20, 2}}), 7), 1) << "a later row wins";
}

TEST_F(Analysis, GridCellsOutsideTheTerrainStayEmptyAndLayersKeepTheirFirstColour) {
  const ColourTable table = tableOf({{0, 100, 1}});
  // One corner at exactly -1 is enough to leave out the whole cell.
  text::FillGridCellPodu(table, {0, 0, 1}, {10, 0, -1}, {10, 10, 1}, {0, 10, 1});
  EXPECT_TRUE(all<AcDbHatch>().empty());
  text::FillTrianglePodu(table, {0, 0, 1}, {10, 0, 1}, {0, 10, 2});
  // Same triangle and class, another colour: the new fill takes 5, while the layer made by the
  // first call keeps 1.
  text::FillTrianglePodu(tableOf({{0, 100, 5}}), {0, 0, 1}, {10, 0, 1}, {0, 10, 2});
  const auto fills = onLayer(L"DX-坡度分析00");
  ASSERT_EQ(fills.size(), 2u);
  Opened<AcDbHatch> second(fills[1], AcDb::kForRead);
  EXPECT_EQ(second->colorIndex(), 5);
  EXPECT_EQ(layerColour(L"DX-坡度分析00").colorIndex(), 1);
}

TEST_F(Analysis, TheSlopeGridReachesTheFarEdges) {
  AcGePoint3dArray terrain;
  terrain.append(AcGePoint3d(0, 0, 0));
  terrain.append(AcGePoint3d(25, 20, 0));
  const text::SlopeGrid grid = text::LaySlopeGrid(terrain, 10);
  // In x, 25 / 10 rounds up to 3 steps and so 4 points, the last at 30, beyond the terrain. In y,
  // 20 / 10 is exact and ends on the edge.
  EXPECT_EQ(grid.columns, 4);
  EXPECT_EQ(grid.rows, 3);
  EXPECT_EQ(grid.points[grid.points.length() - 1], AcGePoint3d(30, 20, 0));
}

TEST_F(Analysis, DixinPoduByGridAndByTrianglesFillsEveryCellWithItsClass) {
  plane(0.1, 0.2, 10);
  play({L"click ok"});
  answer({L"5"});
  text::DixinPodu();
  // 20 by 20 at 5: 4 by 4 cells, all of slope 22.36 % (row 4 of the default table).
  EXPECT_EQ(onLayer(L"DX-坡度分析04").size(), 16u);
  EXPECT_NE(printed.text().find(L"\n输入网格间距<10.00>:"), std::wstring::npos);
  // Switches to the triangle method, which asks no spacing and adds one fill for each of the eight
  // triangles.
  play({L"click 1073", L"click ok"});
  text::DixinPodu();
  EXPECT_EQ(onLayer(L"DX-坡度分析04").size(), 16u + 8);
  play({L"click ok"});
  text::DixinPodu();
  EXPECT_EQ(onLayer(L"DX-坡度分析04").size(), 16u + 8 + 8) << "the method is remembered";
  answer({L"0"});
  // Back to the grid method, where the waiting answer 0 is refused before anything is drawn, so
  // the count stays at 16 + 8 + 8.
  play({L"click 1074", L"click ok"});
  text::DixinPodu();
  EXPECT_EQ(onLayer(L"DX-坡度分析04").size(), 32u) << "a spacing of 0 ends it";
}

// A survey on a grid, 11 x 11 points 20 and 15 apart over 200 x 150 on a plane of 11.18 %: the
// slope grid at 10 has its points on the terrain's outline along all four sides, and every one
// of its 20 x 15 cells is coloured.
TEST_F(Analysis, EveryCellOfTheSlopeGridOverASurveyedGridIsColoured) {
  for (int row = 0; row <= 10; ++row)
    for (int column = 0; column <= 10; ++column)
      addMarker(AcGePoint3d(20.0 * column, 15.0 * row, 0.05 * 20 * column + 0.1 * 15 * row));
  play({L"click ok"});
  answer({L"10"});
  text::DixinPodu();
  // 200 / 10 by 150 / 10 cells make 300. A point on the outline that came back as -1 would take
  // its cells away, so the full count proves that the border is inside.
  EXPECT_EQ(onLayer(L"DX-坡度分析02").size(), 300u);
}

TEST_F(Analysis, TheLegendStacksItsRowsUpwardsUnderItsTitle) {
  const ColourTable table = tableOf({{0, 5, 1}, {5, 10, 2}, {10, 15, 3}});
  text::DrawBandLegend({100, 200, 0}, table, 1);
  const CString layer = M_GetLayerText(L"TX-TUL", 0);
  std::vector<std::pair<std::wstring, AcGePoint3d>> texts;
  for (AcDbObjectId id : all<AcDbText>()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    texts.emplace_back(text->textStringCopy().str(), text->position());
    EXPECT_EQ(M_GetEntLayer(text.get()), layer);
  }
  // The text height that all legend offsets are multiples of.
  const double h = 3.5;
  ASSERT_EQ(texts.size(), 4u);
  // The first row names just its maximum and the last just its minimum, as the ranges are open at
  // the ends; the row between names both.
  EXPECT_EQ(texts[0].first, L"高程：5.00米以下");
  EXPECT_EQ(texts[0].second, AcGePoint3d(100 - 50 * h + 6 * h, 200 - 1.44 * h, 0));
  EXPECT_EQ(texts[1].first, L"高程：5.00米-10.00米");
  EXPECT_EQ(texts[2].first, L"高程：10.00米以上");
  // Rows are 2.5 h = 8.75 apart, so the third text sits 17.5 above the first.
  EXPECT_NEAR(texts[2].second.y, 200 + 2.5 * h * 2 - 1.44 * h, 1e-9);
  EXPECT_EQ(texts[3].first, L"图例");
  // The title hangs on the top row, 3 h above that row's base, and so moves up with the number of
  // rows.
  EXPECT_EQ(texts[3].second, AcGePoint3d(100 - 44 * h, 200 + 2.5 * h * 2 + 3 * h, 0));
  const auto frames = all<AcDbPolyline>();
  ASSERT_EQ(frames.size(), 3u);
  Opened<AcDbPolyline> frame(frames[0], AcDb::kForRead);
  AcGePoint2d corner;
  frame->getPointAt(2, corner);
  EXPECT_EQ(corner, AcGePoint2d(100 - 50 * h + 5 * h, 200 - 1.88 * h));
  EXPECT_TRUE(frame->isClosed());
  // A row that is both first and last is worded as the first. Kind 0 changes the wording to slope
  // in percent.
  EXPECT_EQ(text::LegendRowText(tableOf({{0, 5, 1}}), 0, 0), L"坡度：5.00%以下");
}

TEST(AspectClasses, FlatFirstThenSectorsOfAQuarterRightAngleEachSide) {
  struct Case {
    double slope, aspect;
    const wchar_t* name;
    int colour;
  };
  // Sectors are 45 degrees wide and centred on their direction, with the lower bound included: π /
  // 8 is already northeast, and 15 π / 8 starts the east sector that wraps through 0. A slope of
  // 0.009 is plain ground whatever its aspect.
  for (const Case& c :
       {Case{0, 1, L"平地", 8}, Case{0.009, 3, L"平地", 8}, Case{5, 0, L"东", 2},
        Case{5, kPi / 8, L"东北", 30}, Case{5, 15 * kPi / 8, L"东", 2}, Case{5, kPi / 2, L"北", 1},
        Case{5, kPi, L"西", 5}, Case{5, 1.25 * kPi, L"西南", 150}, Case{5, 1.5 * kPi, L"南", 4},
        Case{5, 1.75 * kPi, L"东南", 3}, Case{5, 0.75 * kPi, L"西北", 6}}) {
    const text::AspectClass found = text::AspectClassOf(c.slope, c.aspect);
    EXPECT_STREQ(found.name, c.name) << c.aspect;
    EXPECT_EQ(found.colour, c.colour) << c.aspect;
  }
}

TEST_F(Analysis, AFlatTriangleIsPlainGroundPointingEastAtZeroPercent) {
  const AcGePoint3d c0(0, 0, 5), c1(30, 0, 5), c2(0, 30, 5);
  EXPECT_EQ(text::DrawTriangleAspect(L"", c0, c1, c2, 2, text::AspectDrawing::kClassFill), 1);
  EXPECT_EQ(text::DrawTriangleAspect(L"arrows", c0, c1, c2, 2, text::AspectDrawing::kArrow), 1);
  EXPECT_EQ(text::DrawTriangleAspect(L"labels", c0, c1, c2, 2, text::AspectDrawing::kLabel), 1);
  EXPECT_EQ(layerColour(L"DX-坡向平地").colorIndex(), 8);
  ASSERT_EQ(onLayer(L"DX-坡向平地").size(), 1u);
  Opened<AcDbPolyline> arrow(all<AcDbPolyline>()[0], AcDb::kForRead);
  ASSERT_EQ(arrow->numVerts(), 3u);
  AcGePoint2d p;
  double start = -1, end = -1;
  // The centre of the corners is (10, 10), and size 2 puts the ends one unit to each side. The
  // width starts at 1 in the middle and tapers to 0, which makes the second half the arrow head.
  const AcGePoint2d expected[3] = {{9, 10}, {10, 10}, {11, 10}};
  const double widths[3] = {0, 1, 0};
  for (unsigned i = 0; i < 3; ++i) {
    arrow->getPointAt(i, p);
    arrow->getWidthsAt(i, start, end);
    EXPECT_NEAR(p.x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-9) << i;
    EXPECT_EQ(start, widths[i]) << i;
    EXPECT_EQ(end, 0) << i;
  }
  Opened<AcDbText> label(all<AcDbText>()[0], AcDb::kForRead);
  EXPECT_EQ(label->textStringCopy(), L"i=0.00%");
  EXPECT_EQ(label->widthFactor(), 0.8);
  EXPECT_EQ(label->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(label->verticalMode(), AcDb::kTextVertMid);
  // The text is centred both ways, so the alignment point, not the position, has to lie on the
  // triangle's centre.
  EXPECT_NEAR(label->alignmentPoint().x, 10, 1e-9);
  EXPECT_EQ(text::DrawTriangleAspect(L"", {0, 0, 1}, {5, 5, 2}, {10, 10, 3}, 2,
                                     text::AspectDrawing::kArrow),
            0)
      << "corners on one line have no centre";
}

TEST_F(Analysis, LabelsTurnToTheAspectAndTheAnswerChoosesTheArrowLayer) {
  plane(0.1, 0.2, 10);
  text::DxPoduTxt();
  const auto labels = all<AcDbText>();
  ASSERT_EQ(labels.size(), 8u);
  Opened<AcDbText> label(labels[0], AcDb::kForRead);
  EXPECT_EQ(label->textStringCopy(), L"i=22.36%");
  // The label's rotation is the aspect in radians, here the fall direction (-0.1, -0.2).
  EXPECT_NEAR(label->rotation(), angleOf(-0.1, -0.2), 1e-9);
  EXPECT_EQ(M_GetEntLayer(label.get()), M_GetLayerText(L"DM-POD", 0));
  label.close();
  struct Case {
    const wchar_t* answer;
    bool onAnnotationLayer;
  };
  // Answer 1 puts the arrows on the annotation layer, while 2 and -1 draw the same eight arrows
  // elsewhere.
  for (const Case& c : {Case{L"1", true}, Case{L"2", false}, Case{L"-1", false}}) {
    const size_t before = all<AcDbPolyline>().size();
    answer({c.answer});
    text::DxPoduDir();
    const auto arrows = all<AcDbPolyline>();
    ASSERT_EQ(arrows.size(), before + 8) << c.answer;
    Opened<AcDbPolyline> last(arrows.back(), AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(last.get()) == M_GetLayerText(L"DM-POD", 0), c.onAnnotationLayer)
        << c.answer;
  }
  answer({L""});
  text::DxPoduDir();
  // The aspect of 243.43 degrees lies between 202.5 and 247.5, the southwest sector.
  EXPECT_EQ(onLayer(L"DX-坡向西南").size(), 8u) << "the default answer fills the classes";
}

}  // namespace
