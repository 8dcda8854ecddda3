// The routes a drawing command draws along: selected lines and polylines, or a traced path.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"

namespace pipeline {

// The drawing commands' prompts: how the route is given, then the curves to draw along.
inline constexpr const wchar_t* kRouteMode = L"选择[选实体(0)/描边界(1)]";
inline constexpr const wchar_t* kSelectRoutes = L"\n选择多段线:";

// The vertices of each selected line or polyline (several at once), in selection
// order; an object that does not open as a curve or gives no points is passed over. false when
// the selection was cancelled.
bool M_SelectCurveRoutes(std::vector<AcGePoint3dArray>& routes);
// The vertices of a traced path at z 0 without its closing point; false when none was traced.
bool M_TraceRoute(AcGePoint3dArray& route);

}  // namespace pipeline
