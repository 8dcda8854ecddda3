// add_planning_entities FILE: adds to the sample plan what the planning export takes beyond the
// mapped layers: road data on the road centre lines and a curved centre line, two parcel hatches
// on YD- layers, a water pipe, a rain pipe and a planning boundary; the control-index blocks of
// the library drawing Rgix.dwg, facility blocks with and without "GXELType", wells, outdoor
// elevation marks, coordinate markers, radius and width dimensions, slope arrows and an axis
// line. The file is saved in place.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace {

using Corners = std::initializer_list<std::pair<double, double>>;

AcDbObjectId appendOn(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer) {
  M_GetLayerText(layer, 1);
  entity->setDatabaseDefaults(&db);
  entity->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, entity);
  entity->close();
  return id;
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

// A new block of the entities; each is closed.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name,
                      std::initializer_list<AcDbEntity*> entities) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  AcDbObjectId id;
  blocks->add(id, block);
  for (AcDbEntity* entity : entities) {
    entity->setDatabaseDefaults(&db);
    block->appendAcDbEntity(entity);
    entity->close();
  }
  block->close();
  return id;
}

// A reference of the block on the layer with an attribute for each of its definitions, showing
// the value of its tag (the definition's own text when none is given).
AcDbObjectId insertBlock(AcDbDatabase& db, const wchar_t* layer, AcDbObjectId block, AcGePoint3d at,
                         double scale, double rotation = 0,
                         const std::map<CString, CString>& values = {}) {
  auto* reference = new AcDbBlockReference(at, block);
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setRotation(rotation);
  const AcDbObjectId id = appendOn(db, reference, layer);
  Opened<AcDbBlockReference> placed(id, AcDb::kForWrite);
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  AcDbBlockTableRecordIterator* walk = nullptr;
  if (!placed || !record || record->newIterator(walk) != Acad::eOk) return id;
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(walk);
  for (; !walk->done(); walk->step()) {
    AcDbEntity* entity = nullptr;
    if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    Opened<AcDbEntity> inBlock(entity);
    const auto* definition = AcDbAttributeDefinition::cast(inBlock.get());
    if (!definition || definition->isConstant()) continue;
    auto* attribute = new AcDbAttribute;
    attribute->setAttributeFromBlock(definition, placed->blockTransform());
    if (auto value = values.find(M_GetEntAttdefStr(definition)); value != values.end())
      attribute->setTextString(value->second);
    placed->appendAttribute(attribute);
    attribute->close();
  }
  return id;
}

// False, and why on the error stream, when the library drawing of the index block cannot be read.
bool addAnnotations(AcDbDatabase& db) {
  // Two parcels' control indexes in rgix's own block: the installation's library drawing whole.
  const char* dist = std::getenv("PXA_DIST");
  AcDbDatabase library(false, true);
  AcDbObjectId index;
  const std::wstring rgix = utf8ToWideLenient(dist ? dist : ".") + L"/data/Code2011/Rgix.dwg";
  if (library.readDwgFile(rgix.c_str()) != Acad::eOk ||
      db.insert(index, L"控制指标", &library, true) != Acad::eOk) {
    std::fprintf(stderr, "add_planning_entities: %s does not define the block 控制指标\n",
                 wideToUtf8(rgix).c_str());
    return false;
  }
  // clang-format off
  const std::map<CString, CString> parcels[] = {
      {{L"地块编号", L"A-01"}, {L"用地代码", L"R2"}, {L"容积率", L"1.8"}, {L"建筑密度", L"35"},
       {L"绿地率", L"30"}, {L"建筑限高", L"24"}, {L"配套公建", L"幼儿园"}, {L"总面积", L"1.2"}},
      {{L"地块编号", L"B-01"}, {L"用地代码", L"B1"}, {L"容积率", L"2.5"}, {L"建筑密度", L"40"},
       {L"绿地率", L"25"}, {L"建筑限高", L"50"}, {L"配套公建", L"-"}, {L"总面积", L"0.8"}}};
  // clang-format on
  double x = 70;
  for (const auto& values : parcels) {
    insertBlock(db, L"KZ-KZB", index, AcGePoint3d(x, 60, 0), 5, 0, values);
    x += 160;
  }
  // Facility symbols: a public one and, by its extended data, a power one.
  const AcDbObjectId toilet =
      addBlock(db, L"公厕", {new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)});
  insertBlock(db, L"KZ-ZBF", toilet, AcGePoint3d(150, 50, 0), 2, 3.14159265358979 / 2);
  Opened<AcDbEntity> station(insertBlock(db, L"KZ-ZBF", toilet, AcGePoint3d(160, 50, 0), 1),
                             AcDb::kForWrite);
  if (station) M_AddXdata(station.get(), L"GXELType", L"电力设施");
  station.close();
  // Wells on the water pipe.
  for (double x : {50.0, 250.0})
    appendOn(db, new AcDbCircle(AcGePoint3d(x, -6, 0), AcGeVector3d::kZAxis, 0.6), L"GX-JCJ");
  // An outdoor elevation mark: a triangle and its "标高" attribute.
  auto* level = new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"0.00", L"标高", L"标高");
  level->setHeight(2.5);
  const AcDbObjectId mark = addBlock(
      db, L"室外标高",
      {new AcDbSolid(AcGePoint3d(-1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0)), level});
  insertBlock(db, L"DM-BG", mark, AcGePoint3d(100, 30, 0), 1, 0, {{L"标高", L"12.35"}});
  // A coordinate marker of the point (150, 10).
  auto* marker = new AcdbPxaZb;
  marker->SetParm(L"", L'=', AcGePoint3d(150, 10, 0), AcGePoint3d(150, 10, 0),
                  AcGePoint3d(160, 16, 0), 2.5, 3, 0, 1, 0, 0);
  appendOn(db, marker, L"DM-ZB");
  // The radius of the curved centre line and the width of the road.
  appendOn(db, new AcDbRadialDimension(AcGePoint3d(300, 100, 0), AcGePoint3d(370.71, 29.29, 0), 5),
           L"DM-ARC");
  appendOn(db,
           new AcDbAlignedDimension(AcGePoint3d(60, -6, 0), AcGePoint3d(60, 6, 0),
                                    AcGePoint3d(65, 0, 0)),
           L"DM-DIM");
  // A slope arrow: shaft, then a head 1.5 wide.
  auto* shaft = new AcDbPolyline;
  shaft->addVertexAt(0, AcGePoint2d(0, 0));
  shaft->addVertexAt(1, AcGePoint2d(8, 0));
  shaft->addVertexAt(2, AcGePoint2d(10, 0));
  shaft->setWidthsAt(1, 1.5, 0);
  const AcDbObjectId arrow = addBlock(db, L"箭头", {shaft});
  insertBlock(db, L"DM-POD", arrow, AcGePoint3d(40, 0, 0), 1);
  // A landscape axis through the parcels.
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(20, 60));
  path.addVertexAt(1, AcGePoint2d(120, 60));
  path.addVertexAt(2, AcGePoint2d(180, 60));
  auto* axis = new AcdbPxaLine;
  axis->setPline(&path);
  // A band 2 wide of outlined plain dashes 10 long with gaps of 2.
  axis->setParm(0, 0, 0, 1, 0, 0, 5, 1, 1, 2, 0, 0, AcdbPxaLine::kPlainBand, 0);
  appendOn(db, axis, L"XG-JGZ");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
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
  const bool saved = addAnnotations(db) && db.saveAs(path.c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
