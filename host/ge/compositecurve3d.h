// AcGeCompositeCurve3d: curves joined end to end. Each piece keeps its own parameter length; the
// composite's parameter runs through them in order from 0.
#pragma once

#include <memory>
#include <vector>

#include "host/ge/curve3d.h"

class AcGeCompositeCurve3d : public AcGeCurve3d {
 public:
  AcGeCompositeCurve3d() = default;
  // Copies the curves; pieces without a bounded range are left out.
  explicit AcGeCompositeCurve3d(const AcArray<AcGeCurve3d*>& curves);
  AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other);
  AcGeCompositeCurve3d& operator=(const AcGeCompositeCurve3d& other);

  AcGeCompositeCurve3d& setCurveList(const AcArray<AcGeCurve3d*>& curves);
  // The pieces, owned by the composite and valid until it changes.
  void getCurveList(AcArray<AcGeCurve3d*>& curves) const;
  int numCurves() const { return static_cast<int>(pieces_.size()); }
  // The piece holding a composite parameter and the parameter on it.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
  AcGeCompositeCurve3d* copy() const override { return new AcGeCompositeCurve3d(*this); }
  void getInterval(AcGeInterval& interval) const override;
  bool setInterval(const AcGeInterval& interval) override;
  AcGeCompositeCurve3d& reverseParam() override;
  AcGeCompositeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = 1e-9) const override;
  using AcGeCurve3d::length;
  AcGeBoundBlock3d boundBlock() const override;

  void getBreakParams(AcGeDoubleArray& params) const override;

 private:
  void rebuildOffsets();
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces_;
  std::vector<double> starts_;  // composite parameter at each piece's start
  double total_ = 0;
};
