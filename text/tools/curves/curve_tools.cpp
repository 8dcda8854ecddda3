/*
 * Does the work behind the curve commands, on the ids of a finished selection. The functions open
 * one entity at a time through Opened and skip what does not open as a curve, so a mixed selection
 * is allowed.
 */
#include "text/tools/curves/curve_tools.h"

#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"

namespace text {

void loadHiddenLinetype() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  CString folder;
  if (!db || !M_GetPxaSysDir(folder)) return;
  db->loadLineTypeFile(L"HIDDEN", folder + L"acadiso.lin");
}

void switchHiddenLinetype(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbCurve> curve(id, AcDb::kForWrite);
    if (!curve) continue;
    // The name is compared without regard to case, so a curve with "Hidden" goes to Continuous as
    // well.
    const bool hidden = rxEqualNoCase(M_GetEntLineType(curve.get()).GetString(), L"HIDDEN");
    curve->setLinetype(hidden ? L"Continuous" : L"HIDDEN");
  }
}

double totalCurveLength(const AcDbObjectIdArray& ids) {
  double total = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double length = 0;
    if (curve && M_GetCurveLength(curve.get(), length)) total += length;
  }
  return total;
}

void eraseCurvesAtZero(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbCurve> curve(id, AcDb::kForWrite);
    AcGePoint3d start;
    // The test is exact and looks at the start alone: a line from z = 0 to z = 10 goes, one from z
    // = 0.001 stays.
    if (curve && curve->getStartPoint(start) == Acad::eOk && start.z == 0) curve->erase();
  }
}

}  // namespace text
