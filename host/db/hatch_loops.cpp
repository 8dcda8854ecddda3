// The loops of a hatch: appending, reading and removing them, and their outlines.
#include <cmath>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/ellipse2d.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"

namespace {

// Ends of edges and chained boundary curves meet when nearer than this (drawing units).
constexpr double kJoinTolerance = 1e-6;
// Pieces an elliptical or spline edge is sampled into for filling and clipping.
constexpr int kSmoothEdgePieces = 96;

// Gives the curve class that belongs to an edge type, which appendLoop compares with the real
// class before any unchecked cast is made. An unknown type maps to the general entity class, so
// the comparison fails.
AcGe::EntityId geTypeOf(int edgeType) {
  switch (edgeType) {
    case AcDbHatch::kLine: return AcGe::kLineSeg2d;
    case AcDbHatch::kCirArc: return AcGe::kCircArc2d;
    case AcDbHatch::kEllArc: return AcGe::kEllipArc2d;
    case AcDbHatch::kSpline: return AcGe::kNurbCurve2d;
    default: return AcGe::kEntity2d;
  }
}

// One edge as an open outline piece (a full circle as a closed one).
Outline edgeOutline(const AcGeCurve2d& edge, int edgeType) {
  Outline piece;
  if (edgeType == AcDbHatch::kLine) {
    const auto& line = static_cast<const AcGeLineSeg2d&>(edge);
    piece.append(line.startPoint());
    piece.append(line.endPoint());
  } else if (edgeType == AcDbHatch::kCirArc) {
    const auto& arc = static_cast<const AcGeCircArc2d&>(edge);
    // The angles of an arc grow in its own direction, so the sign has to be added: a clockwise arc
    // from 0 to 90 degrees has a sweep of -90.
    const double sweep = (arc.endAng() - arc.startAng()) * (arc.isClockWise() ? -1 : 1);
    // A full circle is treated apart because its two ends coincide, and the bulge, the tangent of
    // a quarter of the sweep, has no finite value at 360 degrees.
    if (std::fabs(std::fabs(sweep) - 2 * M_PI) < 1e-12) {
      piece = outlineFromCircle(arc.center(), arc.radius());
      if (sweep < 0) reverseOutline(piece);
      return piece;
    }
    // A bulge belongs to the segment that starts at its point, so it goes with the start point. A
    // counter-clockwise half circle has bulge 1.
    piece.append(arc.startPoint(), pxaBulgeOfSweep(sweep));
    piece.append(arc.endPoint());
  } else {
    AcGeInterval range;
    edge.getInterval(range);
    // The bound is inclusive: 96 pieces need 97 points.
    for (int k = 0; k <= kSmoothEdgePieces; ++k)
      piece.append(edge.evalPoint(range.lowerBound() + range.length() * k / kSmoothEdgePieces));
    // A full ellipse or closed spline samples its first point twice. The repeat is dropped and the
    // closed flag stands for the last segment.
    if (piece.points.front().distanceTo(piece.points.back()) <= kJoinTolerance) {
      piece.points.pop_back();
      piece.bulges.pop_back();
      piece.closed = true;
    }
  }
  return piece;
}

// Edges in order, each turned round when its end lies nearer the loop so far.
Outline edgeLoopOutline(const AcDbHatch::Loop& loop) {
  // Grows the outline piece by piece. The first piece keeps its stored direction, and later ones
  // are fitted to the last point reached. Where a gap exceeds the tolerance both points stay, and
  // a segment bridges them.
  Outline outline;
  outline.closed = true;
  for (size_t i = 0; i < loop.edges.size(); ++i) {
    Outline piece = edgeOutline(*loop.edges[i], loop.edgeTypes[i]);
    if (piece.closed) {
      if (loop.edges.size() == 1) return piece;
      continue;  // a closed edge inside a chain adds nothing to it
    }
    // With the outline at (1, 0), a line stored from (1, 1) to (1, 0) has its end at distance 0
    // and its start at 1, so it is reversed and leads on to (1, 1).
    if (!outline.points.empty() && piece.points.back().distanceTo(outline.points.back()) <
                                       piece.points.front().distanceTo(outline.points.back()))
      reverseOutline(piece);
    if (!outline.points.empty() &&
        outline.points.back().distanceTo(piece.points.front()) <= kJoinTolerance) {
      // The shared point is kept once, and it must take over the bulge of the segment that now
      // leaves it. Without this step an arc that follows another edge would lose its curvature.
      outline.bulges.back() = piece.bulges.front();
      piece.points.erase(piece.points.begin());
      piece.bulges.erase(piece.bulges.begin());
    }
    for (size_t k = 0; k < piece.points.size(); ++k)
      outline.append(piece.points[k], piece.bulges[k]);
  }
  if (outline.points.size() > 1 &&
      outline.points.back().distanceTo(outline.points.front()) <= kJoinTolerance) {
    // The bulge that goes with the repeated point belonged to a segment of no length. The one
    // before it now leads to the first point.
    outline.points.pop_back();
    outline.bulges.pop_back();
  }
  return outline;
}

// Edges of a closed outline: lines and circular arcs, a circle as one full arc.
void setEdgesFromOutline(const Outline& outline, AcDbHatch::Loop& loop) {
  // Two vertices can describe a circle as two half arcs. They are merged when the arcs share a
  // centre, the first is a half turn and both run the same way: (-1, 0) and (1, 0) with bulges 1
  // and 1 give one circle of radius 1. With bulges 1 and -1 the second arc runs back, so they stay
  // two edges.
  OutlineArc first, second;
  if (outline.points.size() == 2 &&
      bulgeArc(outline.points[0], outline.points[1], outline.bulges[0], first) &&
      bulgeArc(outline.points[1], outline.points[0], outline.bulges[1], second) &&
      first.center.isEqualTo(second.center) && std::fabs(std::fabs(first.sweep) - M_PI) < 1e-9 &&
      first.sweep * second.sweep > 0) {
    loop.edges.push_back(std::make_unique<AcGeCircArc2d>(first.center, first.radius, 0, 2 * M_PI,
                                                         AcGeVector2d::kXAxis, first.sweep < 0));
    loop.edgeTypes.push_back(AcDbHatch::kCirArc);
    return;
  }
  for (int i = 0; i < outline.segmentCount(); ++i) {
    const AcGePoint2d& a = outline.points[i];
    const AcGePoint2d& b = outline.segmentEnd(i);
    // Repeated vertices would give edges of no length, so they are left out.
    if (a.isEqualTo(b)) continue;
    if (outline.bulges[i] == 0) {
      loop.edges.push_back(std::make_unique<AcGeLineSeg2d>(a, b));
      loop.edgeTypes.push_back(AcDbHatch::kLine);
    } else {
      loop.edges.push_back(std::make_unique<AcGeCircArc2d>(a, b, outline.bulges[i]));
      loop.edgeTypes.push_back(AcDbHatch::kCirArc);
    }
  }
}

}  // namespace

AcDbHatch::Loop::Loop(const Loop& other)
    : type(other.type), polyline(other.polyline), edgeTypes(other.edgeTypes), ids(other.ids) {
  // The edges are held by unique pointers, so a copied loop needs its own copy of each curve.
  for (const auto& edge : other.edges) edges.emplace_back(edge->copy());
}

AcDbHatch::Loop& AcDbHatch::Loop::operator=(const Loop& other) {
  // Assigns from a temporary, which picks the move assignment of Loop; without one this line would
  // call itself endlessly. The copy is complete before the old contents go.
  if (this != &other) *this = Loop(other);
  return *this;
}

int AcDbHatch::numLoops() const {
  return assertReadEnabled() == Acad::eOk ? static_cast<int>(loops_.size()) : 0;
}

// Returns 0 for a bad index or when reading is not allowed, so the caller cannot tell these from a
// loop whose type is 0.
Adesk::Int32 AcDbHatch::loopTypeAt(int loopIndex) const {
  if (assertReadEnabled() != Acad::eOk || loopIndex < 0 ||
      loopIndex >= static_cast<int>(loops_.size()))
    return 0;
  return loops_[loopIndex].type;
}

// Inserts a polyline loop; an index equal to the number of loops appends it. Bulges are either
// absent, which makes the segments straight, or given one per vertex. The loop gets no object ids.
Acad::ErrorStatus AcDbHatch::insertLoopAt(int loopIndex, Adesk::Int32 loopType,
                                          const AcGePoint2dArray& vertices,
                                          const AcGeDoubleArray& bulges) {
  if (Acad::ErrorStatus es = beginChange(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex > static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  if (vertices.length() < 2 || (!bulges.isEmpty() && bulges.length() != vertices.length()))
    return Acad::eInvalidInput;
  Loop loop;
  // The polyline bit is set whatever the caller passed, because isPolyline decides which of the
  // two geometries of a loop is used.
  loop.type = loopType | kPolyline;
  loop.polyline.points.reserve(static_cast<std::size_t>(vertices.length()));
  loop.polyline.bulges.reserve(static_cast<std::size_t>(vertices.length()));
  for (int i = 0; i < vertices.length(); ++i)
    loop.polyline.append(vertices[i], bulges.isEmpty() ? 0.0 : bulges[i]);
  loop.polyline.closed = true;
  loops_.insert(loops_.begin() + loopIndex, std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  return insertLoopAt(static_cast<int>(loops_.size()), loopType, vertices, bulges);
}

// Adds a loop of edges. The curves are copied, so the caller keeps its own. The loop is built
// apart and joins the hatch after the last edge has passed, so a bad edge halfway leaves the loops
// as they were.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                                        const AcGeIntArray& edgeTypes) {
  if (Acad::ErrorStatus es = beginChange(); es != Acad::eOk) return es;
  if (edgePtrs.isEmpty() || edgePtrs.length() != edgeTypes.length()) return Acad::eInvalidInput;
  Loop loop;
  loop.type = loopType & ~kPolyline;
  for (int i = 0; i < edgePtrs.length(); ++i) {
    auto* edge = static_cast<const AcGeCurve2d*>(edgePtrs[i]);
    if (edge == nullptr || edge->type() != geTypeOf(edgeTypes[i])) return Acad::eInvalidInput;
    loop.edges.emplace_back(edge->copy());
    loop.edgeTypes.push_back(edgeTypes[i]);
  }
  loops_.push_back(std::move(loop));
  return Acad::eOk;
}

// Builds a loop from boundary objects: each curve becomes an outline in the given plane, and the
// pieces are then chained. The output loop is assigned only on success.
Acad::ErrorStatus AcDbHatch::loopFromObjects(Adesk::Int32 loopType,
                                             const AcDbObjectIdArray& dbObjIds,
                                             const CurvePlane& plane, Loop& loop) {
  std::vector<Outline> pieces;
  bool onePolyline = false;
  for (int i = 0; i < dbObjIds.length(); ++i) {
    Opened<AcDbCurve> curve(dbObjIds[i], AcDb::kForRead);
    // No curve but an eOk status means that the object opened and is of another class.
    if (!curve) return curve.status() == Acad::eOk ? Acad::eNotThatKindOfClass : curve.status();
    Outline piece;
    if (curveToOutline(curve.get(), plane, piece, kRegionChordTolerance) != Acad::eOk)
      return Acad::eInvalidInput;
    onePolyline = dbObjIds.length() == 1 && AcDbPolyline::cast(curve.get()) != nullptr;
    pieces.push_back(std::move(piece));
  }
  std::vector<Outline> closed;
  // The objects must join into exactly one closed loop. Two separate circles give two and are
  // refused, as is a chain that stays open.
  if (chainIntoLoops(std::move(pieces), kJoinTolerance, closed) != Acad::eOk || closed.size() != 1)
    return Acad::eInvalidInput;
  loop = Loop();
  loop.ids = dbObjIds;
  // A single polyline keeps its vertices and bulges as a polyline loop; other input is turned into
  // line and arc edges.
  if (onePolyline) {
    loop.type = loopType | kPolyline;
    loop.polyline = closed.front();
  } else {
    loop.type = loopType & ~kPolyline;
    setEdgesFromOutline(closed.front(), loop);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds) {
  if (Acad::ErrorStatus es = beginChange(); es != Acad::eOk) return es;
  if (dbObjIds.isEmpty()) return Acad::eInvalidInput;
  // The first boundary of a hatch without loops brings its plane (elevation and normal).
  CurvePlane plane = plane_;
  if (loops_.empty()) {
    // The block closes this object again before loopFromObjects opens it. If it cannot be opened,
    // the plane stays and loopFromObjects reports the error.
    Opened<AcDbCurve> first(dbObjIds[0], AcDb::kForRead);
    if (first && curvePlaneOf(first.get(), plane) != Acad::eOk) plane = plane_;
  }
  Loop loop;
  if (Acad::ErrorStatus es = loopFromObjects(loopType, dbObjIds, plane, loop); es != Acad::eOk)
    return es;
  // The plane is stored after the loop has been built, so a refused boundary does not move the
  // hatch.
  plane_ = plane;
  loops_.push_back(std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType,
                                       AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  const Loop& loop = loops_[loopIndex];
  if (!loop.isPolyline()) return Acad::eInvalidInput;
  loopType = loop.type;
  vertices.setLogicalLength(0);
  bulges.setLogicalLength(0);
  for (size_t i = 0; i < loop.polyline.points.size(); ++i) {
    vertices.append(loop.polyline.points[i]);
    bulges.append(loop.polyline.bulges[i]);
  }
  return Acad::eOk;
}

// The pointers handed out still belong to the hatch. The caller must not delete them, and they
// dangle once the loop is removed.
Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType,
                                       AcGeVoidPointerArray& edgePtrs,
                                       AcGeIntArray& edgeTypes) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  const Loop& loop = loops_[loopIndex];
  if (loop.isPolyline()) return Acad::eInvalidInput;
  loopType = loop.type;
  edgePtrs.setLogicalLength(0);
  edgeTypes.setLogicalLength(0);
  for (size_t i = 0; i < loop.edges.size(); ++i) {
    edgePtrs.append(loop.edges[i].get());
    edgeTypes.append(loop.edgeTypes[i]);
  }
  return Acad::eOk;
}

// Loops after the removed one move down by one index.
Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
  if (Acad::ErrorStatus es = beginChange(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  loops_.erase(loops_.begin() + loopIndex);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getAssocObjIdsAt(int loopIndex, AcDbObjectIdArray& dbObjIds) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  dbObjIds = loops_[loopIndex].ids;
  return Acad::eOk;
}

// Joins the ids of the loops in loop order; an object that bounds two loops appears twice.
Acad::ErrorStatus AcDbHatch::getAssocObjIds(AcDbObjectIdArray& dbObjIds) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  dbObjIds.setLogicalLength(0);
  for (const Loop& loop : loops_)
    for (int i = 0; i < loop.ids.length(); ++i) dbObjIds.append(loop.ids[i]);
  return Acad::eOk;
}

// Empties the id lists and leaves the geometry of the loops as it is.
Acad::ErrorStatus AcDbHatch::removeAssocObjIds() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  for (Loop& loop : loops_) loop.ids.setLogicalLength(0);
  return Acad::eOk;
}

// Gives either kind of loop as one closed outline. The end test is repeated here for polyline
// loops whose last vertex repeats the first.
Outline AcDbHatch::Loop::outline() const {
  Outline outline = isPolyline() ? polyline : edgeLoopOutline(*this);
  if (outline.points.size() > 1 &&
      outline.points.back().distanceTo(outline.points.front()) <= kJoinTolerance) {
    outline.points.pop_back();
    outline.bulges.pop_back();
  }
  outline.closed = true;
  return outline;
}

// One outline per loop in the same order, so an index here is also a loop index. The result is
// empty when reading is not allowed.
std::vector<Outline> AcDbHatch::loopOutlines() const {
  std::vector<Outline> outlines;
  if (assertReadEnabled() != Acad::eOk) return outlines;
  for (const Loop& loop : loops_) outlines.push_back(loop.outline());
  return outlines;
}
