// Parcels, red lines and road centre lines for the setback tests, and what the tests read back:
// the setback lines and distance labels drawn.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/setback/setback_lines.h"
#include "rgix/lines/setback/setback_table.h"

namespace setbacktest {

using landtest::points;
using landtest::rectangle;
using landtest::zeros;

inline AcGeDoubleArray values(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

// A parcel with the outline, bulges and per-edge distances, appended to the drawing.
inline AcDbObjectId addParcel(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                              const AcGeDoubleArray& distances, const wchar_t* code = L"R2",
                              int height = 30) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  land->setOutpts(outline, bulges);
  land->setOffdists(distances);
  land->setLandCode(code);
  land->setMaxHeight(static_cast<Adesk::UInt16>(height));
  AcDbObjectId id;
  M_Append(land, id);
  land->close();
  return id;
}

// The panel's work with the default table, lines on the layer of "HX-BACK", labels 3.5 high.
inline rgix::SetbackLines defaultWork() {
  rgix::SetbackLines work;
  rgix::setbackDefaults(work.m_autoGenerate, work.m_distances);
  work.m_layerName = M_GetLayerText(L"HX-BACK", 1);
  return work;
}

inline int generate(rgix::SetbackLines& work, AcDbObjectId parcel) {
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  return work.GenerateForParcel(land.get());
}

// The model space's entities of the type, in order.
template <class T>
std::vector<AcDbObjectId> entitiesOf(AcDbDatabase& db) {
  std::vector<AcDbObjectId> found;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (Opened<T> e(id, AcDb::kForRead); e) found.push_back(id);
  return found;
}

// The vertices of each setback line drawn.
inline std::vector<std::vector<AcGePoint2d>> setbackLines(AcDbDatabase& db) {
  std::vector<std::vector<AcGePoint2d>> lines;
  for (AcDbObjectId id : entitiesOf<AcDbPolyline>(db)) {
    Opened<AcDbPolyline> p(id, AcDb::kForRead);
    std::vector<AcGePoint2d> v(p->numVerts());
    for (unsigned i = 0; i < p->numVerts(); ++i) p->getPointAt(i, v[i]);
    lines.push_back(v);
  }
  return lines;
}

inline void expectVertices(const std::vector<AcGePoint2d>& got,
                           std::initializer_list<AcGePoint2d> want) {
  std::string shown;
  for (const AcGePoint2d& g : got) shown += std::to_string(g.x) + "," + std::to_string(g.y) + " ";
  ASSERT_EQ(got.size(), want.size()) << shown;
  size_t i = 0;
  for (const AcGePoint2d& w : want) {
    EXPECT_NEAR(got[i].x, w.x, 1e-6) << "vertex " << i;
    EXPECT_NEAR(got[i].y, w.y, 1e-6) << "vertex " << i;
    ++i;
  }
}

}  // namespace setbacktest
