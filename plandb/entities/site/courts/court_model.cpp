/*
 * Works out the parts common to courts with a surround: boundary markings, outer rectangle and 3D
 * model, all from the same four sizes. Half the width and length give the inner rectangle, and the
 * depths push it outwards to the surround's edge. courtModel draws the surround, the playing
 * surface and then the white bands, taking the inner lines from the markings list and the boundary
 * from the sizes.
 */
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/entities/site/courts/court_layouts.h"

namespace plandb::courts {

namespace model {

constexpr int kSurfaceMarker = 101;

Marking line(Marking::Kind kind, double x1, double y1, double x2, double y2) {
  return {kind, {x1, y1}, {}, {x2, y2}};
}

// The quadrilateral as the triangles (p1, p2, p3) and (p1, p3, p4), in the placement.
void addQuad(const AcGeMatrix3d& m, const AcGePoint2d (&q)[4], AcGePoint3dArray& points,
             AcGeIntArray& faces) {
  AcGePoint3d p[4];
  for (int i = 0; i < 4; ++i) p[i] = AcGePoint3d(q[i].x, q[i].y, 0).transformBy(m);
  // The triangles share the diagonal p[0] to p[2], so the corners must go round a convex outline.
  // Either direction will do, since M_AddPoint winds each triangle itself.
  M_AddPoint(p[0], p[1], p[2], points, faces);
  M_AddPoint(p[0], p[2], p[3], points, faces);
}

}  // namespace model

void appendBoundary(const CourtSizes& s, Markings& markings) {
  // Width 10, length 20, side depth 3 and end depth 4 give x = 5, y = 10, ox = 8 and oy = 14. The
  // list must be empty on entry for these eight lines to take the numbers 0 to 7.
  const double x = s.width / 2, y = s.length / 2, ox = x + s.sideDepth, oy = y + s.endDepth;
  const Marking::Kind dashed = Marking::kDashedLine, solid = Marking::kLine;
  markings.insert(markings.end(),
                  {model::line(dashed, -ox, oy, ox, oy), model::line(dashed, ox, oy, ox, -oy),
                   model::line(dashed, ox, -oy, -ox, -oy), model::line(dashed, -ox, -oy, -ox, oy),
                   model::line(solid, -x, y, x, y), model::line(solid, x, y, x, -y),
                   model::line(solid, x, -y, -x, -y), model::line(solid, -x, -y, -x, y)});
}

LocalRect courtOuter(const CourtSizes& s) {
  const double x = s.width / 2 + s.sideDepth, y = s.length / 2 + s.endDepth;
  return {-x, x, -y, y};
}

void courtModel(const Court& court, AcGiViewportDraw* draw, const CourtSizes& s,
                const Markings& markings) {
  const AcGeMatrix3d m = court.placement();
  const double x = s.width / 2, y = s.length / 2, ox = x + s.sideDepth, oy = y + s.endDepth;
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // Four trapezoids, left, top, bottom and right, leave the middle open, so the surround does not
  // overlap the playing surface at the same height.
  const AcGePoint2d surround[4][4] = {{{-ox, oy}, {-x, y}, {-x, -y}, {-ox, -oy}},
                                      {{-ox, oy}, {ox, oy}, {x, y}, {-x, y}},
                                      {{-x, -y}, {x, -y}, {ox, -oy}, {-ox, -oy}},
                                      {{x, y}, {ox, oy}, {ox, -oy}, {x, -y}}};
  for (const auto& q : surround) model::addQuad(m, q, points, faces);
  court.M_DrawbyPoints(draw, points, faces, court.materialId(), model::kSurfaceMarker);
  // The second shell has its own material and needs indices that start at 0 again, so both lists
  // are emptied.
  points.setLogicalLength(0);
  faces.setLogicalLength(0);
  model::addQuad(m, {{-x, y}, {x, y}, {x, -y}, {-x, -y}}, points, faces);
  court.M_DrawbyPoints(draw, points, faces, court.grassId(), model::kSurfaceMarker);

  court.M_DrawRect(draw, m, s.width, s.length);
  // The rectangle above already covers markings 4 to 7 with mitred corners, and the surround's
  // edges 0 to 3 get no band. Dashed inner markings come out as continuous bands.
  for (std::size_t k = kFirstInnerMarking; k < markings.size(); ++k) {
    const Marking& g = markings[k];
    if (g.kind == Marking::kLine || g.kind == Marking::kDashedLine)
      court.M_DrawLine(draw, m, g.from.x, g.from.y, g.to.x, g.to.y);
    else
      court.M_DrawArc(draw, m, g.from.x, g.from.y, g.through.x, g.through.y, g.to.x, g.to.y);
  }
}

}  // namespace plandb::courts
