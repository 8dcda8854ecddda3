// The cross-section drawing of a road: its surface line with kerbs and cambered carriageways,
// trees and street lamps, the width of every strip and the red-line width, and a heading.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "object/tools/shared_helpers/road_parm_parser.h"

namespace object {

// Drawing units per metre of road at the scale denominator: 4S/1000 in whole units.
double sectionUnit(int scale);

// One vertex of the surface line, relative to the base point, and the width of the segment
// that starts at it.
struct OutlineVertex {
  double x, y, width;
};
// The surface line of the kind (0 to 3; empty for any other) with the widths in metres.
std::vector<OutlineVertex> sectionOutline(int kind, const double widths[kRoadParmWidths], double u);

// Draws the cross-section of the kind on the layer with its base point (the left end of the
// surface line) at the point; with drag 1 the user then moves it into place (a cancel erases
// it). Nothing for a kind outside 0 to 3.
void M_DrawCrossSection(const CString& layer, const CString& heading, int scale,
                        const double widths[kRoadParmWidths], int kind, const AcGePoint3d& base,
                        int drag);
// The cross-section of the road parameter text headed "<symbol>-<symbol> 道路横断面", not
// dragged: the parser's result.
int M_DrawCrossSectionFromText(const CString& layer, const AcGePoint3d& base, const CString& symbol,
                               const CString& parm, int scale);

}  // namespace object
