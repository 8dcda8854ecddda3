// Drawings with parcels and hatches, and a data folder with index-block drawings, for the parcel
// tests.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace parceltest {

// Appends the entity to model space and closes it; its id.
inline AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

// A parcel over the rectangle.
inline AcDbObjectId addLand(double x0, double y0, double x1, double y1) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  land->setOutpts(landtest::rectangle(x0, y0, x1, y1), landtest::zeros(4));
  return append(land);
}

inline AcDbObjectId addLine() {
  return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
}

// One hatch loop: its type and a rectangle.
struct Loop {
  Adesk::Int32 type;
  double x0, y0, x1, y1;
};

// A hatch (not in a drawing) with the loops in order.
inline std::unique_ptr<AcDbHatch> hatchOf(const std::vector<Loop>& loops) {
  auto hatch = std::make_unique<AcDbHatch>();
  for (const Loop& l : loops)
    hatch->appendLoop(l.type, landtest::rectangle(l.x0, l.y0, l.x1, l.y1), landtest::zeros(4));
  return hatch;
}

// The data folder's path of a file, below the test's installation folder.
inline CString dataFile(const wchar_t* name) { return CString(L"data/Code2011/") + name; }

// Saves a drawing holding one line from (0, 0) to (length, 0) into the data folder.
inline void writeDrawing(const TestDist& dist, const wchar_t* name, double length) {
  AcDbDatabase db;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
    space->appendAcDbEntity(line);
    line->close();
  }
  const CString path = joinPath(dist.path(), dataFile(name));
  makeFolders(folderOf(path));
  ASSERT_EQ(db.saveAs(path.GetString()), Acad::eOk);
}

// The entities of a block definition.
inline std::vector<AcDbObjectId> blockEntities(AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  return record ? record->entityIds() : std::vector<AcDbObjectId>();
}

// Whether the drawing has a block definition of that name.
inline bool hasBlock(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForRead);
  return blocks->has(name);
}

}  // namespace parceltest
