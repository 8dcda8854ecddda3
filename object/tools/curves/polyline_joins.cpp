/*
 * Turns drawing entities into free-standing polylines and merges those whose ends lie close
 * together. The entities are opened for read, and the work is done on copies held by unique_ptr,
 * so joining changes nothing in the drawing. For a matching pair, the vertices of both are copied
 * out, put into one direction of travel and written back into the earlier polyline, after which
 * the caller drops the later one. Reversal is needed where two starts or two ends meet.
 */
#include "object/tools/curves/polyline_joins.h"

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"

namespace object {
namespace {

struct Vertices {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

Vertices verticesOf(const AcDbPolyline* polyline) {
  Vertices v;
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0;
    polyline->getPointAt(i, point);
    polyline->getBulgeAt(i, bulge);
    v.points.append(point);
    v.bulges.append(bulge);
  }
  return v;
}

Vertices reversed(const AcDbPolyline* polyline) {
  Vertices v;
  M_ReversePline(polyline, v.points, v.bulges);
  return v;
}

// Rebuilds the polyline from two runs, one after the other. Both runs must be copies taken
// beforehand, because reset empties the polyline before they are added. Points and bulges are what
// gets carried over.
void setVertices(AcDbPolyline* polyline, const Vertices& first, const Vertices& second) {
  polyline->reset(false, 0);
  for (const Vertices* part : {&first, &second})
    for (int i = 0; i < part->points.length(); ++i)
      polyline->addVertexAt(polyline->numVerts(), part->points[i], part->bulges[i]);
}

AcGePoint2d startOf(const AcDbPolyline* p) {
  AcGePoint2d point;
  p->getPointAt(0, point);
  return point;
}
// Needs at least one vertex: the count is unsigned, so subtracting 1 from zero would wrap round to
// a huge index.
AcGePoint2d endOf(const AcDbPolyline* p) {
  AcGePoint2d point;
  p->getPointAt(p->numVerts() - 1, point);
  return point;
}

// The entity as a new polyline: null for what takes no part.
std::unique_ptr<AcDbPolyline> polylineOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return nullptr;
  if (auto* polyline = AcDbPolyline::cast(entity.get()))
    return std::unique_ptr<AcDbPolyline>(static_cast<AcDbPolyline*>(polyline->clone()));
  auto made = std::make_unique<AcDbPolyline>();
  if (auto* line = AcDbLine::cast(entity.get())) {
    const AcGePoint3d a = line->startPoint(), b = line->endPoint();
    made->addVertexAt(0, AcGePoint2d(a.x, a.y), 0);
    made->addVertexAt(1, AcGePoint2d(b.x, b.y), 0);
    return made;
  }
  if (auto* arc = AcDbArc::cast(entity.get())) {
    double sweep = arc->endAngle() - arc->startAngle();
    // An arc that passes through angle 0 has its start angle above its end angle. From 350 to 10
    // degrees the difference is -340, and the full turn added makes it the true 20.
    if (arc->startAngle() > arc->endAngle()) sweep += 2 * M_PI;
    AcGePoint3d a, b;
    arc->getStartPoint(a);
    arc->getEndPoint(b);
    // A bulge is the tangent of a quarter of the arc's angle, positive when it turns
    // counter-clockwise. A quarter circle gives tan(22.5 degrees), about 0.414. It sits on the
    // first vertex because a bulge describes the segment that follows its vertex.
    made->addVertexAt(0, AcGePoint2d(a.x, a.y), std::tan(sweep / 4));
    made->addVertexAt(1, AcGePoint2d(b.x, b.y), 0);
    return made;
  }
  return nullptr;
}

}  // namespace

void M_ReversePline(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                    AcGeDoubleArray& bulges) {
  const int count = static_cast<int>(polyline->numVerts());
  for (int k = 0; k < count; ++k) {
    AcGePoint2d point;
    polyline->getPointAt(count - 1 - k, point);
    double bulge = 0;
    // The segment leaving reversed vertex k is the source segment between count - 2 - k and count
    // - 1 - k, so its bulge is stored at the lower of the two. The sign flips because the arc is
    // now travelled the other way.
    if (k < count - 1) polyline->getBulgeAt(count - 2 - k, bulge);
    points.append(point);
    bulges.append(k < count - 1 ? -bulge : 0);
  }
}

// The comparisons are strict, so a gap of 0 joins nothing, even ends that coincide. When no ends
// match, p is left untouched.
bool M_JoinTwoPlines(AcDbPolyline* p, const AcDbPolyline* q, double gap) {
  if (p->numVerts() == 0 || q->numVerts() == 0) return false;
  const AcGePoint2d ps = startOf(p), pe = endOf(p), qs = startOf(q), qe = endOf(q);
  // Taken before any branch runs, since setVertices empties p first.
  const Vertices own = verticesOf(p);
  if (gap > ps.distanceTo(qs))
    setVertices(p, reversed(q), own);
  else if (gap > ps.distanceTo(qe))
    setVertices(p, verticesOf(q), own);
  else if (gap > pe.distanceTo(qs))
    setVertices(p, own, verticesOf(q));
  else if (gap > pe.distanceTo(qe))
    setVertices(p, own, reversed(q));
  else
    return false;
  return true;
}

std::vector<std::unique_ptr<AcDbPolyline>> M_CurvesToJoinedPlines(double gap,
                                                                  const AcDbObjectIdArray& ids) {
  std::vector<std::unique_ptr<AcDbPolyline>> lines;
  for (AcDbObjectId id : ids)
    if (auto line = polylineOf(id)) lines.push_back(std::move(line));
  // A line that has been passed needs no second look. Joining later lines makes no new end points,
  // and their ends were already found too far from it.
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t j = i + 1; j < lines.size();) {
      if (M_JoinTwoPlines(lines[i].get(), lines[j].get(), gap)) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
        // The grown line has a new end, so candidates passed over earlier may fit now. With lines
        // from 0 to 10, 20 to 30 and 10 to 20, the second fails at first, the third joins, and the
        // restart then picks up the second. Each join removes a line, so the restarts come to an
        // end.
        j = i + 1;
      } else {
        ++j;
      }
    }
  }
  return lines;
}

}  // namespace object
