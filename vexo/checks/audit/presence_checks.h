// Presence and count checks: whether the drawing holds entities of a kind where the standards put
// them, and how many. Each appends one line to the result list.
#pragma once

#include "host/db/entity.h"
#include "host/win/arrays.h"

namespace vexo {

// One entity type on one standard layer.
void CheckSymbol(CStringArray& results);
void CheckLegend(CStringArray& results);
void CheckLandLine(CStringArray& results);
void CheckPlanLine(CStringArray& results);
void CheckRoadElev(CStringArray& results);
void CheckCurveRadius(CStringArray& results);
void CheckRoadWidth(CStringArray& results);
void CheckSectSymbol(CStringArray& results);
void CheckSectDrawing(CStringArray& results);
void CheckRoadInfo(CStringArray& results);

// Road centre lines and how many carry road parameters.
void CheckRoadLine(CStringArray& results);

// Utility lines on any layer, counted with their total length.
void CheckSupwt(CStringArray& results);
void CheckDrain(CStringArray& results);
void CheckPower(CStringArray& results);
void CheckTelec(CStringArray& results);

struct LineCount {
  int count = 0;
  double length = 0;
};
// The entities of the type on any layer and the sum of the lengths of those that open as one of
// the utility classes; an entity that does not open still counts.
LineCount CountLines(const wchar_t* type);
// The length of a pipe run or pole line: 1 and `length`, else 0 with `length` untouched.
int GetLineLength(const AcDbEntity* entity, double& length);

}  // namespace vexo
