/*
 * Finds the site polygon and works out how much of a grid square counts inside it. A square is
 * first sorted by its corners; a mixed one is cut by a region intersection, and the outline of
 * what is left takes the corner differences on to the polygon formula. A square that loses nothing
 * in the cut goes to the square formula instead. Reading a region's vertices goes through
 * polylines that are erased again.
 */
#include "vexo/checks/earthwork/red_line.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_tests.h"
#include "vexo/checks/earthwork/cell_regions.h"
#include "vexo/checks/earthwork/earthwork_entities.h"

namespace vexo {

AcGePoint2dArray TfGetRedLine(const TfGridInfo& grid) {
  const AcDbObjectIdArray lines =
      TfSelectOnLayer(L"LWPOLYLINE", M_GetLayerText(L"HX-YDJ", 0));
  AcGePoint2dArray redLine;
  if (lines.length() == 1) redLine = TfPolylineVertices(lines[0]);
  if (redLine.length() >= 3) return redLine;
  acutPrintf(L"\n没有找到有效的用地红线!\n");
  const double x = grid.origin.x, y = grid.origin.y;
  const double right = x + grid.columns * grid.spacing, bottom = y - grid.rows * grid.spacing;
  AcGePoint2dArray rectangle;
  // The first corner is repeated at the end, so the fallback has five points, not four.
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(right, y), AcGePoint2d(right, bottom),
                               AcGePoint2d(x, bottom), AcGePoint2d(x, y)})
    rectangle.append(p);
  return rectangle;
}

std::optional<TfSquareResult> TfCalcSquareInRedLine(const AcGePoint2d& upperLeft, double spacing,
                                                    const TfCorners& corners,
                                                    const AcGePoint2dArray& redLine) {
  int outside = 0;
  for (const AcGePoint2d& corner : TfSquareOutline(upperLeft, spacing))
    if (M_PtInPolygon(corner, redLine) < 0) ++outside;
  // Only corners are tested: the triangle (5,25), (10,15), (15,25) dips into the square from
  // (0,20) to (20,0), yet all four corners are outside and nothing counts.
  if (outside == 4) return std::nullopt;
  if (outside == 0) return TfCalcSquare(spacing, corners);
  return TfCalcClippedSquare(upperLeft, spacing, corners, redLine);
}

std::optional<TfSquareResult> TfCalcClippedSquare(const AcGePoint2d& upperLeft, double spacing,
                                                  const TfCorners& corners,
                                                  const AcGePoint2dArray& redLine) {
  if (redLine.length() < 3) return std::nullopt;
  const std::unique_ptr<AcDbPolyline> boundary = TfClosedPolyline(redLine);
  const std::unique_ptr<AcDbPolyline> square = TfClosedPolyline(TfSquareOutline(upperLeft, spacing));
  std::vector<TfRegion> boundaryRegions = TfRegionsOf(*boundary);
  std::vector<TfRegion> squareRegions = TfRegionsOf(*square);
  if (boundaryRegions.empty() || squareRegions.empty()) return std::nullopt;
  AcDbRegion& part = *squareRegions[0];
  double whole = 0, inside = 0;
  // Measured before the intersection, which changes this region in place.
  part.getArea(whole);
  if (part.booleanOper(AcDb::kBoolIntersect, boundaryRegions[0].get()) != Acad::eOk)
    return std::nullopt;
  part.getArea(inside);
  // An unchanged area means nothing was cut off. For the left half of a square of 20, whole is 400
  // and inside 200, so the clipping goes on.
  if (inside == whole && inside != 0) return TfCalcSquare(spacing, corners);
  // Written as a negation so that a NaN area is refused too.
  if (!(inside > 0)) return std::nullopt;
  const std::vector<AcGePoint2d> outline = TfOutlineOfRegion(part);
  if (outline.size() <= 2) return std::nullopt;
  TfPolygon polygon;
  TfLiftOutline(outline, TfCornersOfSquare(upperLeft, spacing, corners), polygon);
  return TfCalcPolygon(polygon, inside);
}

std::vector<AcGePoint2d> TfOutlineOfRegion(const AcDbRegion& region) {
  AcDbObjectIdArray outlines;
  std::vector<AcGePoint2d> vertices;
  if (TfRegionToPolylines(region, outlines) && outlines.length() == 1)
    for (const AcGePoint2d& p : TfPolylineVertices(outlines[0])) vertices.push_back(p);
  // Runs after the vertices are copied and also when there are several outlines, so none of those
  // listed stays in the drawing.
  TfEraseAll(outlines);
  return vertices;
}

}  // namespace vexo
