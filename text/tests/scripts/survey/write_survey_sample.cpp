// write_survey_sample FILE: the survey drawing of the terrain road. The ground is the plane
// z = 20 + 0.1 x + 0.05 y over the square 0 … 80; its surveyed heights stand on a grid 20 apart
// as texts of height 3.5, each placed where an elevation-point label stands beside its point
// (2.1 right of it, 1.75 below), written "%.2f" but for three inner ones written without a
// decimal point; two contours of the plane, at 25 and 30, lie on the layer DX-DGX.
#include <cmath>
#include <cstdio>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"

namespace {

double ground(double x, double y) { return 20 + 0.1 * x + 0.05 * y; }

// Appends an entity that already has the drawing's defaults.
void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
  entity->close();
}

void addLayer(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  layers->add(layer);
  layer->close();
}

void addHeight(AcDbDatabase& db, int i, int j) {
  const double x = 20.0 * i, y = 20.0 * j;
  const bool whole = (i == 1 && j == 1) || (i == 2 && j == 3) || (i == 3 && j == 2);
  wchar_t value[32];
  std::swprintf(value, 32, whole ? L"%.0f" : L"%.2f", ground(x, y));
  auto* text = new AcDbText(AcGePoint3d(x + 2.1, y - 1.75, 0), value, db.textstyle(), 3.5, 0);
  text->setDatabaseDefaults(&db);
  append(db, text);
}

void addContour(AcDbDatabase& db, const AcGePoint2d& from, const AcGePoint2d& to) {
  auto* contour = new AcDbPolyline;
  contour->setDatabaseDefaults(&db);
  contour->addVertexAt(0, from);
  contour->addVertexAt(1, to);
  contour->setElevation(ground(from.x, from.y));
  contour->setLayer(L"DX-DGX");
  append(db, contour);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  addLayer(db, L"DX-DGX");
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) addHeight(db, i, j);
  addContour(db, AcGePoint2d(10, 80), AcGePoint2d(50, 0));
  addContour(db, AcGePoint2d(60, 80), AcGePoint2d(80, 40));
  const bool saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
