// The routes a drawing command draws along: selected lines and polylines, or a traced path.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"

namespace pipeline {

// The vertices of each selected line or polyline ("\n选择多段线:", several at once), in selection
// order; an object that does not open as a curve or gives no points is passed over. false when
// the selection was cancelled.
bool M_SelectCurveRoutes(std::vector<AcGePoint3dArray>& routes);
// The vertices of a traced path at z 0 without its closing point; false when none was traced.
bool M_TraceRoute(AcGePoint3dArray& route);

}  // namespace pipeline
