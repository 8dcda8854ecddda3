// AcGeCurveCurveInt2d: the points where two plane curves meet.
#pragma once

#include "host/ge/curve2d.h"
#include "host/ge/curvecurveint3d.h"

// Lifts both plane curves into space through curve3d() and lets the spatial intersector do the
// whole search during construction. The queries only read space_, so hit indices, order and
// parameters are the spatial ones, unconverted.
class AcGeCurveCurveInt2d {
 public:
  AcGeCurveCurveInt2d(const AcGeCurve2d& curve1, const AcGeCurve2d& curve2,
                      const AcGeTol& tol = AcGeContext::gTol)
      : space_(curve1.curve3d(), curve2.curve3d(), tol) {}

  int numIntPoints() const { return space_.numIntPoints(); }
  AcGePoint2d intPoint(int i) const { return space_.intPoint(i).convert2d(); }
  void getIntParams(int i, double& param1, double& param2) const {
    space_.getIntParams(i, param1, param2);
  }

 private:
  AcGeCurveCurveInt3d space_;
};
