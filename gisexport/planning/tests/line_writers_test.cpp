// The line writers into a GeoPackage, read back by ogrinfo: polylines segment by segment and
// whole, arcs with their curve elements, the common attributes, short and low curves.
#include <cmath>
#include <numbers>

#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/lines/line_writers.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/xdata.h"

namespace {

using namespace gisexport::planning;

// Fixture for the curve writer. Each test puts entities in the drawing, runs them through write(),
// and checks the text that ogrinfo prints for the class, so what is tested is the stored feature
// and not the writer's buffer.
class LineWriters : public PlanningTarget {
 protected:
  // Writes the entities as the kind does and lists the class.
  std::string write(int kind, const wchar_t* name,
                    std::initializer_list<std::pair<AcDbObjectId, bool>> entities,
                    int* written = nullptr) {
    openGeoPackage();
    auto featureClass = CreateKindFeatureClass(*workspace, name, kind, 3);
    EXPECT_TRUE(featureClass);
    if (!featureClass) return "";
    {
      // The inner block ends the cursor's life before the feature class is reset and the listing
      // is read. Release() is checked too, so a failed final write shows up here and not as a
      // puzzling listing.
      auto cursor = featureClass->Insert(true);
      const KindTarget target{kind, *featureClass, *cursor, L"KG001"};
      int any = 0;
      // The flag beside each id chooses whole (true) or segment by segment (false). The sum counts
      // entities, not features: a polyline of three segments adds 1 although it gives three
      // features.
      for (auto [id, whole] : entities) any += OutCurve(target, id, whole);
      if (written) *written = any;
      EXPECT_TRUE(cursor->Release());
    }
    // Let go of the class before ogrinfo opens the same data from outside.
    featureClass.reset();
    return listing(wideToUtf8(name).c_str());
  }
  // Colour 256 means by layer, so the default takes its colour from the layer, which is created
  // here with colour 1. Any other index is the entity's own.
  AcDbObjectId threeSegments(int colour = 256) {
    auto* p = new AcDbPolyline;
    int i = 0;
    // Four vertices give three straight segments: (0,0) to (10,0), (10,0) to (10,10), and (10,10)
    // to (20,10).
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {20, 10}})
      p->addVertexAt(i++, AcGePoint2d(x, y));
    // The elevation separates the two ways of writing: segments are expected at z 0, the whole
    // polyline at z 4.
    p->setElevation(4);
    p->setColorIndex(std::uint16_t(colour));
    return add(p, L"道路中线", 1);
  }
};

TEST_F(LineWriters, SegmentBySegmentAtZeroWithTheLayerAndNoCurveValues) {
  int written = 0;
  const std::string out = write(4, L"ROADZX", {{threeSegments(), false}}, &written);
  // One entity was written, while the listing below holds a feature for each of its three
  // segments.
  EXPECT_EQ(written, 1);
  EXPECT_EQ(occurrences(out, "OGRFeature(ROADZX)"), 3) << out;
  EXPECT_NE(out.find("((0 0 0,10 0 0))"), std::string::npos) << out;
  EXPECT_NE(out.find("((10 10 0,20 10 0))"), std::string::npos) << out;
  EXPECT_EQ(occurrences(out, "LAYNAME (String) = 道路中线"), 3) << out;
  // Straight segments have no radius, yet the field is expected to hold 0 and not to be left out.
  EXPECT_EQ(occurrences(out, "CURRADIUS (Real) = 0"), 3) << out;
  EXPECT_EQ(occurrences(out, "GHCODE (String) = KG001"), 3) << out;
  EXPECT_EQ(occurrences(out, "IDXCODE (String) = AcDbPolyline"), 3) << out;
  EXPECT_EQ(occurrences(out, "ENTCOLOR (String) = 1"), 3) << "by layer: the layer's colour\n"
                                                           << out;
}

TEST_F(LineWriters, WholeAtItsElevation) {
  // The polyline's own colour 3 differs from its layer's 1, so the ENTCOLOR check shows that the
  // entity's colour wins when it has one.
  const std::string out = write(24, L"DKLINE", {{threeSegments(3), true}});
  EXPECT_EQ(occurrences(out, "OGRFeature(DKLINE)"), 1) << out;
  EXPECT_NE(out.find("((0 0 4,10 0 4,10 10 4,20 10 4))"), std::string::npos) << out;
  EXPECT_NE(out.find("ENTCOLOR (String) = 3"), std::string::npos) << out;
}

TEST_F(LineWriters, AnArcCarriesItsCurveElements) {
  // A quarter circle of radius 10 gives values that can be worked by hand. CURVEANG is half the
  // sweep, pi/4 = 0.78539; CURVELEN is 10 * pi/2 = 15.70796; CURVETANG is 10 * tan(pi/4) = 10;
  // CURVEARC is 10 * (1/cos(pi/4) - 1) = 4.14213. The expected texts are cut short, so they match
  // whatever further digits are printed.
  const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, std::numbers::pi / 2), L"DL-ZX");
  const std::string out = write(4, L"ROADZX", {{arc, false}});
  EXPECT_NE(out.find("CURRADIUS (Real) = 10"), std::string::npos) << out;
  EXPECT_NE(out.find("CURVEANG (Real) = 0.78539"), std::string::npos) << out;
  EXPECT_NE(out.find("CURVELEN (Real) = 15.70796"), std::string::npos) << out;
  EXPECT_NE(out.find("CURVETANG (Real) = 10"), std::string::npos) << out;
  EXPECT_NE(out.find("CURVEARC (Real) = 4.14213"), std::string::npos) << out;
}

TEST_F(LineWriters, AClockwiseArcSegmentRunsFromItsEndToItsStart) {
  auto* p = new AcDbPolyline;
  // A bulge is the tangent of a quarter of the sweep, negative for clockwise. -1 is therefore 180
  // degrees, here about the centre (10,0) with radius 10 and through (10,10).
  p->addVertexAt(0, AcGePoint2d(0, 0), -1);  // a clockwise half circle
  p->addVertexAt(1, AcGePoint2d(20, 0));
  const AcDbObjectId id = add(p, L"DL-ZX");
  const std::string out = write(4, L"ROADZX", {{id, false}});
  // An arc runs counterclockwise from its start angle, so this one begins at (20,0), the
  // polyline's second vertex, and ends at (0,0).
  EXPECT_NE(out.find("((20.0 0.0 0,"), std::string::npos) << out;
  EXPECT_NE(out.find("10 10 0,"), std::string::npos) << "over the top\n" << out;
  EXPECT_NE(out.find(",0.0 0.0 0))"), std::string::npos) << out;
  EXPECT_NE(out.find("CURRADIUS (Real) = 10"), std::string::npos) << out;
}

TEST_F(LineWriters, ShortAndLowCurvesAndRoadData) {
  // Only 0.005 long, this line is expected to give no feature, which is why one is counted for two
  // entities.
  const AcDbObjectId tiny = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0.005, 0, 0)),
                                L"DL-ZX");
  // Drawn at z -3 but expected at z 0 in the listing.
  const AcDbObjectId low = add(new AcDbLine(AcGePoint3d(0, 0, -3), AcGePoint3d(5, 0, -3)),
                               L"DL-ZX");
  {
    // The inner scope closes the line after writing its extended data, before the writer opens it
    // again.
    Opened<AcDbEntity> line(low, AcDb::kForWrite);
    ASSERT_EQ(M_AddXdata(line.get(), L"RD-NAM", L"人民路"), 1);
  }
  const std::string out = write(4, L"ROADZX", {{tiny, false}, {low, false}});
  EXPECT_EQ(occurrences(out, "OGRFeature(ROADZX)"), 1) << out;
  EXPECT_NE(out.find("((0 0 0,5 0 0))"), std::string::npos) << out;
  EXPECT_NE(out.find("RD-NAM (String) = 人民路"), std::string::npos) << out;
  // The two spaces matter: the first belongs to ogrinfo's "= ", the second is the stored blank.
  EXPECT_NE(out.find("RD-PRM (String) =  "), std::string::npos) << "empty texts are a blank\n"
                                                                << out;
}

TEST_F(LineWriters, ThreeDPolylinesWithoutControlVertices) {
  AcGePoint3dArray points{AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(10, 10, 3)};
  // The last argument closes the polyline, so the expected shape repeats the first point at its
  // end, with each vertex keeping its own z.
  auto* p = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, true);
  const std::string out = write(45, L"FZLINE", {{add(p, L"0"), true}});
  EXPECT_NE(out.find("((0 0 1,10 0 2,10 10 3,0 0 1))"), std::string::npos) << out;
}

TEST_F(LineWriters, TwoDPolylinesAtTheirElevationWithoutControlVertices) {
  AcGePoint3dArray corners{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)};
  // The corners lie at z 0 and the elevation is 2, so the z of 2 in the listing can only come from
  // the polyline's elevation.
  auto* simple = new AcDb2dPolyline(AcDb::k2dSimplePoly, corners, 2, true);
  AcGePoint3dArray controls{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 30, 0), AcGePoint3d(20, 0, 0),
                            AcGePoint3d(30, 30, 0)};
  // A spline-fitted polyline stores its control vertices beside the fitted ones. The curve is only
  // drawn towards (10,30) and never reaches it, so that point in the listing would mean the
  // control frame had been written.
  auto* fitted = new AcDb2dPolyline(AcDb::k2dQuadSplinePoly, controls);
  const std::string out =
      write(45, L"FZLINE", {{add(simple, L"0"), true}, {add(fitted, L"0"), true}});
  EXPECT_NE(out.find("((0 0 2,10 0 2,10 10 2,0 0 2))"), std::string::npos) << out;
  EXPECT_EQ(occurrences(out, "OGRFeature(FZLINE)"), 2) << out;
  EXPECT_EQ(out.find("10 30 0"), std::string::npos) << "a control vertex was written\n" << out;
}

}  // namespace

namespace {

// The sampling the writers take from the enabler: a sample per drawing unit, 10 to 50 for arcs
// and circles, a circle closed.
TEST(CurveSamplesForWriters, ArcsAndCirclesTakeTenToFiftySamples) {
  struct Case {
    const char* what;
    double radius, sweep;
    int points;
  };
  // The arc length is radius times sweep: 10 * 0.5 = 5 is raised to the minimum of 10, 10 * 1.5708
  // = 15.7 is cut down to 15, and 100 * 2 = 200 is held at the maximum of 50.
  for (const Case& c : {Case{"an arc 5 long", 10, 0.5, 10}, Case{"an arc 15.7 long", 10, 1.5708, 15},
                        Case{"an arc 200 long", 100, 2, 50}}) {
    AcDbArc arc(AcGePoint3d(0, 0, 0), c.radius, 0, c.sweep);
    AcGePoint3dArray points;
    ASSERT_EQ(M_GetCurvePts(&arc, points), 1) << c.what;
    EXPECT_EQ(points.length(), c.points) << c.what;
  }
  // The radius is chosen to make the circumference 30, which at one sample per unit gives 30
  // points.
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 30 / (2 * std::numbers::pi));
  AcGePoint3dArray points;
  ASSERT_EQ(M_GetCurvePts(&circle, points), 1);
  EXPECT_EQ(points.length(), 30) << "30 samples from start to end, the last closing it";
  EXPECT_TRUE(points.last().isEqualTo(points.first()));
}

}  // namespace
