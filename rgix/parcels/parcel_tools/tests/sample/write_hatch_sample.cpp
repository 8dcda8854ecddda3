// write_hatch_sample INSTALLATION: in the test's own copy of the installation, each data folder
// given a LandView.dat when it has none, and in the current folder hatches.dwg with land-use
// hatches for HatchToLand: two on the layer of R2, one of an old code and one on layer "0"
// carrying a parcel's values as xdata. (A hatch it cannot turn fails the command, and so a
// script.)
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/xdata.h"

namespace fs = std::filesystem;

namespace {

// Display defaults showing pattern, outline, index block and leader, code and circle, with
// outlines 0.5 wide.
bool writeLandView(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  for (std::int32_t flag : {0, 0, 1, 1, 0, 1, 1, 1, 1, 0})
    out.write(reinterpret_cast<char*>(&flag), 4);
  const double width = 0.5;
  out.write(reinterpret_cast<const char*>(&width), 8);
  return out.good();
}

// Display defaults for the data folders that have none; the folder is the test's own copy, so
// nothing written here reaches the shipped files.
bool completeInstallation(const fs::path& installation) {
  for (const char* folder : {"Code2011", "Code1990", "Village"}) {
    const fs::path data = installation / "data" / folder;
    fs::create_directories(data);
    if (!fs::exists(data / "LandView.dat") && !writeLandView(data / "LandView.dat")) return false;
  }
  return true;
}

void addLayer(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  layers->add(layer);
  layer->close();
}

// A 100 by 80 hatch at (x, 0) with a hole, on the layer, with the xdata.
void addHatch(AcDbDatabase& db, double x, const wchar_t* layer,
              std::vector<std::pair<const wchar_t*, const wchar_t*>> xdata = {}) {
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults(&db);
  hatch->setPattern(AcDbHatch::kPreDefined, L"LINE");
  AcGePoint2dArray outer, hole;
  for (auto [px, py] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 80.0}, {0.0, 80.0}})
    outer.append(AcGePoint2d(x + px, py));
  for (auto [px, py] : {std::pair{40.0, 30.0}, {60.0, 30.0}, {60.0, 50.0}, {40.0, 50.0}})
    hole.append(AcGePoint2d(x + px, py));
  AcGeDoubleArray flat;
  flat.setLogicalLength(4).setAll(0.0);
  hatch->appendLoop(AcDbHatch::kExternal, outer, flat);
  hatch->appendLoop(AcDbHatch::kDefault, hole, flat);
  hatch->evaluateHatch();
  hatch->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(hatch);
  for (const auto& [name, text] : xdata) M_AddXdata(hatch, name, text);
  hatch->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !completeInstallation(argv[1])) return 1;
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  for (const wchar_t* layer : {L"YD-R2", L"YD-C21"}) addLayer(db, layer);
  addHatch(db, 0, L"YD-R2");
  addHatch(db, 120, L"YD-R2");
  addHatch(db, 240, L"YD-C21");
  addHatch(db, 480, L"0", {{L"用地主代码", L"B11"}, {L"地块编号", L"B-01"}, {L"主出入口", L"ES"}});
  const bool saved = db.saveAs(L"hatches.dwg") == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
