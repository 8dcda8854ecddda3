// What the module's tests share: a drawing with the enabler's classes, an installation folder of
// their own (no "kgbuild.dat" unless a test writes one), a scripted runner, and buildings and
// polylines made for them.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "building/module_state.h"
#include "building/placement/placement.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace buildingtest {

inline AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1),
                               AcGePoint2d(x0, y1), AcGePoint2d(x0, y0)})
    points.append(p);
  return points;
}

inline AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(0.0);
  return bulges;
}

class BuildingModuleTest : public RunnerTest {
 protected:
  BuildingModuleTest() {
    plandb::registerClassesOnce();
    building::resetModuleState();
  }
  ~BuildingModuleTest() override { building::resetModuleState(); }

  // A closed polyline through the points (open when asked).
  AcDbObjectId addPolyline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                           bool closed = true) {
    auto* pline = new AcDbPolyline(unsigned(points.length()));
    for (int i = 0; i < points.length(); ++i) pline->addVertexAt(unsigned(i), points[i], bulges[i]);
    pline->setClosed(closed);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(pline, id));
    pline->close();
    return id;
  }
  // A building on a rectangle with the floors, made as the placement dialog makes it.
  AcDbObjectId addBuilding(double x0, double y0, double x1, double y1, int floors = 3,
                           double height = 3.0, int type = 0) {
    building::BuildingSettings settings;
    settings.values.floors = floors;
    settings.values.floorHeight = height;
    settings.values.budType = type;
    EXPECT_EQ(building::CreateBuilding(settings, L"XG-BUD", rectangle(x0, y0, x1, y1), zeros(5)),
              1);
    return buildings().back();
  }
  // The buildings of model space, in drawing order.
  std::vector<AcDbObjectId> buildings() const {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbPxaBuild> b(id, AcDb::kForRead); b) ids.push_back(id);
    return ids;
  }
  std::wstring handleOf(AcDbObjectId id) const { return id.handle().text(); }

  TestDist dist;
  TestDrawing drawing;
};

}  // namespace buildingtest
