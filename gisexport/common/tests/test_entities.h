// Entities put into a test drawing for the exports' tests.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"

namespace gisexport {

// Appends the entity on the layer to the space (model space when none) and closes it.
inline AcDbObjectId appendOnLayer(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer,
                                  AcDbObjectId space = {}) {
  entity->setLayer(layer);
  Opened<AcDbBlockTableRecord> owner(space.isNull() ? db.modelSpaceId() : space, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(owner->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// The entities of model space that are not erased.
inline int modelSpaceEntitiesOf(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  space->newIterator(raw);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  int count = 0;
  for (; !it->done(); it->step()) ++count;
  return count;
}

// A solid hatch of the square from (0, 0) to (10, 10).
inline AcDbHatch* solidSquareHatch() {
  auto* h = new AcDbHatch;
  h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGePoint2dArray square;
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})
    square.append(AcGePoint2d(x, y));
  h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, AcGeDoubleArray());
  return h;
}

}  // namespace gisexport
