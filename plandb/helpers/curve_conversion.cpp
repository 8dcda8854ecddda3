/*
 * Converts curves in both directions between database entities and geometry objects. Going to
 * geometry, the entity's class is tested kind by kind, and polylines become a composite of line
 * and arc segments. Going back, a switch on the geometry type picks a builder, and a planar
 * composite becomes one lightweight polyline whose arcs are held as bulges. Both entry points
 * write the output pointer only on success. Unfinished results sit in smart pointers where they
 * can, and ownership passes to the caller by release.
 */
#include "plandb/helpers/curve_conversion.h"

#include <cmath>
#include <memory>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "host/ge/circarc3d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/ellipse3d.h"
#include "host/ge/knotvector.h"
#include "host/ge/line3d.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/plane.h"
#include "host/ge/polyline3d.h"
#include "plandb/helpers/curve_sampling.h"

namespace {

using Pieces = std::vector<std::unique_ptr<AcGeCurve3d>>;

// A composite of the pieces (the composite copies them; ours go when the list does).
AcGeCurve3d* compositeOf(const Pieces& pieces) {
  AcArray<AcGeCurve3d*> list;
  for (const auto& piece : pieces) list.append(piece.get());
  return new AcGeCompositeCurve3d(list);
}

// Straight segments between the points at whole parameters 0, 1, ..., n.
AcGeCurve3d* straightSegments(const AcDbCurve* curve) {
  // The end parameter equals the number of segments: an end of 3 gives the segments 0-1, 1-2 and
  // 2-3. On a closed polyline the count includes the segment back to the start.
  double end = 0;
  if (curve->getEndParam(end) != Acad::eOk) return nullptr;
  Pieces pieces;
  const int n = static_cast<int>(end);
  for (int i = 0; i < n; ++i) {
    AcGePoint3d a, b;
    curve->getPointAtParam(i, a);
    curve->getPointAtParam(i + 1, b);
    pieces.push_back(std::make_unique<AcGeLineSeg3d>(a, b));
  }
  return compositeOf(pieces);
}

AcGeCurve3d* polylineSegments(const AcDbPolyline* polyline) {
  Pieces pieces;
  // The last vertex is visited too, because on a closed polyline it starts the closing segment. A
  // segment that is neither a line nor an arc adds no piece.
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    if (polyline->segType(i) == AcDbPolyline::kLine) {
      auto line = std::make_unique<AcGeLineSeg3d>();
      if (polyline->getLineSegAt(i, *line) == Acad::eOk) pieces.push_back(std::move(line));
    } else if (polyline->segType(i) == AcDbPolyline::kArc) {
      auto arc = std::make_unique<AcGeCircArc3d>();
      if (polyline->getArcSegAt(i, *arc) == Acad::eOk) pieces.push_back(std::move(arc));
    }
  }
  return compositeOf(pieces);
}

AcGeCurve3d* polyline2dCurve(const AcDb2dPolyline* polyline) {
  const AcDb::Poly2dType type = polyline->polyType();
  // Spline-fitted polylines are taken as straight runs between their whole parameters. The other
  // kinds go through a lightweight polyline, so that their arc segments stay true arcs.
  if (type == AcDb::k2dQuadSplinePoly || type == AcDb::k2dCubicSplinePoly)
    return straightSegments(polyline);
  AcDbPolyline flat;
  AcDbEntity* source = const_cast<AcDb2dPolyline*>(polyline);
  // Passing false keeps the source's object id from being handed over to the temporary, so the
  // source entity stays what it was. The pieces copy the geometry, which lets the temporary go at
  // the end of the function.
  if (flat.convertFrom(source, false) != Acad::eOk) return nullptr;
  return polylineSegments(&flat);
}

// An arc's angles measured from the x axis of the entity plane of its normal.
std::unique_ptr<AcDbCurve> circularCurve(const AcGeCircArc3d& arc) {
  // A full turn has no distinct ends, so it becomes a circle and its angles are dropped.
  if (arc.isClosed()) return std::make_unique<AcDbCircle>(arc.center(), arc.normal(), arc.radius());
  const AcGeVector3d planeX = AcDbOcsFrame(arc.normal()).x;
  // Geometry angles count from the arc's reference vector, entity angles from the plane's x axis.
  // The angle between the two, taken about the normal, is added to both ends: with a reference
  // vector a quarter turn from the x axis, an arc from 0 to 90 degrees is stored as 90 to 180.
  const double turn = planeX.angleTo(arc.refVec(), arc.normal());
  return std::make_unique<AcDbArc>(arc.center(), arc.normal(), arc.radius(), arc.startAng() + turn,
                                   arc.endAng() + turn);
}

std::unique_ptr<AcDbCurve> splineOf(const AcGeNurbCurve3d& nurbs) {
  AcGePoint3dArray fitPoints;
  AcGeTol fitTol;
  bool tangentsExist = false;
  AcGeVector3d startTangent, endTangent;
  // A curve that carries fit data is rebuilt from its fit points. The constructor takes the order,
  // which is the degree plus one, so a cubic passes 4.
  if (nurbs.hasFitData()) {
    if (!nurbs.getFitData(fitPoints, fitTol, tangentsExist, startTangent, endTangent))
      return nullptr;
    return std::make_unique<AcDbSpline>(fitPoints, startTangent, endTangent, nurbs.order(),
                                        fitTol.equalPoint());
  }
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray weights;
  nurbs.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  AcGeDoubleArray knotList;
  // The entity constructor takes its knots as a plain list of numbers, so the knot vector is
  // unpacked first and its tolerance passed separately.
  for (int i = 0; i < knots.length(); ++i) knotList.append(knots[i]);
  return std::make_unique<AcDbSpline>(degree, rational, nurbs.isClosed(), periodic, controlPoints,
                                      knotList, weights, 0.0, knots.tolerance());
}

// A planar composite as a lightweight polyline in its plane.
std::unique_ptr<AcDbCurve> polylineOf(const AcGeCompositeCurve3d& composite) {
  AcGePoint3d start, end;
  AcGePlane plane;
  if (!composite.hasStartPoint(start) || !composite.hasEndPoint(end) || !composite.isPlanar(plane))
    return nullptr;
  AcGePoint3d u, origin, v;
  AcGeLine3d line;
  if (composite.isLinear(line)) {
    // A plane that holds the line: its normal is an axis of the plane across the line.
    AcGePlane(start, line.direction()).get(u, origin, v);
    plane = AcGePlane(origin, v - origin);
  }
  plane.get(u, origin, v);
  auto polyline = std::make_unique<AcDbPolyline>();
  AcArray<AcGeCurve3d*> pieces;
  composite.getCurveList(pieces);
  unsigned index = 0;
  for (const AcGeCurve3d* piece : pieces) {
    double bulge = 0;
    if (piece->type() == AcGe::kCircArc3d) {
      const auto* arc = static_cast<const AcGeCircArc3d*>(piece);
      // A bulge is the tangent of a quarter of the included angle: a half circle gives tan(45
      // degrees) = 1, a quarter circle about 0.414.
      bulge = std::tan((arc->endAng() - arc->startAng()) / 4);
      // A geometry arc runs counterclockwise about its own normal. When that normal is not the
      // plane's, the arc runs clockwise as seen in the plane, which a negative bulge expresses.
      if (!arc->normal().isEqualTo(plane.normal())) bulge = -bulge;
    }
    // Each piece adds only its start point, since its end is the start of the next piece. The
    // bulge belongs to the segment that leaves this vertex.
    polyline->addVertexAt(index++, plane.paramOf(piece->evalPoint(piece->interval().lowerBound())),
                          bulge);
  }
  // A closed composite gets its last segment from the closed flag. An open one needs its end point
  // as an extra vertex: three pieces give vertices 0 to 2 and the end at index 3.
  if (composite.isClosed())
    polyline->setClosed(true);
  else
    polyline->addVertexAt(index, plane.paramOf(end), 0);
  // The vertices were written in the plane's own coordinates, so the polyline is still lying in
  // the world XY plane. The matrix must use the same origin and axes as paramOf did, or the shape
  // would land shifted or turned.
  const AcGeVector3d x = u - origin, y = v - origin;
  AcGeMatrix3d toPlane;
  toPlane.setCoordSystem(origin, x, y, x.crossProduct(y));
  polyline->transformBy(toPlane);
  return polyline;
}

std::unique_ptr<AcDbCurve> databaseCurve(const AcGeCurve3d& curve) {
  switch (curve.type()) {
    case AcGe::kCircArc3d: return circularCurve(static_cast<const AcGeCircArc3d&>(curve));
    case AcGe::kEllipArc3d: {
      const auto& e = static_cast<const AcGeEllipArc3d&>(curve);
      // A zero major radius gives the ratio 0 instead of a division by zero. Radii of 4 and 2 give
      // 0.5.
      const double ratio = e.majorRadius() == 0 ? 0 : e.minorRadius() / e.majorRadius();
      return std::make_unique<AcDbEllipse>(e.center(), e.normal(), e.majorAxis() * e.majorRadius(),
                                           ratio, e.startAng(), e.endAng());
    }
    case AcGe::kLineSeg3d: {
      const auto& line = static_cast<const AcGeLineSeg3d&>(curve);
      return std::make_unique<AcDbLine>(line.startPoint(), line.endPoint());
    }
    case AcGe::kPolyline3d: {
      const auto& poly = static_cast<const AcGePolyline3d&>(curve);
      return std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, poly.points(), poly.isClosed());
    }
    case AcGe::kNurbCurve3d: return splineOf(static_cast<const AcGeNurbCurve3d&>(curve));
    case AcGe::kCompositeCrv3d: return polylineOf(static_cast<const AcGeCompositeCurve3d&>(curve));
    default: return nullptr;
  }
}

}  // namespace

int M_CurDbToGe(const AcDbCurve* curve, AcGeCurve3d*& geCurve) {
  if (!curve) return 0;
  AcGeCurve3d* made = nullptr;
  if (auto* line = AcDbLine::cast(curve)) {
    made = new AcGeLineSeg3d(line->startPoint(), line->endPoint());
  } else if (auto* arc = AcDbArc::cast(curve)) {
    const AcGeVector3d normal = arc->normal();
    // The angles are handed over unchanged, so the reference vector must be the direction the
    // entity counts them from; perpVector supplies it.
    made = new AcGeCircArc3d(arc->center(), normal, normal.perpVector(), arc->radius(),
                             arc->startAngle(), arc->endAngle());
  } else if (auto* circle = AcDbCircle::cast(curve)) {
    made = new AcGeCircArc3d(circle->center(), circle->normal(), circle->radius());
  } else if (auto* ellipse = AcDbEllipse::cast(curve)) {
    // Parameters are passed, not angles: on an ellipse the two agree only at the axes.
    made = new AcGeEllipArc3d(ellipse->center(), ellipse->majorAxis(), ellipse->minorAxis(),
                              ellipse->majorRadius(), ellipse->minorRadius(), ellipse->startParam(),
                              ellipse->endParam());
  } else if (auto* spline = AcDbSpline::cast(curve)) {
    made = plandb::SplineGeCurve(spline).release();
  } else if (auto* polyline = AcDbPolyline::cast(curve)) {
    made = polylineSegments(polyline);
  } else if (auto* poly3d = AcDb3dPolyline::cast(curve)) {
    made = straightSegments(poly3d);
  } else if (auto* poly2d = AcDb2dPolyline::cast(curve)) {
    made = polyline2dCurve(poly2d);
  }
  if (!made) return 0;
  // A pointer the caller already held here is overwritten, not freed.
  geCurve = made;
  return 1;
}

int M_CurGeToDb(const AcGeCurve3d* geCurve, AcDbCurve*& curve) {
  if (!geCurve) return 0;
  std::unique_ptr<AcDbCurve> made = databaseCurve(*geCurve);
  if (!made) return 0;
  curve = made.release();
  return 1;
}
