// write_gis_sample FILE: a small plan on the layers the shipped mappings name: two road centre
// lines (DL-ZX) with their red lines (DL-HX), two parcel outlines (HX-DKX) with their land-use
// codes (YD-CODE), a building outline (XG-XZB), a note (TX-TXT) and, on no mapped layer, a line
// that no mapping takes. Each layer takes its colour from the standard layer table of the
// installation's data folder of the shipped code standard (data/Code2011/layerParm.dat); a
// layer the table lacks, or a table that does not read, stops the writer.
#include <cstdio>
#include <utility>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "plandb/helpers/layer_file.h"
#include "plandb/helpers/layers.h"

namespace {

void appendOn(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer) {
  entity->setDatabaseDefaults(&db);
  entity->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
  entity->close();
}

// The standard layer table: key, layer name and linetype a row in `rows`, the colour in
// `colours`; false, with why, when it does not read whole.
bool readStandardLayers(CStringArray& rows, CDWordArray& colours) {
  const CString path =
      CString(pxaInstallFolder().c_str()) + L"data/Code2011/" + plandb::kLayerFile;
  const plandb::ParameterFileRead read = plandb::readParameterFile(
      path, [&](CArchive& ar) { return plandb::loadLayerRecords(ar, rows, colours); });
  if (read.complete()) return true;
  std::fprintf(stderr, "write_gis_sample: %ls\n",
               read.why.IsEmpty() ? path.GetString() : read.why.GetString());
  return false;
}

// The layer of a standard key in the table's colour; false when the table has no row for it.
bool addStandardLayer(const CStringArray& rows, const CDWordArray& colours, const wchar_t* key) {
  for (int row = 0; row < colours.GetSize(); ++row) {
    if (rows[row * 3].CompareNoCase(key) != 0) continue;
    M_MakeLayer(rows[row * 3 + 1], colours[row], false);
    return true;
  }
  std::fprintf(stderr, "write_gis_sample: the standard layer table has no row for %ls\n", key);
  return false;
}

void addLine(AcDbDatabase& db, const wchar_t* layer, double x1, double y1, double x2, double y2) {
  appendOn(db, new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)), layer);
}

void addRectangle(AcDbDatabase& db, const wchar_t* layer, double x, double y, double w, double h) {
  auto* outline = new AcDbPolyline;
  const std::pair<double, double> corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  unsigned int index = 0;
  for (auto [px, py] : corners) outline->addVertexAt(index++, AcGePoint2d(px, py));
  outline->setClosed(true);
  appendOn(db, outline, layer);
}

void addText(AcDbDatabase& db, const wchar_t* layer, double x, double y, const wchar_t* text) {
  appendOn(db, new AcDbText(AcGePoint3d(x, y, 0), text, AcDbObjectId::kNull, 3.5, 0), layer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  CStringArray rows;
  CDWordArray colours;
  bool layersMade = readStandardLayers(rows, colours);
  for (const wchar_t* layer : {L"DL-ZX", L"DL-HX", L"HX-DKX", L"YD-CODE", L"XG-XZB", L"TX-TXT",
                               L"DX-DGX", L"TX-DM"})
    layersMade = layersMade && addStandardLayer(rows, colours, layer);
  if (!layersMade) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 1;
  }
  addLine(db, L"DL-ZX", 0, 0, 300, 0);
  addLine(db, L"DL-ZX", 150, -100, 150, 200);
  for (double y : {-12.0, 12.0}) addLine(db, L"DL-HX", 0, y, 300, y);
  for (double x : {138.0, 162.0}) addLine(db, L"DL-HX", x, -100, x, 200);
  addRectangle(db, L"HX-DKX", 20, 20, 100, 80);
  addRectangle(db, L"HX-DKX", 180, 20, 100, 80);
  addText(db, L"YD-CODE", 60, 60, L"R2");
  addText(db, L"YD-CODE", 220, 60, L"B1");
  addRectangle(db, L"XG-XZB", 40, 40, 30, 15);
  addText(db, L"TX-TXT", 20, 150, L"规划示意");
  addLine(db, L"DX-DGX", 0, 180, 100, 190);
  addText(db, L"TX-DM", 60, 5, L"人民路");
  const bool saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
