/*
 * Translates between curves in space and outlines, which are 2D points with a bulge for each
 * segment. A CurvePlane links the two: its normal fixes the axes, and its elevation is the height
 * above the world origin along that normal. curveToOutline checks that a curve lies in the plane
 * before flattening it, and polylineFromOutline and curveFromOutline lift an outline back with the
 * same plane. Transforms are split into a new plane and a 2D map, so outlines can be moved without
 * going back to space. Bulge signs depend on the side the plane is seen from, and are turned
 * wherever that side or the handedness changes.
 */
#include "host/db/curve_outline.h"

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/db/polyline.h"

// Drops the height of the point without a word, so callers compare heightOf with the elevation
// first.
AcGePoint2d CurvePlane::toPlane(const AcGePoint3d& p) const {
  AcDbOcsFrame frame(normal);
  AcGeVector3d v = p - AcGePoint3d::kOrigin;
  return {v.dotProduct(frame.x), v.dotProduct(frame.y)};
}

AcGePoint3d CurvePlane::toWorld(const AcGePoint2d& p) const { return CurvePlaneToWorld(*this)(p); }

CurvePlaneToWorld::CurvePlaneToWorld(const CurvePlane& plane) {
  const AcDbOcsFrame frame(plane.normal);
  x_ = frame.x;
  y_ = frame.y;
  lift_ = frame.z * plane.elevation;
}

// Normalizes the normal, so a plane whose normal is not of unit length still gives true distances.
double CurvePlane::heightOf(const AcGePoint3d& p) const {
  return (p - AcGePoint3d::kOrigin).dotProduct(normal.normal());
}

Acad::ErrorStatus curvePlaneOf(const AcDbCurve* curve, CurvePlane& plane) {
  if (curve == nullptr) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = curve->assertReadEnabled(); es != Acad::eOk) return es;
  if (auto* pline = AcDbPolyline::cast(curve)) {
    plane = {pline->normal(), pline->elevation()};
    return Acad::eOk;
  }
  if (auto* circular = dynamic_cast<const AcDbCircularCurve*>(curve)) {
    plane.normal = circular->normal();
    // heightOf reads the plane's normal, so the normal has to be set before this line.
    plane.elevation = plane.heightOf(circular->center());
    return Acad::eOk;
  }
  if (auto* line = AcDbLine::cast(curve)) {
    plane.normal = line->normal();
    plane.elevation = plane.heightOf(line->startPoint());
    return Acad::eOk;
  }
  // Nothing here tests that the rest of the curve lies at this height; curveToOutline finds that
  // out. A start point at z = 3 gives elevation 3.
  AcGePoint3d start;
  if (Acad::ErrorStatus es = curve->getStartPoint(start); es != Acad::eOk) return es;
  plane.normal = AcGeVector3d(0, 0, 1);
  plane.elevation = start.z;
  return Acad::eOk;
}

namespace {

// A circle or arc of the curve seen in the plane, counter-clockwise about the plane's normal.
void appendCircular(const AcDbCircularCurve* c, const CurvePlane& plane, double tolerance,
                    Outline& outline, Acad::ErrorStatus& es) {
  const bool flipped = c->normal().dotProduct(plane.normal.normal()) < 0;
  // The normals may point the same way or opposite ways, hence the absolute value of their
  // product. The limit of 1e-9 allows a tilt of about 4.5e-5 radians.
  if (std::fabs(std::fabs(c->normal().normal().dotProduct(plane.normal.normal())) - 1) > 1e-9 ||
      std::fabs(plane.heightOf(c->center()) - plane.elevation) > tolerance) {
    es = Acad::eNotApplicable;
    return;
  }
  const AcGePoint2d center = plane.toPlane(c->center());
  if (auto* arc = AcDbArc::cast(c)) {
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    // Seen from the back, a counter-clockwise arc runs clockwise, so its sweep turns negative
    // while its start and end keep their order.
    const double sweep = arc->totalAngle() * (flipped ? -1 : 1);
    // A bulge belongs to the segment that leaves its vertex, so the arc's bulge goes with the
    // start point.
    outline.append(plane.toPlane(s), pxaBulgeOfSweep(sweep));
    outline.append(plane.toPlane(e));
    return;
  }
  outline = outlineFromCircle(center, c->radius());
}

// Flattens a curve of another kind into straight segments through sample points, testing the
// height of each one. On failure es is set and the outline may be left partly filled.
void appendSampled(const AcDbCurve* curve, const CurvePlane& plane, double tolerance,
                   Outline& outline, Acad::ErrorStatus& es) {
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  curve->getGeCurves(pieces, false);
  if (pieces.empty()) {
    es = Acad::eNotApplicable;
    return;
  }
  for (const auto& piece : pieces) {
    AcGeInterval range;
    piece->getInterval(range);
    AcGePoint3dArray points;
    AcGeDoubleArray params;
    piece->getSamplePoints(range.lowerBound(), range.upperBound(), tolerance, points, params);
    for (int i = 0; i < points.length(); ++i) {
      if (std::fabs(plane.heightOf(points[i]) - plane.elevation) > tolerance) {
        es = Acad::eNotApplicable;
        return;
      }
      const AcGePoint2d p = plane.toPlane(points[i]);
      // The end of one piece is usually the start of the next; keeping both would make a segment
      // of no length.
      if (outline.points.empty() || !outline.points.back().isEqualTo(p)) outline.append(p);
    }
  }
}

}  // namespace

Acad::ErrorStatus curveToOutline(const AcDbCurve* curve, const CurvePlane& plane, Outline& outline,
                                 double chordTolerance) {
  if (curve == nullptr) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = curve->assertReadEnabled(); es != Acad::eOk) return es;
  // Starts empty whatever the caller passed in. After an error the outline may hold some of the
  // points, so it is of use only with eOk.
  outline = Outline{};
  Acad::ErrorStatus es = Acad::eOk;
  if (auto* pline = AcDbPolyline::cast(curve)) {
    CurvePlane own{pline->normal(), pline->elevation()};
    const bool flipped = own.normal.normal().dotProduct(plane.normal.normal()) < 0;
    for (unsigned int i = 0; i < pline->numVerts(); ++i) {
      AcGePoint3d p;
      double bulge = 0;
      pline->getPointAt(i, p);
      pline->getBulgeAt(i, bulge);
      if (std::fabs(plane.heightOf(p) - plane.elevation) > chordTolerance)
        return Acad::eNotApplicable;
      // A bulge of 0.5 seen from behind becomes -0.5: the arc still bends to the same side in
      // space, but the turn is reversed.
      outline.append(plane.toPlane(p), flipped ? -bulge : bulge);
    }
    outline.closed = pline->isClosed();
  } else if (auto* circular = dynamic_cast<const AcDbCircularCurve*>(curve)) {
    appendCircular(circular, plane, chordTolerance, outline, es);
  } else if (auto* line = AcDbLine::cast(curve)) {
    for (const AcGePoint3d& p : {line->startPoint(), line->endPoint()}) {
      if (std::fabs(plane.heightOf(p) - plane.elevation) > chordTolerance)
        return Acad::eNotApplicable;
      outline.append(plane.toPlane(p));
    }
  } else {
    appendSampled(curve, plane, chordTolerance, outline, es);
    // The last sample of a closed curve falls on the first. It goes together with its bulge, which
    // keeps the two arrays equally long, and the closed flag stands for the final segment instead.
    if (es == Acad::eOk && curve->isClosed() && outline.points.size() > 1 &&
        outline.points.front().isEqualTo(outline.points.back())) {
      outline.points.pop_back();
      outline.bulges.pop_back();
      outline.closed = true;
    }
  }
  return es;
}

AcDbPolyline* polylineFromOutline(const Outline& outline, const CurvePlane& plane) {
  auto* pline = new AcDbPolyline(static_cast<unsigned>(outline.points.size()));
  for (size_t i = 0; i < outline.points.size(); ++i) {
    // Segments without a stored bulge are straight.
    const double bulge = i < outline.bulges.size() ? outline.bulges[i] : 0.0;
    pline->addVertexAt(static_cast<unsigned>(i), outline.points[i], bulge);
  }
  pline->setClosed(outline.closed);
  pline->setNormal(plane.normal);
  pline->setElevation(plane.elevation);
  return pline;
}

AcDbCurve* curveFromOutline(const Outline& outline, const CurvePlane& plane) {
  AcDbOcsFrame frame(plane.normal);
  OutlineArc arc;
  if (!outline.closed && outline.points.size() == 2) {
    // With no arc through the two points the segment is straight and becomes a line.
    if (!bulgeArc(outline.points[0], outline.points[1], outline.bulges[0], arc))
      return new AcDbLine(plane.toWorld(outline.points[0]), plane.toWorld(outline.points[1]));
    // An arc entity runs counter-clockwise about its normal. A clockwise one therefore gets the
    // reversed normal, which keeps its start and end in the outline's order.
    const AcGeVector3d n = arc.sweep > 0 ? frame.z : -frame.z;
    const AcGePoint3d c = plane.toWorld(arc.center);
    // The angles must be measured in the frame of the arc's own normal, whose x axis may differ
    // from the plane's. For (0,0,1) that axis is (1,0,0), for (0,0,-1) it is (-1,0,0), so a point
    // to the right of the centre moves from angle 0 to pi.
    AcDbOcsFrame arcFrame(n);
    return new AcDbArc(c, n, arc.radius, arcFrame.angleOf(c, plane.toWorld(outline.points[0])),
                       arcFrame.angleOf(c, plane.toWorld(outline.points[1])));
  }
  OutlineArc second;
  // Two arcs make a circle only if the first is a half circle, both share a centre and both turn
  // the same way. With opposite turns the second would run back over the first.
  if (outline.closed && outline.points.size() == 2 &&
      bulgeArc(outline.points[0], outline.points[1], outline.bulges[0], arc) &&
      bulgeArc(outline.points[1], outline.points[0], outline.bulges[1], second) &&
      std::fabs(std::fabs(arc.sweep) - M_PI) < 1e-9 && arc.center.isEqualTo(second.center) &&
      arc.sweep * second.sweep > 0) {
    return new AcDbCircle(plane.toWorld(arc.center), frame.z, arc.radius);
  }
  return polylineFromOutline(outline, plane);
}

void appendOffsetPolylines(const AcDbEntity* source, const std::vector<Outline>& outlines,
                           const CurvePlane& plane, AcDbVoidPtrArray& curves) {
  for (const Outline& outline : outlines) {
    AcDbPolyline* pline = polylineFromOutline(outline, plane);
    pline->setPropertiesFrom(source);
    curves.append(pline);
  }
}

// Transforms the plane's axes, takes the new plane from the moved normal and origin, then
// expresses the moved axes in the new plane's own axes.
Acad::ErrorStatus planeTransform(const AcGeMatrix3d& xform, CurvePlane& plane,
                                 AcGeMatrix2d& inPlane) {
  AcDbOcsFrame frame(plane.normal);
  AcGeVector3d x = frame.x, y = frame.y, z = frame.z;
  x.transformBy(xform);
  y.transformBy(xform);
  z.transformBy(xform);
  const double scale = x.length();
  // Circles stay circles only if the x and y axes keep equal lengths and a right angle. On the
  // world XY plane, a scale of 2 along x alone gives lengths 2 and 1 and is refused; a scale of 2
  // in all directions passes. The limits grow with the scale, so large and small transforms are
  // judged alike.
  if (scale < 1e-12 || z.isZeroLength() || std::fabs(y.length() - scale) > 1e-9 * scale ||
      std::fabs(x.dotProduct(y)) > 1e-9 * scale * scale)
    return Acad::eInvalidInput;
  CurvePlane moved;
  moved.normal = z.normal();
  AcGePoint3d origin = plane.toWorld(AcGePoint2d(0, 0));
  origin.transformBy(xform);
  moved.elevation = moved.heightOf(origin);
  const AcGePoint2d o = moved.toPlane(origin);
  AcDbOcsFrame to(moved.normal);
  inPlane.setToIdentity();
  // The first two columns are the moved x and y axes, the third is where the old origin lands. The
  // new axes follow from the normal alone, so a turn about it shows up here: 90 degrees about z
  // gives the columns (0,1) and (-1,0).
  inPlane.entry[0][0] = x.dotProduct(to.x);
  inPlane.entry[1][0] = x.dotProduct(to.y);
  inPlane.entry[0][1] = y.dotProduct(to.x);
  inPlane.entry[1][1] = y.dotProduct(to.y);
  inPlane.entry[0][2] = o.x;
  inPlane.entry[1][2] = o.y;
  // Written last, because toWorld above needs the old plane and a refused transform must leave the
  // caller's plane as it was.
  plane = moved;
  return Acad::eOk;
}

Acad::ErrorStatus transformOutlines(const AcGeMatrix3d& xform, CurvePlane& plane,
                                    const std::vector<Outline*>& outlines) {
  AcGeMatrix2d inPlane;
  // The plane changes once for all the outlines, so every outline lying in it has to be in this
  // list. On an error none of them has moved.
  if (Acad::ErrorStatus es = planeTransform(xform, plane, inPlane); es != Acad::eOk) return es;
  transformOutlines(inPlane, outlines);
  return Acad::eOk;
}

void transformOutlines(const AcGeMatrix2d& inPlane, const std::vector<Outline*>& outlines) {
  // A mirror has a negative determinant and reverses the turn of arcs: x to -x gives -1, so a
  // bulge of 1 becomes -1. Scaling leaves bulges alone, as they depend on the angle of the arc and
  // not on its size.
  const double turn = inPlane.det() < 0 ? -1.0 : 1.0;
  for (Outline* outline : outlines) {
    for (size_t i = 0; i < outline->points.size(); ++i) {
      outline->points[i].transformBy(inPlane);
      if (i < outline->bulges.size()) outline->bulges[i] *= turn;
    }
  }
}
