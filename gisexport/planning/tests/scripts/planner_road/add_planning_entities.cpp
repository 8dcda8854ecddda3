// add_planning_entities FILE: adds to the sample plan what the planning export takes beyond the
// mapped layers: road data on the road centre lines and a curved centre line, two parcel hatches
// on YD- layers, a water pipe, a rain pipe and a planning boundary. The file is saved in place.
#include <memory>
#include <utility>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

using Corners = std::initializer_list<std::pair<double, double>>;

void appendOn(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer) {
  M_GetLayerText(layer, 1);
  entity->setDatabaseDefaults(&db);
  entity->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
  entity->close();
}

void addPolyline(AcDbDatabase& db, const wchar_t* layer, Corners corners, bool closed = false) {
  auto* line = new AcDbPolyline;
  unsigned int index = 0;
  for (auto [x, y] : corners) line->addVertexAt(index++, AcGePoint2d(x, y));
  line->setClosed(closed);
  appendOn(db, line, layer);
}

void addHatch(AcDbDatabase& db, const wchar_t* layer, Corners corners) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGePoint2dArray ring;
  for (auto [x, y] : corners) ring.append(AcGePoint2d(x, y));
  ring.append(ring.first());
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, ring, AcGeDoubleArray());
  appendOn(db, hatch, layer);
}

// The road name and cross-section on every entity of the layer.
void addRoadData(AcDbDatabase& db, const wchar_t* layer, const wchar_t* name,
                 const wchar_t* section) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbObjectIdArray ids;
  AcDbBlockTableRecordIterator* walk = nullptr;
  if (space->newIterator(walk) != Acad::eOk) return;
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(walk);
  for (; !walk->done(); walk->step()) {
    AcDbObjectId id;
    if (walk->getEntityId(id) == Acad::eOk) ids.append(id);
  }
  space.close();
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity || M_GetEntLayer(entity.get()) != layer) continue;
    M_AddXdata(entity.get(), L"RD-NAM", name);
    M_AddXdata(entity.get(), L"RD-PRM", section);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::wstring path = utf8ToWideLenient(argv[1]);
  AcDbDatabase db(false, true);
  if (db.readDwgFile(path.c_str()) != Acad::eOk) return 1;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  addRoadData(db, L"DL-ZX", L"人民路", L"一块板");
  appendOn(db, new AcDbArc(AcGePoint3d(300, 100, 0), 100, 3.14159265358979 * 1.5, 0), L"DL-ZX");
  addHatch(db, L"YD-R2", {{20, 20}, {120, 20}, {120, 100}, {20, 100}});
  addHatch(db, L"YD-B1", {{180, 20}, {280, 20}, {280, 100}, {180, 100}});
  addPolyline(db, L"GX-GSX", {{0, -6}, {150, -6}, {300, -6}});
  addPolyline(db, L"GX-YSX", {{0, 6}, {300, 6}});
  addPolyline(db, L"HX-GHX", {{10, 10}, {290, 10}, {290, 110}, {10, 110}}, true);
  const bool saved = db.saveAs(path.c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
