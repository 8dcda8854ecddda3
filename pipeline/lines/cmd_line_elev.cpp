// Pole ground elevations from the drawing's terrain points: -1 outside the triangulated terrain.
#include "host/db/opened.h"
#include "pipeline/lines/lines_commands.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/terrain.h"

namespace pipeline {
namespace {

template <class Line>
void poleElevations(int (*select)(AcDbObjectIdArray&)) {
  AcGePoint3dArray terrain;
  // The terrain is read once for all lines and before the selection, so without terrain data the
  // user is not asked to select.
  if (!M_GetLsdData(terrain, 1)) return;
  AcDbObjectIdArray ids;
  if (!select(ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<Line> line(id, AcDb::kForWrite);
    if (!line) continue;
    AcGePoint3dArray poles;
    line->getPolePoints(poles);
    // Each line works on a fresh copy, so whatever the calculation does to its points cannot reach
    // the next line. If it fails, the poles keep their elevations.
    AcGePoint3dArray points = terrain;
    if (M_CalHgtByPtNoBar(points, poles)) line->setPointElev(poles);
  }
}

}  // namespace

void GetPowerElev() { poleElevations<AcdbPxaxgPower>(&M_SelectPowers); }
void GetTelecElev() { poleElevations<AcdbPxaxgTelec>(&M_SelectTelecs); }

}  // namespace pipeline
