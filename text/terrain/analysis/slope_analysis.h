// The elevation bands and slope classes of the terrain drawn in the colours of a table, each row
// on its own layer, with the legend beside the terrain.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "text/terrain/common/colour_table.h"

namespace text {

// "DX-高程分析%02d" and "DX-坡度分析%02d" of the row.
CString ElevationLayer(int row);
CString SlopeLayer(int row);

// Every triangle of the points cut into the table's bands (kind 1 faces, else fills), then the
// legend at the smallest x and y; false when fewer than three distinct points.
bool DrawElevationBands(AcGePoint3dArray points, const ColourTable& table, int kind,
                        double zFactor);

// The row a slope falls in: the last row whose range holds it, the last row at or above its
// maximum, else row 0.
int SlopeClass(const ColourTable& table, double slope);
void FillTrianglePodu(const ColourTable& table, const AcGePoint3d& c0, const AcGePoint3d& c1,
                      const AcGePoint3d& c2);
// Nothing when a corner lies at exactly −1 (outside the terrain).
void FillGridCellPodu(const ColourTable& table, const AcGePoint3d& ll, const AcGePoint3d& lr,
                      const AcGePoint3d& ur, const AcGePoint3d& ul);

// The grid over the points' extent from the smallest x and y: rows of `columns` points, reaching
// the far edges.
struct SlopeGrid {
  int columns = 0;
  int rows = 0;
  AcGePoint3dArray points;
};
SlopeGrid LaySlopeGrid(const AcGePoint3dArray& terrain, double spacing);

// The two methods on the drawing's terrain points; false when they end early.
bool PoduByTriangles(const ColourTable& table);
// Asks the spacing first.
bool PoduByGrid(const ColourTable& table);
bool PoduBySpacing(const ColourTable& table, double spacing);

}  // namespace text
