// write_hatch_sample DIST: in the current folder, an installation beside DIST (its folders linked,
// each data folder given a LandView.dat when DIST has none), a registry naming it, and
// hatches.dwg with land-use hatches for HatchToLand: two on the layer of R2, one of an old code,
// one on layer "0" and one on layer "0" carrying a parcel's values as xdata.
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
void writeLandView(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  for (std::int32_t flag : {0, 0, 1, 1, 0, 1, 1, 1, 1, 0})
    out.write(reinterpret_cast<char*>(&flag), 4);
  const double width = 0.5;
  out.write(reinterpret_cast<const char*>(&width), 8);
}

// The installation: DIST's folders linked, its data folders' files linked one by one.
bool makeInstallation(const fs::path& dist, const fs::path& target) {
  fs::create_directories(target / "data");
  for (const fs::directory_entry& entry : fs::directory_iterator(dist)) {
    if (entry.path().filename() == "data") continue;
    fs::create_directory_symlink(entry.path(), target / entry.path().filename());
  }
  for (const char* folder : {"Code2011", "Code1990", "Village"}) {
    const fs::path from = dist / "data" / folder, to = target / "data" / folder;
    fs::create_directories(to);
    if (fs::exists(from))
      for (const fs::directory_entry& entry : fs::directory_iterator(from))
        fs::create_symlink(entry.path(), to / entry.path().filename());
    if (!fs::exists(to / "LandView.dat")) writeLandView(to / "LandView.dat");
  }
  std::ofstream registry("registry.reg");
  registry
      << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
      << "\"pxadir\"=\"" << fs::absolute(target).string() << "\"\n";
  return registry.good();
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
  if (argc != 2 || !makeInstallation(argv[1], "dist")) return 1;
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  for (const wchar_t* layer : {L"YD-R2", L"YD-C21"}) addLayer(db, layer);
  addHatch(db, 0, L"YD-R2");
  addHatch(db, 120, L"YD-R2");
  addHatch(db, 240, L"YD-C21");
  addHatch(db, 360, L"0");
  addHatch(db, 480, L"0", {{L"用地主代码", L"B11"}, {L"地块编号", L"B-01"}, {L"主出入口", L"ES"}});
  const bool saved = db.saveAs(L"hatches.dwg") == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
