// A test drawing as planners make them, for the picture and window benchmarks: lines, polylines
// with arcs, circles, Chinese texts, hatches (one entity in twenty) and inserts of a tree block,
// one entity to a unit cell of a square grid.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"

namespace planning_drawing {

// The side of the grid that holds `count` entities.
inline std::int64_t sideOf(std::int64_t count) {
  return static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(count))));
}

// A tree symbol: a circle and two crossing lines.
inline AcDbObjectId makeTreeBlock(AcDbDatabase& db) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"TREE");
  AcDbObjectId id;
  blocks->add(id, block);
  for (AcDbEntity* entity :
       {static_cast<AcDbEntity*>(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 0.2)),
        static_cast<AcDbEntity*>(new AcDbLine({-0.2, 0, 0}, {0.2, 0, 0})),
        static_cast<AcDbEntity*>(new AcDbLine({0, -0.2, 0}, {0, 0.2, 0}))}) {
    block->appendAcDbEntity(entity);
    entity->close();
  }
  block->close();
  return id;
}

// A square of user-defined hatch lines a tenth of a cell apart.
inline AcDbEntity* newHatch(double x, double y) {
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + 0.8, y),
                               AcGePoint2d(x + 0.8, y + 0.8), AcGePoint2d(x, y + 0.8)})
    corners.append(p);
  hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
  hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
  hatch->setPatternAngle(0.785);
  hatch->setPatternSpace(0.1);
  return hatch;
}

inline AcDbEntity* newPolylineWithArcs(double x, double y) {
  auto* pl = new AcDbPolyline(4);
  pl->addVertexAt(0, {x, y});
  pl->addVertexAt(1, {x + 0.7, y}, 0.4);
  pl->addVertexAt(2, {x + 0.7, y + 0.7});
  pl->addVertexAt(3, {x, y + 0.7}, -0.3);
  pl->setClosed(true);
  return pl;
}

// Entity i in cell i, of the kind its place in twenty gives.
inline AcDbEntity* newEntity(std::int64_t i, std::int64_t side, AcDbObjectId tree) {
  const double x = static_cast<double>(i % side), y = static_cast<double>(i / side);
  AcDbEntity* entity = nullptr;
  const int kind = static_cast<int>(i % 20);
  if (kind < 4)
    entity = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.8, y + 0.6, 0));
  else if (kind < 8)
    entity = newPolylineWithArcs(x, y);
  else if (kind < 11)
    entity = new AcDbCircle(AcGePoint3d(x + 0.5, y + 0.5, 0), AcGeVector3d::kZAxis, 0.4);
  else if (kind < 15)
    entity =
        new AcDbText(AcGePoint3d(x + 0.05, y + 0.3, 0), L"R2居住用地", AcDbObjectId::kNull, 0.15);
  else if (kind < 16)
    entity = newHatch(x, y);
  else
    entity = new AcDbBlockReference(AcGePoint3d(x + 0.5, y + 0.5, 0), tree);
  entity->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
  return entity;
}

// Fills the drawing's model space with `count` entities.
inline void fill(AcDbDatabase& db, std::int64_t count) {
  const AcDbObjectId tree = makeTreeBlock(db);
  const std::int64_t side = sideOf(count);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    AcDbEntity* entity = newEntity(i, side, tree);
    space->appendAcDbEntity(entity);
    entity->close();
  }
}

// The drawing of `count` entities, made once. The drawings stay to the end of the program:
// destroyed at exit, they would outlive the host's own table of live databases.
inline AcDbDatabase& drawingOf(std::int64_t count) {
  static auto* drawings = new std::map<std::int64_t, std::unique_ptr<AcDbDatabase>>;
  std::unique_ptr<AcDbDatabase>& db = (*drawings)[count];
  if (db) return *db;
  db = std::make_unique<AcDbDatabase>();
  fill(*db, count);
  return *db;
}

}  // namespace planning_drawing
