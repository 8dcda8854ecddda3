// Writes the site that the DXF road starts from, things no command makes yet: a road, the planting
// sample (trees, shrub areas, a face mesh) and the sports grounds with steps and car parks, each
// moved to a place of its own below the plots the road draws.
//   write_dxf_road_base DRAWING GRASS_PICTURE TREE_PICTURE
#include <cstdio>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/landscape/tests/sample/planting_sample.h"
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "plandb/entities/site/courts/tests/sample/courts_sample.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

std::wstring wide(const char* text) {
  const std::string bytes(text);
  return std::wstring(bytes.begin(), bytes.end());
}

// Runs `add` and moves what it appended to model space by `offset`.
template <class Add>
void addMoved(AcDbDatabase& db, const AcGeVector3d& offset, Add add) {
  std::size_t before = 0;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    before = space->entityIds().size();
  }
  add();
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space.close();
  for (std::size_t i = before; i < ids.size(); ++i)
    if (Opened<AcDbEntity> entity(ids[i], AcDb::kForWrite); entity)
      entity->transformBy(AcGeMatrix3d::translation(offset));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DRAWING GRASS_PICTURE TREE_PICTURE\n", argv[0]);
    return 2;
  }
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  addMoved(db, AcGeVector3d(0, -150, 0), [&] {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcdbPxaxgRoad* road = road_sample::makeRoad(road_sample::straightLayout());
    road->setDatabaseDefaults(&db);
    if (space->appendAcDbEntity(road) == Acad::eOk)
      road->close();
    else
      delete road;
  });
  addMoved(db, AcGeVector3d(0, -250, 0),
           [&] { planting_sample::addAll(db, wide(argv[2]).c_str(), wide(argv[3]).c_str()); });
  addMoved(db, AcGeVector3d(0, -400, 0), [&] { courts_sample::addAll(db); });
  const Acad::ErrorStatus es = db.saveAs(wide(argv[1]).c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
