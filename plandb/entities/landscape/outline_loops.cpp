/*
 * Turns polylines into closed hatch loops and nests them into bands by offsetting an outline again
 * and again. bandChain calls itself on every island it finds, and each level adds its band before
 * those of its islands, so the list runs from the outside inwards.
 */
#include "plandb/entities/landscape/outline_loops.h"

#include <memory>

#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb::landscape {

namespace {

constexpr double kBandGrowth = 1.25;

// The curves of an offset, owned.
std::vector<std::unique_ptr<AcDbEntity>> offsetCurves(const AcDbPolyline& outline, double offset) {
  // The offset curves arrive as bare pointers; wrapping them frees them when the list goes out of
  // scope.
  AcDbVoidPtrArray made;
  M_GetOffsetCurves(&outline, offset, made);
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* c : made) owned.emplace_back(static_cast<AcDbEntity*>(c));
  return owned;
}

}  // namespace

int closedLoop(const AcDbPolyline* polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  if (!polyline || polyline->numVerts() <= 2) return 0;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0;
    // Skipping the whole vertex keeps points and bulges equally long.
    if (polyline->getPointAt(i, p) != Acad::eOk || polyline->getBulgeAt(i, b) != Acad::eOk)
      continue;
    points.append(p);
    bulges.append(b);
  }
  if (points.isEmpty()) return 0;
  // The explicit copy keeps the value valid if append moves the array's storage. A triangle gives
  // 4 points.
  points.append(AcGePoint2d(points[0]));
  bulges.append(0.0);
  return 1;
}

int startsInside(const AcDbEntity* curve, const AcDbPolyline* outline) {
  const auto* p = AcDbPolyline::cast(curve);
  AcGePoint3d first;
  if (!p || !outline || p->numVerts() < 1 || p->getPointAt(0, first) != Acad::eOk) return 0;
  return M_IsInPline(first, outline);
}

int bandChain(const AcDbPolyline& outline, double offset, double scale, int retry,
              std::vector<Band>& bands) {
  Band band;
  band.scale = scale;
  if (!closedLoop(&outline, band.outer.points, band.outer.bulges)) return 0;
  const auto offsets = offsetCurves(outline, offset);
  // The first offset curve decides the direction for all of them.
  const bool inward = !offsets.empty() && startsInside(offsets.front().get(), &outline);
  if (!offsets.empty() && !inward && retry == 0) return 0;
  std::vector<const AcDbPolyline*> islands;
  if (inward)
    for (const auto& c : offsets)
      if (const auto* p = AcDbPolyline::cast(c.get())) islands.push_back(p);
  for (const AcDbPolyline* island : islands) {
    Loop loop;
    if (closedLoop(island, loop.points, loop.bulges)) band.islands.push_back(std::move(loop));
  }
  bands.push_back(std::move(band));
  // A 0 means that the offset fell outside or the island gave no loop, so the opposite sign is
  // tried. From offset 2 and scale 1 the levels run 2.5 and 2, then 3.125 and 4. `offsets` must
  // live until here, as `islands` points into it.
  for (const AcDbPolyline* island : islands)
    if (!bandChain(*island, offset * kBandGrowth, scale * 2, 0, bands))
      bandChain(*island, -offset * kBandGrowth, scale * 2, 1, bands);
  return 1;
}

}  // namespace plandb::landscape
