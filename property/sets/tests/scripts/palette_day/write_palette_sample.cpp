// write_palette_sample FILE: the drawing of the palette's day with buildings, roads and drafting
// entities, made through the entities' setters. Each entity is moved so that its extents start
// at (1000 k, 0) for its slot k, so that a window selects it alone:
//   0, 1  planning buildings "教学楼" (5 floors) and "宿舍" (3 floors), a window and a balcony on
//         the top floor
//   2, 3  site-plan buildings "食堂" (5 floors) and "门卫" (2 floors), likewise
//   4-6   three straight roads "一路", "二路", "三路", centre lines on layer A
//   7     a leader, 8 and 9 styled lines, 10 and 11 green regions, 12 and 13 coordinate markers
// The drawing also holds the materials "Brick", "Stone" and "Glass", the text styles "仿宋" and
// "黑体" and the layers A, B and C.
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "property/tests/scripts/sample_drawing.h"

namespace {

using namespace property_sample;

template <class Building>
Building* building(const wchar_t* name, int floors, AcDbObjectId wall) {
  auto* b = new Building;
  b->addPline(rectangle(0, 0, 30, 12), flat(4));
  b->setTxtpoint(rectangle(0, 0, 30, 12));
  AcGeDoubleArray heights;
  for (int i = 0; i < floors; ++i) heights.append(3.2);
  b->setFloorhgts(heights);
  b->addHoleParm(0, 0, 4, floors - 1, 2, 2.4, 1.5, 0.9);
  b->addBalconyplines(0, floors - 1, 1.1, 0.2, 0.5, rectangle(4, -1.5, 10, 0), flat(4));
  b->setBudName(name);
  b->setMaterialId(wall);
  b->setHatchColor1(0x00C0C0C0);
  return b;
}

AcdbPxaxgRoad* road(const wchar_t* name, AcDbObjectId centreLayer) {
  AcdbPxaxgRoad* r = road_sample::makeRoad(road_sample::straightLayout());
  r->setName(name);
  r->setLayerzxId(centreLayer);
  return r;
}

// Appends the entity with its extents moved to start at (1000 slot, 0).
void place(AcDbDatabase& db, AcDbEntity* entity, int slot) {
  moveExtentsTo(entity, 1000.0 * slot, 0);
  entity->setDatabaseDefaults(&db);
  appendToModelSpace(db, entity);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  WorkingDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId brick = addMaterial(db, L"Brick");
  addMaterial(db, L"Stone");
  addMaterial(db, L"Glass");
  addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db, L"仿宋");
  addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db, L"黑体");
  const AcDbObjectId layerA = addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, L"A");
  addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, L"B");
  addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, L"C");

  std::vector<AcDbEntity*> entities{
      building<AcDbPxaBuild>(L"教学楼", 5, brick),
      building<AcDbPxaBuild>(L"宿舍", 3, brick),
      building<AcdbPxaxgBuild>(L"食堂", 5, brick),
      building<AcdbPxaxgBuild>(L"门卫", 2, brick),
      road(L"一路", layerA),
      road(L"二路", layerA),
      road(L"三路", layerA),
      drafting_sample::leader(db),
      drafting_sample::styledLine(),
      drafting_sample::styledLine(),
      drafting_sample::green(),
      drafting_sample::green(),
      drafting_sample::marker(),
      drafting_sample::marker(),
  };
  for (int slot = 0; slot < int(entities.size()); ++slot) place(db, entities[slot], slot);
  return drawing.saveAs(argv[1]) == Acad::eOk ? 0 : 1;
}
