// The view and the temporary markers of the earthwork commands, and the coordinate-system check.
#pragma once

#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace vexo {

// Zooms to the window of two world corners, then out to 0.8 of that view.
void TfZoomGrid(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
// A temporary square of side spacing centred on the point (UCS): colour 1 marks a node, the same
// square in colour 0 takes the mark away.
void TfMarkSquare(const ads_point point, double spacing, int colour);
// A temporary square with its corners at distance size from the world point, at 45, 135, 225
// and 315 degrees; colour 1 marks, 0 clears.
void TfMarkCorner(const AcGePoint3d& point, double size, int colour);
// 1 when the world coordinate system is current or the planner agrees to go on; else 0.
int TfCheckUcs();

}  // namespace vexo
