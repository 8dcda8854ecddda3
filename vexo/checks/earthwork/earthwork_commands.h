// The handlers of the earthwork commands and the work they share with the tests; their names and
// flags stand in vexo/commands.cpp.
#pragma once

#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/statistics.h"

namespace vexo {

void tfgrid();
void tfxzbg();
void tfsjbg();
void tfxzbgs();
void tfsjbgs();
void tfinxz();
void tfinsj();
void tfoutxz();
void tfoutsj();
void tfcal();
void tfcs();
void ntfgrid();
void ntf();
void ChgTfXzBg();
void ChgTfSjBg();
void autogetxz();
void autogetsj();
void tftj();
void tfchgtxt();
void tfgetnum();
void checkTufang();
void LeastSqu();
void MakeTFMesh();

// The walk from node to node and the picking at points, for one kind (0 current, 1 design).
void TfWalkElevations(int kind);
void TfPickElevations(int kind);
// The csv exchange of one kind: 1 when a file was read.
int TfImportCsv(int kind);
void TfExportCsv(int kind);
// One pass of ChgTfXzBg (kind 0) or ChgTfSjBg (kind 1): true when a corner elevation changed.
bool TfEditCornerHeights(int kind);

// Elevation texts of a kind at the nodes near a chosen area, from the terrain: true when any was
// written.
bool TfAutoElevations(int kind);
// Counts the nodes whose height is below 0 and prints the kind's message when there are any;
// true when there are none.
bool TfReportOutside(const AcGePoint3dArray& nodes, int kind);
// The statistics table of the volume texts by rows or by columns, the totals stored in the
// drawing; the grand totals as shown.
TfShownValues TfTabulate(const TfGridInfo& grid, bool byColumns);
// The area of the one red line; false with "\n没有找到用地红线!" when there is none, silently when
// there are several.
bool TfRedLineArea(double& area);
// The design texts of the plane through the fit points: replacing the ones near in change mode,
// new ones otherwise.
void TfWriteDesignPlane(const TfGridInfo& grid, const AcGePoint3dArray& points, bool change);

}  // namespace vexo
