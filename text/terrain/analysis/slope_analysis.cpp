/*
 * Colours the terrain's triangles, or the cells of a grid laid over it, by elevation band or slope
 * class. The elevation and triangle paths triangulate the points and go through the result three
 * corners at a time, while the grid path lays points at z 0, has their heights filled in and then
 * classes each cell. Both slope paths end in one helper that picks the row, makes its layer and
 * fills the ring. The legend is drawn last, at the smallest x and y of the terrain.
 */
#include "text/terrain/analysis/slope_analysis.h"

#include <algorithm>
#include <cmath>

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "text/terrain/analysis/band_legend.h"
#include "text/terrain/analysis/elevation_bands.h"
#include "text/terrain/analysis/triangle_slope.h"

namespace text {
namespace {

CString rowLayer(const wchar_t* format, int row) {
  CString name;
  name.Format(format, row);
  return name;
}

// Needs at least one point, because points[0] is read before the loop; the callers return early on
// an empty list. The result may be no terrain point at all, as x and y can come from different
// ones.
AcGePoint3d lowestCorner(const AcGePoint3dArray& points) {
  AcGePoint3d corner = points[0];
  for (const AcGePoint3d& p : points) {
    corner.x = std::min(corner.x, p.x);
    corner.y = std::min(corner.y, p.y);
  }
  return AcGePoint3d(corner.x, corner.y, 0);
}

double slopeOf(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  double slope = 0, aspect = 0;
  CalTrianglePodu(a, b, c, slope, aspect);
  return slope;
}

// The table needs at least one row, since SlopeClass answers row 0 when nothing matches. The
// colour goes to the fill as well as to the layer, so a fill shows its own table's colour even
// when the layer was made earlier with another.
void fillClass(const ColourTable& table, double slope, const AcGePoint3dArray& ring) {
  const int row = SlopeClass(table, slope);
  const CString layer = SlopeLayer(row);
  M_MakeLayer(layer, table.colours[row], false);
  MakeSolidFill(ring, table.colours[row], layer);
}

// Counts points, not cells: an extent of 25 at spacing 10 gives ceil(2.5) + 1 = 4 points, which
// bound 3 cells.
int cellCount(double extent, double spacing) {
  return static_cast<int>(std::ceil(std::fabs(extent) / spacing)) + 1;
}

}  // namespace

CString ElevationLayer(int row) { return rowLayer(L"DX-高程分析%02d", row); }

CString SlopeLayer(int row) { return rowLayer(L"DX-坡度分析%02d", row); }

bool DrawElevationBands(AcGePoint3dArray points, const ColourTable& table, int kind,
                        double zFactor) {
  if (points.isEmpty()) return false;
  const AcGePoint3d base = lowestCorner(points);
  AcGePoint3dArray triangles;
  if (!M_GetTrianglePts(points, triangles)) return false;
  for (int row = 0; row < table.rows(); ++row) {
    const CString layer = ElevationLayer(row);
    M_MakeLayer(layer, table.colours[row], false);
    for (int t = 0; t + 2 < triangles.length(); t += 3)
      CutTriangleByBand(triangles[t], triangles[t + 1], triangles[t + 2], table.minimums[row],
                        table.maximums[row], table.colours[row], layer, kind, zFactor);
  }
  DrawBandLegend(base, table, 1);
  return true;
}

// There is no break, so the last matching row wins where ranges overlap. With rows 5-10, 10-20 and
// 30-40, a slope of 10 gives row 1, 25 lies in the gap and gives row 0, and 40 gives row 2.
int SlopeClass(const ColourTable& table, double slope) {
  int found = 0;
  for (int row = 0; row < table.rows(); ++row)
    if (table.minimums[row] <= slope && slope < table.maximums[row]) found = row;
  const int last = table.rows() - 1;
  if (last >= 0 && slope >= table.maximums[last]) found = last;
  return found;
}

void FillTrianglePodu(const ColourTable& table, const AcGePoint3d& c0, const AcGePoint3d& c1,
                      const AcGePoint3d& c2) {
  AcGePoint3dArray ring;
  ring.append(c0);
  ring.append(c1);
  ring.append(c2);
  fillClass(table, slopeOf(c0, c1, c2), ring);
}

void FillGridCellPodu(const ColourTable& table, const AcGePoint3d& ll, const AcGePoint3d& lr,
                      const AcGePoint3d& ur, const AcGePoint3d& ul) {
  for (const AcGePoint3d* corner : {&ll, &lr, &ur, &ul})
    if (corner->z == -1) return;
  // The four triangles are the two halves of the cell along each of its diagonals. Taking the
  // steepest makes the class independent of which diagonal would split the cell.
  const double slope = std::max(
      {slopeOf(ll, lr, ur), slopeOf(ll, ul, ur), slopeOf(ll, lr, ul), slopeOf(ur, lr, ul)});
  AcGePoint3dArray ring;
  for (const AcGePoint3d* corner : {&ll, &lr, &ur, &ul}) ring.append(*corner);
  fillClass(table, slope, ring);
}

SlopeGrid LaySlopeGrid(const AcGePoint3dArray& terrain, double spacing) {
  SlopeGrid grid;
  // Written as a negation so that a NaN spacing is refused too.
  if (terrain.isEmpty() || !(spacing > 0)) return grid;
  double minX = terrain[0].x, maxX = minX, minY = terrain[0].y, maxY = minY;
  for (const AcGePoint3d& p : terrain) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  grid.columns = cellCount(maxX - minX, spacing);
  grid.rows = cellCount(maxY - minY, spacing);
  // Row by row from the smallest y, so point (i, j) sits at i * columns + j, the index
  // PoduBySpacing relies on. The last point may lie beyond the terrain by less than one spacing.
  for (int i = 0; i < grid.rows; ++i)
    for (int j = 0; j < grid.columns; ++j)
      grid.points.append(AcGePoint3d(minX + j * spacing, minY + i * spacing, 0));
  return grid;
}

bool PoduByTriangles(const ColourTable& table) {
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return false;
  const AcGePoint3d base = lowestCorner(points);
  AcGePoint3dArray triangles;
  if (!M_GetTrianglePts(points, triangles)) return false;
  for (int t = 0; t + 2 < triangles.length(); t += 3)
    FillTrianglePodu(table, triangles[t], triangles[t + 1], triangles[t + 2]);
  DrawBandLegend(base, table, 0);
  return true;
}

bool PoduByGrid(const ColourTable& table) {
  double spacing = 10;
  if (!M_GetReal(L"输入网格间距", 10, spacing, 0) || spacing <= 0) return false;
  return PoduBySpacing(table, spacing);
}

bool PoduBySpacing(const ColourTable& table, double spacing) {
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1) || points.length() < 2) return false;
  const AcGePoint3d base = lowestCorner(points);
  SlopeGrid grid = LaySlopeGrid(points, spacing);
  // Must come before the cells are filled: the grid is laid at z 0, and the cell slopes and the -1
  // test read the heights put into these same points.
  if (!M_CalHgtByPt(points, grid.points)) return false;
  const auto at = [&](int i, int j) -> const AcGePoint3d& {
    return grid.points[i * grid.columns + j];
  };
  // Starts at 1 because each step fills the cell below and to the left of point (k, l). The
  // corners go round the cell, so the filled ring does not cross itself.
  for (int k = 1; k < grid.rows; ++k)
    for (int l = 1; l < grid.columns; ++l)
      FillGridCellPodu(table, at(k - 1, l - 1), at(k - 1, l), at(k, l), at(k, l - 1));
  DrawBandLegend(base, table, 0);
  return true;
}

}  // namespace text
