// write_property_sample FILE: the drawing of the properties palette's first day, made through
// the entities' setters: two parcels side by side (A-01, code R2, yellow, plot ratio 1.8, hatch
// NET; A-02, code B1, red), a street block around both (J-01, fill colour 255) and a line, each
// coloured after its database defaults.
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/street_block/street_block.h"
#include "property/tests/scripts/sample_drawing.h"

namespace {

using namespace property_sample;

void append(AcDbDatabase& db, AcDbEntity* entity, Adesk::UInt16 colour = 256) {
  entity->setDatabaseDefaults(&db);
  entity->setColorIndex(colour);
  appendToModelSpace(db, entity);
}

AcdbPxaLand* parcel(double x, const wchar_t* number, const wchar_t* code, double ratio) {
  auto* land = new AcdbPxaLand;
  land->setOutpts(rectangle(x, 0, x + 100, 80), flat(4));
  land->setLandIndex(number);
  land->setLandCode(code);
  land->setCaseRate(ratio);
  land->setHtchPatnm(L"NET");
  land->M_CalBasePt();
  return land;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  WorkingDrawing drawing;
  AcDbDatabase& db = drawing.db();
  append(db, parcel(0, L"A-01", L"R2", 1.8), 2);
  append(db, parcel(120, L"A-02", L"B1", 2.5), 1);
  auto* block = new AcdbPxaMLand;
  block->setOutpts(rectangle(-10, -10, 230, 90), flat(4));
  block->setLandIndex(L"J-01");
  block->setLandCode(L"R");
  block->setLandColor(255);
  append(db, block);
  append(db, new AcDbLine(AcGePoint3d(0, 120, 0), AcGePoint3d(220, 120, 0)));
  return drawing.saveAs(argv[1]) == Acad::eOk ? 0 : 1;
}
