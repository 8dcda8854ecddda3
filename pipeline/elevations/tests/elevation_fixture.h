// A drawing with rain runs made through the entities' setters, and their wells read back.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace elevationtest {

struct WellSpec {
  double x, ground, diameter, incoming, outgoing;
};

class ElevationTest : public ::testing::Test {
 protected:
  ElevationTest() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  ~ElevationTest() override { pipeline::resetModuleState(); }

  // A rain run along the x axis.
  static AcDbObjectId addRain(const std::vector<WellSpec>& specs) {
    auto* pipe = new AcdbPxaxgRain;
    AcGePoint3dArray wells;
    for (const WellSpec& s : specs) wells.append(AcGePoint3d(s.x, 0, s.ground));
    pipe->setWellPoints(wells, 0.5, 300);
    pipe->setDatabaseDefaults();
    for (int i = 0; i < int(specs.size()); ++i) {
      pipe->setWellData(3, i, specs[i].diameter);
      pipe->setWellData(1, i, specs[i].incoming);
      pipe->setWellData(2, i, specs[i].outgoing);
      pipe->setWellData(10, i, specs[i].ground);
    }
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    pipe->close();
    return id;
  }
  // The values of a well-data code, well by well.
  static std::vector<double> data(AcDbObjectId id, int code) {
    Opened<AcdbPxaxgRain> pipe(id, AcDb::kForRead);
    AcGePoint3dArray wells;
    pipe->getWellPoints(wells);
    std::vector<double> values;
    for (int i = 0; i < wells.length(); ++i) {
      double v = -99;
      pipe->getWellData(code, i, v);
      values.push_back(v);
    }
    return values;
  }
  // An elevation point as the terrain reader takes it: two vertices about it at its height.
  static void addElevationPoint(double x, double y, double z) {
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(x - 1, y));
    pline->addVertexAt(1, AcGePoint2d(x + 1, y));
    pline->setElevation(z);
    pline->setDatabaseDefaults();
    M_MakeLayer(L"DX-LSD", 7, false);
    pline->setLayer(L"DX-LSD");
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pline, id), 1);
    pline->close();
  }

  TestDrawing drawing;
};

// Near enough for sums of metres.
inline void expectNear(const std::vector<double>& got, const std::vector<double>& want,
                       const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << i;
}

}  // namespace elevationtest
