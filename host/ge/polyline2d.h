// AcGePolyline2d: straight segments through points of the plane; parameter i at point i.
#pragma once

#include "host/ge/curve2d.h"
#include "host/ge/polyline3d.h"

// Keeps no points of its own here: the constructors hand the base a new AcGePolyline3d, and the
// fit point methods reach it through space().
class AcGePolyline2d : public AcGeCurve2d {
 public:
  AcGePolyline2d() : AcGeCurve2d(new AcGePolyline3d) {}
  explicit AcGePolyline2d(const AcGePoint2dArray& points)
      : AcGeCurve2d(new AcGePolyline3d(toPoint3dArray(points))) {}
  // Works on a copy, so later edits here leave the caller's polyline alone; fitPointAt drops any z
  // it carries.
  explicit AcGePolyline2d(const AcGePolyline3d& flat) : AcGeCurve2d(flat.copy()) {}

  int numFitPoints() const { return space<AcGePolyline3d>().numFitPoints(); }
  AcGePoint2d fitPointAt(int i) const { return space<AcGePolyline3d>().fitPointAt(i).convert2d(); }
  AcGePolyline2d& setFitPointAt(int i, const AcGePoint2d& p) {
    space<AcGePolyline3d>().setFitPointAt(i, toPoint3d(p));
    return *this;
  }

  AcGe::EntityId type() const override { return AcGe::kPolyline2d; }
  AcGePolyline2d* copy() const override { return new AcGePolyline2d(*this); }
};
