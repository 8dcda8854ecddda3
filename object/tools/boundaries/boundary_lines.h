// Planning boundary lines: wide polylines on the control-line layers whose width and linetype
// scale follow the drawing scale.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace object {

// One kind of boundary line: its layer key, its width in multiples of N / 2000, closed or not.
struct BoundaryKind {
  const wchar_t* key;
  double width;
  bool closed;
};

// The parcel line of DrawDKX.
extern const BoundaryKind kParcelLine;
// The four closed lines of DrawPlanningLine, kinds 0 to 3.
extern const BoundaryKind kPlanningLines[4];

// Adds the polyline (more than two points and a bulge each; an open line's last point dropped
// when it lies on the first): 1, or 0 with nothing added.
int MakeBoundaryPolyline(const CString& layer, double width, double linetypeScale,
                         AcGePoint2dArray points, AcGeDoubleArray bulges, bool closed);
// The body of the four closed-line commands: the input mode asked for, then boundaries until
// one is not given or not made.
void DrawPlanningLine(int kind);
// DrawDKX's body: open parcel lines traced one after another, OSMODE 512 meanwhile.
void drawParcelLines();

}  // namespace object
