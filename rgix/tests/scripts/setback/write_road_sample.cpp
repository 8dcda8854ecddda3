// write_road_sample FILE: the setback scripts' drawing: the centre line of road A01
// (主干道) and its red line along y = 0, a red line naming no known road along y = 200, and two
// parcels, R2 of 30 m on the red line and G1 of 9 m away from roads, each on its land-use layer
// in the colour of its code.
#include <string>
#include <utility>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
}

void addLayer(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  layers->add(layer);
  layer->close();
}

void addLine(AcDbDatabase& db, const wchar_t* layer, double y,
             std::vector<std::pair<const wchar_t*, const wchar_t*>> xdata) {
  auto* line = new AcDbLine(AcGePoint3d(-50, y, 0), AcGePoint3d(350, y, 0));
  line->setDatabaseDefaults(&db);
  line->setLayer(layer);
  append(db, line);
  for (const auto& [application, text] : xdata) M_AddXdata(line, application, text);
  line->close();
}

// A parcel of the code, coloured as land of that use is.
void addParcel(AcDbDatabase& db, double x, double y, const wchar_t* code, Adesk::UInt16 colour,
               int height) {
  auto* land = new AcdbPxaLand;
  land->setDatabaseDefaults(&db);
  land->setColorIndex(colour);
  AcGePoint2dArray outline;
  for (auto [px, py] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 60.0}, {0.0, 60.0}})
    outline.append(AcGePoint2d(x + px, y + py));
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(4).setAll(0.0);
  land->setOutpts(outline, bulges);
  land->setLandCode(code);
  land->setMaxHeight(static_cast<Adesk::UInt16>(height));
  append(db, land);
  land->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  for (const wchar_t* layer : {L"DL-ZX", L"DL-HX"}) addLayer(db, layer);
  // The land-use layers in the colours of their codes.
  M_MakeLayer(CString(L"YD-R2"), 0xC2FFFF00, false);
  M_MakeLayer(CString(L"YD-G1"), 0xC200FF00, false);
  addLine(db, L"DL-ZX", -20, {{L"RD-COD", L"A01"}, {L"RD-TYP", L"1"}});
  addLine(db, L"DL-HX", 0, {{L"RD-ID1", L"A0101"}});
  addLine(db, L"DL-HX", 200, {{L"RD-ID1", L"Z9901"}});
  addParcel(db, 0, 0, L"R2", 2, 30);
  addParcel(db, 150, 20, L"G1", 3, 9);
  const bool saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
