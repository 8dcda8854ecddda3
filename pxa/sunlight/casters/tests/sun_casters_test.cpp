// The shadow test of samples against one building, the obstacle set gathered from polylines and
// building entities, and the operations that give buildings heights and shadows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/base/clock.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/base/codepage.h"
#include "host/rx/print.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/sunlight/casters/building_operations.h"
#include "pxa/sunlight/casters/sun_casters.h"
#include "pxa/sunlight/casters/tests/sunlight_drawing.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A 10 × 10 square from the origin at the base level with the height as thickness.
std::unique_ptr<AcDbPolyline> square(double base, double height) {
  auto polyline = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) polyline->addVertexAt(i, corners[i]);
  polyline->setClosed(true);
  polyline->setElevation(base);
  polyline->setThickness(height);
  return polyline;
}

// Which of the samples the square shades with the sun due south at the altitude.
std::vector<int> shaded(double base, double height, double h0, double altitude,
                        std::vector<AcGePoint2d> at) {
  SunCasterPoints points;
  SunCasters casters;
  EXPECT_TRUE(AddSunCaster(square(base, height).get(), points, casters));
  std::vector<SunSample> samples;
  for (const AcGePoint2d& p : at) samples.push_back({p.x, p.y, 0});
  ShadeSamples(points, casters, 0, h0, altitude * kDegree, 0, samples);
  std::vector<int> marks;
  for (const SunSample& s : samples) marks.push_back(int(s.shade));
  return marks;
}

TEST(ShadeSamples, TheSweepOfOneBuilding) {
  // The sun due south at 45°: a shadow as long as the building is high, to the north.
  const struct {
    const char* what;
    double base, height, h0, altitude;
    std::vector<AcGePoint2d> samples;
    std::vector<int> shade;
  } cases[] = {
      {"inside, on the outline, in the shadow, beyond it, beside it", 0, 10, 0, 45,
       {{5, 5}, {10, 5}, {5, 15}, {5, 21}, {15, 5}}, {1, 1, 1, 0, 0}},
      {"floating: only the band between its images", 5, 5, 0, 45, {{5, 2}, {5, 12}, {5, 21}},
       {0, 1, 0}},
      {"thickness 0 above nothing", 0, 0, 0, 45, {{5, 5}}, {0}},
      {"thickness 0 above a lower sample: its image only", 0, 0, -1, 45, {{5, 0.5}, {5, 10.5}},
       {0, 1}},
      {"a top not above the samples", 0, 10, 10, 45, {{5, 5}, {5, 15}}, {0, 0}},
      {"the sun exactly on the horizon", 0, 10, 0, 0, {{5, 5}}, {0}},
      {"the sun below the horizon shades everything", 0, 10, 0, -5, {{50, 50}}, {1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shaded(c.base, c.height, c.h0, c.altitude, c.samples), c.shade) << c.what;
}

TEST(ShadeSamples, TheShadowPointsAwayFromTheSun) {
  // Sun in the south-west (azimuth 45° west of south) at 45°: the shadow falls to the north-east.
  SunCasterPoints points;
  SunCasters casters;
  ASSERT_TRUE(AddSunCaster(square(0, 10).get(), points, casters));
  std::vector<SunSample> samples{{15, 15, 0}, {-5, 15, 0}, {12, 5, 0}};
  ShadeSamples(points, casters, 0, 0, 45 * kDegree, 45 * kDegree, samples);
  EXPECT_EQ(samples[0].shade, 1);
  EXPECT_EQ(samples[1].shade, 0);
  EXPECT_EQ(samples[2].shade, 1);
}

TEST(AddSunCaster, ArcsAreSampledAtOneUnit) {
  // A half circle from (0,0) to (2r,0) closed by a straight segment: four extents corners, the
  // first vertex, the arc's points (one a unit, at most 100, none below a unit), the first vertex
  // again.
  const struct {
    double arcLength;
    int points;
  } cases[] = {{0.8, 4 + 1 + 0 + 1}, {250, 4 + 1 + 100 + 1}};
  for (const auto& c : cases) {
    const double radius = c.arcLength / std::numbers::pi;
    AcDbPolyline polyline;
    polyline.addVertexAt(0, {0, 0}, -1);
    polyline.addVertexAt(1, {2 * radius, 0});
    polyline.setClosed(true);
    SunCasterPoints points;
    SunCasters casters;
    ASSERT_TRUE(AddSunCaster(&polyline, points, casters));
    ASSERT_EQ(casters.size(), 1u);
    EXPECT_EQ(int(points.size()), c.points) << c.arcLength;
  }
}

using BuildingOperations = SunlightDrawing;

TEST_F(BuildingOperations, HeightsWithACircleFirstAndARefusal) {
  const AcDbObjectId circle = add(new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 5));
  const AcDbObjectId outline = add(square(0, 0).release());
  run(&SetBuildingHeights, {L"ALL", L"", L"", L""});  // the defaults 24 and 0
  {
    Opened<AcDbPolyline> polyline(outline, AcDb::kForRead);
    EXPECT_EQ(polyline->thickness(), 24);
    EXPECT_EQ(polyline->elevation(), 0);
    EXPECT_EQ(polyline->layerName(), std::wstring(M_GetLayerText(L"XG-BUD", 0).str()));
    Opened<AcDbCircle> kept(circle, AcDb::kForRead);
    EXPECT_EQ(kept->radius(), 5);
  }
  run(&SetBuildingHeights, {L"ALL", L"", L"-3"});
  Opened<AcDbPolyline> polyline(outline, AcDb::kForRead);
  EXPECT_EQ(polyline->thickness(), 24) << "a negative base level changes nothing";
}

TEST_F(BuildingOperations, EnterTakesEveryBuildingEscNone) {
  M_MakeLayer(M_GetLayerText(L"XG-BUD", 0), 7, false);
  const AcDbObjectId building = add(square(0, 20).release());
  Opened<AcDbEntity>(building, AcDb::kForWrite)->setLayer(M_GetLayerText(L"XG-BUD", 0));
  add(square(0, 30).release());  // not on the building layer
  SunCasterPoints points;
  SunCasters casters;
  {
    ScriptedAnswers script{L""};
    EXPECT_TRUE(SelectSunCasters(points, casters));
  }
  EXPECT_EQ(casters.size(), 1u);
  EXPECT_EQ(casters[0].buildingHeight, 20);
  {
    ScriptedAnswers script{L"*cancel*"};
    EXPECT_FALSE(SelectSunCasters(points, casters));
  }
  EXPECT_EQ(casters.size(), 1u);
}

TEST_F(BuildingOperations, ShadowsStoredInBuildingEntities) {
  CRizhao& panel = *rizhaoDialog();
  double altitude = 0, azimuth = 0;
  panel.SunAltAz(panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, 9, 0, 0, altitude,
                 azimuth);
  EXPECT_TRUE(panel.DateOk());
  auto* building = new AcDbPxaBuild;
  const AcDbObjectId id = add(building);
  run(&SetBuildingShadows, {L"ALL", L""});
  Opened<AcDbPxaBuild> stored(id, AcDb::kForRead);
  ASSERT_TRUE(stored);
  double factor = 0, angle = 0;
  stored->shdwdist(factor);
  stored->shdwang(angle);
  EXPECT_NEAR(factor, 1 / std::tan(altitude), 1e-9);
  EXPECT_NEAR(angle, 90 - azimuth / kDegree, 1e-9);
}

}  // namespace
}  // namespace pxa
