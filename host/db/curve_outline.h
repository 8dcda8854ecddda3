// Database curves as planar outlines and back: what offsets, regions, hatch loops and boundaries
// share. A plane is an entity's own coordinate system (the arbitrary-axis rule) at an elevation.
#pragma once

#include "host/db/curve.h"
#include "host/ge/matrix2d.h"
#include "host/ge/region_outline.h"

class AcDbPolyline;

struct CurvePlane {
  AcGeVector3d normal{0, 0, 1};
  double elevation = 0;

  AcGePoint2d toPlane(const AcGePoint3d& p) const;
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  double heightOf(const AcGePoint3d& p) const;
};

// Takes points of a plane to the world with the plane's axes worked out once: for many points
// (toWorld works them out for each).
class CurvePlaneToWorld {
 public:
  explicit CurvePlaneToWorld(const CurvePlane& plane);
  AcGePoint3d operator()(const AcGePoint2d& p) const {
    return AcGePoint3d::kOrigin + x_ * p.x + y_ * p.y + lift_;
  }

 private:
  AcGeVector3d x_, y_, lift_;  // lift_: the normal's axis times the elevation
};

// The plane of a curve: the own plane of lines, arcs, circles and lightweight polylines, else
// the plane its points span; the world XY plane at the start point for other curves.
Acad::ErrorStatus curvePlaneOf(const AcDbCurve* curve, CurvePlane& plane);

// The curve seen in a plane (parallel to its own): exact for lines, arcs, circles and lightweight
// polylines, other curves sampled within chordTolerance. eNotApplicable when the curve leaves
// the plane by more than chordTolerance.
Acad::ErrorStatus curveToOutline(const AcDbCurve* curve, const CurvePlane& plane, Outline& outline,
                                 double chordTolerance);

// A new lightweight polyline along an outline in a plane (closed outlines closed).
AcDbPolyline* polylineFromOutline(const Outline& outline, const CurvePlane& plane);

// A new curve along an outline: a line or an arc for one open segment, a circle for a closed pair
// of half circles, else a lightweight polyline.
AcDbCurve* curveFromOutline(const Outline& outline, const CurvePlane& plane);

// Appends to curves a new lightweight polyline per outline, with the source's properties: the
// form offsets of polylines, ellipses and splines are handed out in.
void appendOffsetPolylines(const AcDbEntity* source, const std::vector<Outline>& outlines,
                           const CurvePlane& plane, AcDbVoidPtrArray& curves);

// Moves outlines lying in a plane by a transform, and the plane with them (its normal follows the
// transform; arcs of a mirrored outline turn the other way). eInvalidInput for a transform that
// would not keep circles circles (non-uniform scaling, shear) or collapses the plane.
Acad::ErrorStatus transformOutlines(const AcGeMatrix3d& xform, CurvePlane& plane,
                                    const std::vector<Outline*>& outlines);

// The plane a transform moves a plane to, and the map from old plane coordinates to new ones (a
// similarity: it may mirror); eInvalidInput as for transformOutlines.
Acad::ErrorStatus planeTransform(const AcGeMatrix3d& xform, CurvePlane& plane,
                                 AcGeMatrix2d& inPlane);

// Maps outlines by a similarity of their plane (arcs turn the other way under a mirror).
void transformOutlines(const AcGeMatrix2d& inPlane, const std::vector<Outline*>& outlines);
