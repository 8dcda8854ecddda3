// The drawing the DXF benchmarks write and read: lines, closed polylines with an arc, circles
// and texts in equal parts over a square kilometre.
#pragma once

#include <cstdint>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"

namespace dxf_drawing {

inline void fill(AcDbDatabase& db, std::int64_t count) {
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000 % 1000);
    AcDbEntity* entity = nullptr;
    switch (i % 4) {
      case 0: entity = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0)); break;
      case 1: {
        auto* pl = new AcDbPolyline(4);
        pl->addVertexAt(0, {x, y});
        pl->addVertexAt(1, {x + 0.5, y}, 0.2);
        pl->addVertexAt(2, {x + 0.5, y + 0.5});
        pl->addVertexAt(3, {x, y + 0.5});
        pl->setClosed(true);
        entity = pl;
        break;
      }
      case 2: entity = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 0.25); break;
      default:
        entity = new AcDbText(AcGePoint3d(x, y, 0), L"R2-07", AcDbObjectId::kNull, 0.3);
        break;
    }
    space->appendAcDbEntity(entity);
    entity->close();
  }
  space->close();
}

}  // namespace dxf_drawing
