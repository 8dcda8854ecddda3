/*
 * Computes the flat shadow of an extruded footprint as a single region and files it in the
 * drawing. The footprint is shifted to where the shadow of its lower face falls, then swept on to
 * where that of its upper face falls: the shifted outline is united with one quadrilateral per
 * edge. Work happens on temporary objects held by smart pointers, so an early return leaves the
 * drawing unchanged.
 */
#include "plandb/helpers/shadows.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "host/db/opened.h"
#include "host/db/region.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace {

using Regions = std::vector<std::unique_ptr<AcDbRegion>>;

// A temporary closed polyline through the points, bulges 0, at elevation 0.
std::unique_ptr<AcDbPolyline> closedOutline(const AcGePoint2dArray& points) {
  auto outline = std::make_unique<AcDbPolyline>();
  outline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i) outline->addVertexAt(i, points[i]);
  outline->setClosed(true);
  outline->setElevation(0);
  outline->setConstantWidth(0);
  return outline;
}

// The regions the host makes of the outlines at once; empty when it fails.
Regions regionsOf(const std::vector<std::unique_ptr<AcDbPolyline>>& outlines) {
  // The array only borrows the outlines; the caller's vector keeps owning them.
  AcDbVoidPtrArray curves, made;
  for (const auto& outline : outlines) curves.append(outline.get());
  const Acad::ErrorStatus es = AcDbRegion::createFromCurves(curves, made);
  Regions regions;
  // The raw pointers are wrapped before the status is checked, so regions made by a failed call
  // are deleted too.
  for (void* region : made) regions.emplace_back(static_cast<AcDbRegion*>(region));
  if (es != Acad::eOk) regions.clear();
  return regions;
}

// The first region of a closed outline through the points, or null.
std::unique_ptr<AcDbRegion> regionOf(const AcGePoint2dArray& points) {
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  outlines.push_back(closedOutline(points));
  Regions regions = regionsOf(outlines);
  if (regions.empty()) return nullptr;
  // Further regions, if there are any, are deleted with the vector.
  std::unique_ptr<AcDbRegion> first = std::move(regions.front());
  first->setDatabaseDefaults();
  return first;
}

// The quadrilaterals each edge sweeps along the offset, as regions.
Regions sweep(const AcGePoint2dArray& points, const AcGeVector2d& offset) {
  std::vector<std::unique_ptr<AcDbPolyline>> quads;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d &a = points[i], &b = points[(i + 1) % n];
    // The cross product is the area of the parallelogram swept by the edge. Edges parallel to the
    // offset sweep almost nothing and would give a degenerate outline.
    if (std::fabs((b.x - a.x) * offset.y - (b.y - a.y) * offset.x) <= 0.001) continue;
    quads.push_back(closedOutline(AcGePoint2dArray{a, b, b + offset, a + offset}));
  }
  if (quads.empty()) return {};
  return regionsOf(quads);
}

}  // namespace

int M_MakeShadow(CString layer, CString timeText, AcCmColor colour, const AcDbPolyline* footprint,
                 double altitude, double azimuth, double height, double base, double plane, int cut,
                 AcDbObjectId& id) {
  const double t = std::tan(altitude);
  // Heights are taken relative to the receiving plane. With base 3, plane 0, height 10 and the sun
  // at 45 degrees, bottom is 3 and top 13, so the shadow reaches from 3 to 13 away from the
  // footprint. A top at or below the plane casts none.
  const double bottom = base - plane, top = height + bottom;
  if (top <= 0 || t == 0 || !footprint) return 0;
  // A base below the plane gives a negative distance; the shadow then starts at the footprint
  // itself.
  const double near = std::max(bottom / t, 0.0), far = top / t;
  AcGePoint2dArray outline;
  if (!M_GetArcPlineVertex(footprint, 3, outline)) return 0;
  // Turns a clockwise angle from the y axis into a counterclockwise one from the x axis: an
  // azimuth of 90 degrees becomes 0, along +x.
  const double direction = std::numbers::pi / 2 - azimuth;
  AcGePoint2dArray moved;
  for (const AcGePoint2d& p : outline) {
    AcGePoint2d to;
    M_Polar(p, direction, near, to);
    moved.append(to);
  }
  if (moved.length() < 3) return 0;
  std::unique_ptr<AcDbRegion> shadow = regionOf(moved);
  if (!shadow) return 0;
  const AcGeVector2d offset(std::cos(direction) * (far - near), std::sin(direction) * (far - near));
  // Remains false when there is nothing to sweep, as with height 0, and no shadow is filed then.
  bool united = false;
  for (std::unique_ptr<AcDbRegion>& swept : sweep(moved, offset)) {
    swept->setDatabaseDefaults();
    if (shadow->booleanOper(AcDb::kBoolUnite, swept.get()) != Acad::eOk) break;
    united = true;
  }
  if (!united) return 0;
  if (cut == 1) {
    // Subtracts the footprint where it stands, not the shifted outline.
    std::unique_ptr<AcDbRegion> own = regionOf(outline);
    if (!own || shadow->booleanOper(AcDb::kBoolSubtract, own.get()) != Acad::eOk) return 0;
  }
  shadow->setLayer(layer.GetString());
  shadow->setColor(colour);
  AcDbObjectId appended;
  if (!M_Append(shadow.get(), appended)) return 0;
  // The drawing owns the region now; the wrapper closes it at the end, after the xdata is written.
  Opened<AcDbRegion> filed(shadow.release());
  id = appended;
  if (!timeText.IsEmpty()) M_AddXdata(filed.get(), L"time", timeText);
  return 1;
}
