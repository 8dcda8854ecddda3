// Area pickers: a boundary from an inner point, a traced outline, a selection summed, or curves
// picked in order; each gives the area, a solid fill or an area label. The temporary boundary
// polylines are always erased again.
#pragma once

#include "host/base/cstring.h"
#include "host/db/polyline3d.h"
#include "host/ge/point2d.h"
#include "host/gi/color.h"
#include "host/rx/resbuf.h"

namespace rgix {

// What an inner-point or traced boundary is used for.
enum AreaPickMode { kAreaOnly = 0, kSolidFill = 1, kAreaLabel = 2 };

struct AreaPickParams {
  double* area = nullptr;  // receives the area in modes 0 and 2
  int mode = kAreaOnly;
  int unit = 0;           // label unit: 0 平米, 1 公顷, 2 亩
  double textHeight = 0;  // label text height
  int fillKind = 0;       // 1 a multi-polygon, any other value a hatch
  AcCmColor colour;       // fill colour
};

// The unit's name and the area converted to it; units outside 0..2 are 平米, unchanged.
CString M_AreaUnitName(int unit);
double M_AreaInUnit(double area, int unit);

// 1 when the fill was made (mode 1) or the area obtained (modes 0 and 2).
int M_AreaByInnerPoint(AreaPickParams params);
int M_AreaByPickedPoints(AreaPickParams params);
// 1 when at least one entity contributed; mode 2 also labels the sum.
int M_SumPickedAreas(double* area, int mode, int unit, double textHeight);
// 1 when the outline joined from curves picked in order has an area; nothing is drawn.
int M_AreaByLinkedCurves(double* area);
// M_AreaByLinkedCurves, then always a label.
int M_AreaLabelByLinkedCurves(double* area, int mode, int unit, double textHeight);

// An area label on "TX-SHO" dragged into place; a cancelled drag erases it and prints nothing.
void M_DragAreaLabel(double area, int unit, double textHeight);
// Area of the 3D polyline's plan, control vertices left out; 0 for null.
double M_Get3dPlineArea(const AcDb3dPolyline* polyline);
// The area of a lightweight polyline by name; 1 on success.
int M_GetPlineAreaByName(const ads_name name, double* area);
// Edits the trace polyline: op 0 appends the point, 1 closes it, 2 removes the last vertex
// (never the first) and sets the point to the new last one. The point goes to result.
AcGePoint2d* M_EditTracePline(AcGePoint2d* result, const ads_name polyline, AcGePoint2d point,
                              int op);
// Erases the entity when it is a lightweight polyline.
void M_DelTempPline(const ads_name name);

}  // namespace rgix
