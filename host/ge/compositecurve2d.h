// AcGeCompositeCurve2d: plane curves joined end to end, as AcGeCompositeCurve3d.
#pragma once

#include <memory>
#include <vector>

#include "host/ge/compositecurve3d.h"
#include "host/ge/curve2d.h"

class AcGeCompositeCurve2d : public AcGeCurve2d {
 public:
  AcGeCompositeCurve2d() : AcGeCurve2d(new AcGeCompositeCurve3d) {}
  // Copies the curves.
  explicit AcGeCompositeCurve2d(const AcArray<AcGeCurve2d*>& curves);
  explicit AcGeCompositeCurve2d(const AcGeCompositeCurve3d& flat) : AcGeCurve2d(flat.copy()) {}
  AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other) : AcGeCurve2d(other) {}
  AcGeCompositeCurve2d& operator=(const AcGeCompositeCurve2d& other);

  // The pieces, owned by the composite and valid until it changes or is asked again.
  void getCurveList(AcArray<AcGeCurve2d*>& curves) const;
  int numCurves() const { return space<AcGeCompositeCurve3d>().numCurves(); }
  double globalToLocalParam(double param, int& segNum) const {
    return space<AcGeCompositeCurve3d>().globalToLocalParam(param, segNum);
  }
  double localToGlobalParam(double param, int segNum) const {
    return space<AcGeCompositeCurve3d>().localToGlobalParam(param, segNum);
  }

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
  AcGeCompositeCurve2d* copy() const override { return new AcGeCompositeCurve2d(*this); }

 private:
  mutable std::vector<std::unique_ptr<AcGeCurve2d>> pieces_;
};
