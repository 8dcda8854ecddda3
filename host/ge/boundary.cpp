/*
 * Finds the smallest closed area around a picked point among a set of curves, using the GEOS C
 * API. The constructor enters each curve's extents in an STRtree under the curve's position in
 * curves_, so that list must keep its order afterwards. A trace asks the tree for the curves near
 * the point, nodes and polygonizes them, and doubles its window until the face found fits inside
 * it or the window covers all the curves. If the constructor cannot build the tree, it leaves the
 * index without boxes and a trace then answers eNotApplicable.
 */
#include "host/ge/boundary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <geos_c.h>

#include "host/ge/region_geos.h"

using region_geos::Geometry;

// The curves' extents in a GEOS STRtree, with the context and the boxes it refers to.
struct BoundaryTracer::Index {
  // Declared first so that it is destroyed last: the boxes are made in this context and the tree
  // is destroyed through it.
  region_geos::Context context;
  std::vector<Geometry> boxes;
  GEOSSTRtree* tree = nullptr;
  AcGePoint2d min, max;    // of all curves
  double typicalSize = 0;  // mean extent of one curve

  ~Index() {
    // The destructor body runs before the members go, so the tree is gone before the boxes it
    // refers to.
    if (tree) GEOSSTRtree_destroy_r(context.handle(), tree);
  }

  // Gives the positions in curves_ of the curves whose extents meet the window; a curve found may
  // still miss the window itself. A GEOS failure gives an empty list.
  std::vector<size_t> query(const AcGePoint2d& lo, const AcGePoint2d& hi) const {
    std::vector<size_t> found;
    Geometry box = region_geos::own(
        context, GEOSGeom_createRectangle_r(context.handle(), lo.x, lo.y, hi.x, hi.y));
    if (!box || !tree) return found;
    GEOSSTRtree_query_r(
        context.handle(), tree, box.get(),
        [](void* item, void* out) {
          // Items are stored as position plus one, so that curve 0 is not a null pointer; the one
          // comes off again here.
          static_cast<std::vector<size_t>*>(out)->push_back(reinterpret_cast<uintptr_t>(item) - 1);
        },
        &found);
    return found;
  }
};

BoundaryTracer::BoundaryTracer(std::vector<Outline> curves, double chordTolerance)
    : curves_(std::move(curves)),
      chordTolerance_(chordTolerance),
      index_(std::make_unique<Index>()) {
  Index& ix = *index_;
  GEOSContextHandle_t h = ix.context.handle();
  if (!h) return;
  ix.tree = GEOSSTRtree_create_r(h, 10);
  if (!ix.tree) return;
  double total = 0;
  bool any = false;
  for (size_t i = 0; i < curves_.size(); ++i) {
    AcGePoint2d lo, hi;
    // A curve without extents is left out of the tree, but the positions of the others do not
    // shift.
    if (!outlineExtents(curves_[i], lo, hi)) continue;
    Geometry box =
        region_geos::own(ix.context, GEOSGeom_createRectangle_r(h, lo.x, lo.y, hi.x, hi.y));
    if (!box) continue;
    // The tree keeps the box's envelope: the box lives as long as the index.
    GEOSSTRtree_insert_r(h, ix.tree, box.get(),
                         reinterpret_cast<void*>(static_cast<uintptr_t>(i + 1)));
    ix.boxes.push_back(std::move(box));
    // The first box sets the overall extents and later ones widen them, so no made-up starting
    // value can leak in.
    ix.min = any ? AcGePoint2d(std::min(ix.min.x, lo.x), std::min(ix.min.y, lo.y)) : lo;
    ix.max = any ? AcGePoint2d(std::max(ix.max.x, hi.x), std::max(ix.max.y, hi.y)) : hi;
    any = true;
    // The larger side counts, so a horizontal line is not taken as size 0. Boxes of 10 by 0 and 4
    // by 6 give a mean of 8, and the first window then reaches 16 each way.
    total += std::max(hi.x - lo.x, hi.y - lo.y);
  }
  if (!ix.boxes.empty()) ix.typicalSize = total / ix.boxes.size();
}

BoundaryTracer::~BoundaryTracer() = default;

namespace {

// Among the polygons, the one of least area containing the origin (the picked point).
const GEOSGeometry* smallestAround(GEOSContextHandle_t h, const GEOSGeometry* polygons,
                                   const GEOSGeometry* origin) {
  // Stays null when no polygon contains the point. The result is borrowed from the collection,
  // which must outlive it.
  const GEOSGeometry* best = nullptr;
  double bestArea = INFINITY;
  const int n = GEOSGetNumGeometries_r(h, polygons);
  for (int i = 0; i < n; ++i) {
    const GEOSGeometry* p = GEOSGetGeometryN_r(h, polygons, i);
    // GEOS answers 2 on an error, hence the comparison with 1. A point on a polygon's edge is not
    // contained.
    if (GEOSContains_r(h, p, origin) != 1) continue;
    double area = 0;
    if (GEOSArea_r(h, p, &area) && area < bestArea) {
      bestArea = area;
      best = p;
    }
  }
  return best;
}

// Tells whether the geometry lies strictly inside the window about the local origin. Extents that
// cannot be read count as not inside, which makes the search widen.
bool within(const GEOSGeometry* g, GEOSContextHandle_t h, double reach) {
  double xmin, ymin, xmax, ymax;
  if (!GEOSGeom_getXMin_r(h, g, &xmin) || !GEOSGeom_getYMin_r(h, g, &ymin) ||
      !GEOSGeom_getXMax_r(h, g, &xmax) || !GEOSGeom_getYMax_r(h, g, &ymax)) {
    return false;
  }
  return xmin > -reach && ymin > -reach && xmax < reach && ymax < reach;
}

}  // namespace

Acad::ErrorStatus BoundaryTracer::trace(const AcGePoint2d& point, bool detectIslands,
                                        BoundaryLoops& found) const {
  const Index& ix = *index_;
  GEOSContextHandle_t h = ix.context.handle();
  if (!h || !ix.tree || ix.boxes.empty()) return Acad::eNotApplicable;
  // The largest distance along an axis from the point to a side of the overall extents; a window
  // reaching farther covers all the curves. With extents 0 to 100 both ways and the point at (10,
  // 50) it is 90, so reaches of 16, 32 and 64 are partial and 128 is the last.
  const double whole = std::max({std::fabs(point.x - ix.min.x), std::fabs(point.x - ix.max.x),
                                 std::fabs(point.y - ix.min.y), std::fabs(point.y - ix.max.y)});
  // The floor keeps the reach above zero when all curves have size 0; doubling zero would never
  // end the loop.
  for (double reach = std::max(ix.typicalSize * 2, 1e-9);; reach *= 2) {
    const std::vector<size_t> near =
        ix.query({point.x - reach, point.y - reach}, {point.x + reach, point.y + reach});
    const bool everything = reach > whole;
    if (!near.empty()) {
      // Local coordinates about the point: survey coordinates keep their digits.
      region_geos::Codec codec(ix.context, point, chordTolerance_);
      for (size_t i : near) codec.noteArcEnds(curves_[i]);
      std::vector<Geometry> lines;
      for (size_t i : near) {
        Geometry line = codec.lineString(curves_[i]);
        if (line) lines.push_back(std::move(line));
      }
      std::vector<GEOSGeometry*> raw;
      for (Geometry& l : lines) raw.push_back(l.get());
      Geometry all = region_geos::own(
          ix.context, GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, raw.data(),
                                                  static_cast<unsigned>(raw.size())));
      if (!all) return Acad::eGeneralModelingFailure;
      for (Geometry& l : lines) l.release();  // owned by the collection
      // Union nodes the linework: every crossing becomes a vertex of both curves.
      Geometry noded = region_geos::own(ix.context, GEOSUnaryUnion_r(h, all.get()));
      if (!noded) return Acad::eGeneralModelingFailure;
      const GEOSGeometry* input = noded.get();
      Geometry polygons = region_geos::own(ix.context, GEOSPolygonize_r(h, &input, 1));
      // The codec works relative to the picked point, so the point itself is (0, 0) here.
      Geometry origin = region_geos::own(ix.context, GEOSGeom_createPointFromXY_r(h, 0, 0));
      if (!polygons || !origin) return Acad::eGeneralModelingFailure;
      const GEOSGeometry* area = smallestAround(h, polygons.get(), origin.get());
      // A curve that could cut the face smaller would have extents meeting the window and so be
      // among the near ones; a face reaching past the window has no such guarantee. Once the
      // window holds everything, the test is not needed.
      if (area && (everything || within(area, h, reach))) {
        const std::vector<region_geos::Face> faces = codec.faces(area);
        if (faces.empty()) return Acad::eGeneralModelingFailure;
        found.outer = faces[0].outer;
        // Assigned even without detection, so islands from an earlier trace do not linger in the
        // result.
        found.islands = detectIslands ? faces[0].holes : std::vector<Outline>{};
        return Acad::eOk;
      }
    }
    if (everything) return Acad::eNotApplicable;
  }
}
