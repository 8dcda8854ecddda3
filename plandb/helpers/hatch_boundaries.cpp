/*
 * Turns the boundary loops of a hatch into outlines at elevation 0 and hands them to a sink one at
 * a time. LoopConverter joins a loop's open edges into one polyline, while an edge closed by
 * itself goes to the sink as soon as it is met. The sink decides what becomes of an outline: one
 * M_GetHatchPline returns the polylines, the other calls it and flattens them to points, and
 * M_GetHatchBoundId appends entities to the drawing.
 */
#include "plandb/helpers/hatch_boundaries.h"

#include <cmath>
#include <functional>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/ellipse2d.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"

namespace {

using Emit = plandb::HatchOutlineSink;

std::unique_ptr<AcDbPolyline> emptyOutline() {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  return polyline;
}

void appendVertex(AcDbPolyline& polyline, const AcGePoint2d& p, double bulge) {
  polyline.addVertexAt(polyline.numVerts(), p, bulge);
}

// True when the edge's end lies nearer to the polyline's last vertex than its start does.
bool metEndFirst(const AcDbPolyline& polyline, const AcGePoint2d& start, const AcGePoint2d& end) {
  // The first edge has nothing to join and keeps its own direction, as does a tie. With the last
  // vertex at (10, 0), an edge from (10, 5) to (10, 0) gives 0 < 5 and is taken in reverse.
  if (polyline.numVerts() == 0) return false;
  AcGePoint2d last;
  polyline.getPointAt(polyline.numVerts() - 1, last);
  return end.distanceTo(last) < start.distanceTo(last);
}

// A closed curve entity as a closed outline of its sampled points and bulges.
std::unique_ptr<AcDbCurve> sampledOutline(const AcDbCurve& closed) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetCurve2dPts(&closed, points, bulges) || points.length() <= 1) return nullptr;
  auto outline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) outline->addVertexAt(i, points[i], bulges[i]);
  outline->setElevation(0);
  outline->setConstantWidth(0);
  outline->setClosed(true);
  return outline;
}

// Two vertices with an arc between them (a circle traced as two half arcs): an area however few
// its vertices, closed as a full circle's outline is.
bool enclosedByArcs(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
  // With both bulges 0 the loop would be one straight segment traced there and back, without area,
  // so at least one must be curved.
  return vertices.length() == 2 && bulges.length() == 2 &&
         !vertices.first().isEqualTo(vertices.last()) && (bulges[0] != 0 || bulges[1] != 0);
}

// Each outline is moved to the sink, which then owns it. Nothing of a loop is kept between calls,
// since the polyline being built is a local of convert.
class LoopConverter {
 public:
  // asEntities: closed edges become circles, ellipses and splines rather than sampled outlines.
  // Loop polylines with fewer vertices than the minimum are dropped.
  LoopConverter(bool asEntities, Emit emit, int minimumVertices = 3)
      : asEntities_(asEntities), minimumVertices_(minimumVertices), emit_(std::move(emit)) {}

  void convert(const AcDbHatch& hatch, int index) {
    Adesk::Int32 type = hatch.loopTypeAt(index);
    std::unique_ptr<AcDbPolyline> polyline;
    if (type & AcDbHatch::kPolyline) {
      AcGePoint2dArray vertices;
      AcGeDoubleArray bulges;
      if (hatch.getLoopAt(index, type, vertices, bulges) != Acad::eOk) return;
      polyline = emptyOutline();
      // Bulges count only when there is one for each vertex; otherwise every segment is straight.
      const bool withBulges = bulges.length() == vertices.length();
      for (int i = 0; i < vertices.length(); ++i)
        appendVertex(*polyline, vertices[i], withBulges ? bulges[i] : 0);
      if (vertices.length() >= 2 && vertices.first().isEqualTo(vertices.last()))
        polyline->setClosed(true);
      // This branch returns before the minimum below, which would drop a two-vertex circle.
      if (enclosedByArcs(vertices, bulges)) {
        polyline->setClosed(true);
        return emit_(std::move(polyline), true);
      }
    } else {
      AcGeVoidPointerArray edges;
      AcGeIntArray edgeTypes;
      if (hatch.getLoopAt(index, type, edges, edgeTypes) != Acad::eOk) return;
      polyline = emptyOutline();
      for (int i = 0; i < edges.length(); ++i) convertEdge(edgeTypes[i], edges[i], *polyline);
    }
    // A loop made only of closed edges leaves this polyline without vertices, so a minimum of at
    // least 1 keeps an empty one from the sink.
    if (static_cast<int>(polyline->numVerts()) >= minimumVertices_)
      emit_(std::move(polyline), true);
  }

 private:
  void convertEdge(int type, const void* edge, AcDbPolyline& polyline) {
    switch (type) {
      case AcDbHatch::kLine: {
        const auto* line = static_cast<const AcGeLineSeg2d*>(edge);
        AcGePoint2d a = line->startPoint(), b = line->endPoint();
        if (metEndFirst(polyline, a, b)) std::swap(a, b);
        appendVertex(polyline, a, 0);
        appendVertex(polyline, b, 0);
        return;
      }
      case AcDbHatch::kCirArc: return arcEdge(*static_cast<const AcGeCircArc2d*>(edge), polyline);
      case AcDbHatch::kEllArc: {
        const auto* ellipse = static_cast<const AcGeEllipArc2d*>(edge);
        if (ellipse->isClosed()) return fullEllipse(*ellipse);
        return openCurve(*ellipse, polyline);
      }
      case AcDbHatch::kSpline: {
        const auto* spline = static_cast<const AcGeNurbCurve2d*>(edge);
        if (spline->isClosed()) return closedSpline(*spline);
        return openCurve(*spline, polyline);
      }
      default: return;
    }
  }

  void arcEdge(const AcGeCircArc2d& arc, AcDbPolyline& polyline) {
    const AcGePoint2d c = arc.center();
    const double r = arc.radius();
    if (arc.isClosed()) {
      if (asEntities_) {
        auto circle =
            std::make_unique<AcDbCircle>(AcGePoint3d(c.x, c.y, 0), AcGeVector3d::kZAxis, r);
        circle->setDatabaseDefaults();
        return emit_(std::move(circle), false);
      }
      // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Centre (10,
      // 0) and radius 5 give the vertices (5, 0) and (15, 0), and closing the outline adds the
      // second half.
      auto outline = emptyOutline();
      appendVertex(*outline, AcGePoint2d(c.x - r, c.y), 1);
      appendVertex(*outline, AcGePoint2d(c.x + r, c.y), 1);
      outline->setClosed(true);
      return emit_(std::move(outline), false);
    }
    // A quarter circle gives tan(π / 8), about 0.414, negative when clockwise.
    const double b = (arc.isClockWise() ? -1 : 1) * std::tan((arc.endAng() - arc.startAng()) / 4);
    const AcGePoint2d start = arc.startPoint(), end = arc.endPoint();
    // A bulge belongs to the vertex where its segment starts, and its sign follows the direction
    // of travel. An arc taken in reverse therefore starts at its end with -b, and the vertex that
    // finishes it gets 0.
    if (metEndFirst(polyline, start, end)) {
      appendVertex(polyline, end, -b);
      appendVertex(polyline, start, 0);
    } else {
      appendVertex(polyline, start, b);
      appendVertex(polyline, end, 0);
    }
  }

  // Points every L / m along an open edge (m = L / 2 whole), its own end left out.
  void openCurve(const AcGeCurve2d& curve, AcDbPolyline& polyline) {
    const AcGeInterval range = curve.interval();
    const double length = curve.length(range.lowerBound(), range.upperBound());
    // Length 9 gives m = 4 and a step of 2.25, so points at 0, 2.25, 4.5 and 6.75. A length below
    // 2 gives m = 0, and the return then avoids a division by zero.
    const int m = static_cast<int>(length / 2);
    if (m == 0) return;
    const double step = length / m;
    AcGePoint2dArray points;
    for (int k = 0; k < m; ++k)
      points.append(curve.evalPoint(curve.paramAtLength(range.lowerBound(), k * step)));
    AcGePoint2d start, end;
    curve.hasStartPoint(start);
    curve.hasEndPoint(end);
    if (metEndFirst(polyline, start, end)) points.reverse();
    for (const AcGePoint2d& p : points) appendVertex(polyline, p, 0);
  }

  void fullEllipse(const AcGeEllipArc2d& ellipse) {
    const AcGePoint2d c = ellipse.center();
    const AcGeVector2d major = ellipse.majorAxis() * ellipse.majorRadius();
    // Radii 10 and 4 give 0.4; the test avoids dividing by a major radius of zero.
    const double ratio =
        ellipse.majorRadius() == 0 ? 0 : ellipse.minorRadius() / ellipse.majorRadius();
    auto entity =
        std::make_unique<AcDbEllipse>(AcGePoint3d(c.x, c.y, 0), AcGeVector3d::kZAxis,
                                      AcGeVector3d(major.x, major.y, 0), ratio, 0, 2 * M_PI);
    closedEntity(std::move(entity));
  }

  // A rational edge keeps its weights, which shape it; others weigh every point 1.
  void closedSpline(const AcGeNurbCurve2d& spline) {
    AcGePoint3dArray controlPoints;
    AcGeDoubleArray knots, weights;
    for (int i = 0; i < spline.numControlPoints(); ++i) {
      const AcGePoint2d p = spline.controlPointAt(i);
      controlPoints.append(AcGePoint3d(p.x, p.y, 0));
      weights.append(spline.isRational() ? spline.weightAt(i) : 1.0);
    }
    for (int i = 0; i < spline.numKnots(); ++i) knots.append(spline.knotAt(i));
    auto entity =
        std::make_unique<AcDbSpline>(spline.degree(), spline.isRational(), spline.isClosed(), false,
                                     controlPoints, knots, weights, 0.0, 0.0);
    closedEntity(std::move(entity));
  }

  void closedEntity(std::unique_ptr<AcDbCurve> entity) {
    // The ellipse or spline is built in both modes; when outlines are wanted it serves only as the
    // curve to sample and is then discarded.
    if (asEntities_) {
      entity->setDatabaseDefaults();
      return emit_(std::move(entity), false);
    }
    if (std::unique_ptr<AcDbCurve> outline = sampledOutline(*entity))
      emit_(std::move(outline), false);
  }

  bool asEntities_;
  int minimumVertices_;
  Emit emit_;
};

}  // namespace

void plandb::hatchLoopOutlines(const AcDbHatch& hatch, int index, int minimumVertices,
                               const HatchOutlineSink& sink) {
  LoopConverter(true, sink, minimumVertices).convert(hatch, index);
}

int M_GetHatchPline(const AcDbHatch* hatch, AcArray<void*>& polylines, AcArray<int>& loopTypes) {
  // A null hatch returns before the arrays are cleared, so they keep their contents.
  if (!hatch) return 0;
  polylines.setLogicalLength(0);
  loopTypes.setLogicalLength(0);
  int loops = 0;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    const int type = hatch->loopTypeAt(i);
    LoopConverter converter(false, [&](std::unique_ptr<AcDbCurve> outline, bool loopPolyline) {
      // Ownership passes to the caller through the untyped pointer. With asEntities false each
      // outline is an AcDbPolyline, which the cast in the overload below relies on.
      polylines.append(outline.release());
      loopTypes.append(type);
      loops += loopPolyline ? 1 : 0;
    });
    converter.convert(*hatch, i);
  }
  // A hatch bounded by one full-circle edge fills both arrays and still returns 0, as only loop
  // polylines are counted.
  return loops > 0 ? 1 : 0;
}

int M_GetHatchPline(const AcDbHatch* hatch, AcArray<AcGePoint2d>& points, AcArray<double>& bulges,
                    AcArray<int>& faceList) {
  AcArray<void*> polylines;
  AcArray<int> types;
  M_GetHatchPline(hatch, polylines, types);
  int appended = 0;
  for (int k = 0; k < polylines.length(); ++k) {
    // Ownership of the released polyline is taken back here, so it is deleted at the end of each
    // pass.
    std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(polylines[k]));
    const int n = static_cast<int>(polyline->numVerts());
    // A closed polyline repeats its first vertex at the end, with bulge 0, and the count includes
    // it. A two-vertex circle with the external flag, and no points before it, gives 3, 0, 1, 2.
    const int count = n + (polyline->isClosed() ? 1 : 0);
    faceList.append(types[k] & AcDbHatch::kExternal ? count : -count);
    for (int i = 0; i <= n && n > 0; ++i) {
      if (i == n && !polyline->isClosed()) break;
      AcGePoint2d p;
      double bulge = 0;
      polyline->getPointAt(i % n, p);
      if (i < n) polyline->getBulgeAt(i, bulge);
      // The index is taken before the point is appended and counts the points the caller already
      // had, so it fits the shared array.
      faceList.append(points.length());
      points.append(p);
      bulges.append(bulge);
      ++appended;
    }
  }
  return appended > 0 ? 1 : 0;
}

int M_GetHatchBoundId(const AcDbHatch* hatch, AcArray<AcDbObjectId>& ids, AcArray<long>& types) {
  if (!hatch) return 0;
  ids.setLogicalLength(0);
  types.setLogicalLength(0);
  int loops = 0;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    const int type = hatch->loopTypeAt(i);
    LoopConverter converter(true, [&](std::unique_ptr<AcDbCurve> outline, bool loopPolyline) {
      if (loopPolyline) {
        outline->setDatabaseDefaults();
        static_cast<AcDbPolyline*>(outline.get())->setConstantWidth(0);
      }
      AcDbObjectId id;
      // On failure the smart pointer still owns the outline and deletes it, and the ids, types and
      // count stay unchanged.
      if (!M_Append(outline.get(), id)) return;
      // An appended entity belongs to the drawing's database, so it is closed and not deleted.
      outline.release()->close();
      ids.append(id);
      // A loop polyline carries the loop's full flags, a closed edge just 1 for external or 0.
      types.append(loopPolyline ? type : (type & AcDbHatch::kExternal ? 1 : 0));
      loops += loopPolyline ? 1 : 0;
    });
    converter.convert(*hatch, i);
  }
  return loops > 0 ? 1 : 0;
}
