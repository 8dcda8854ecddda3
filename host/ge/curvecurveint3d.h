// AcGeCurveCurveInt3d: the points where two curves of space meet, or where their projections
// along a direction meet. Lines and arcs meet in closed form; other curves by subdivision and
// Newton refinement.
#pragma once

#include <vector>

#include "host/ge/curve3d.h"

// Calls visit(i, j) for every pair of first[i] and second[j] whose boxes meet within tol, each
// box computed once; a curve without bounds meets every box.
template <class Visit>
void forEachPairOfMeetingBoxes(const std::vector<const AcGeCurve3d*>& first,
                               const std::vector<const AcGeCurve3d*>& second, const AcGeTol& tol,
                               Visit visit) {
  auto boxOf = [](const AcGeCurve3d* c) {
    return c->interval().isBounded() ? c->boundBlock() : AcGeBoundBlock3d();
  };
  std::vector<AcGeBoundBlock3d> secondBoxes;
  secondBoxes.reserve(second.size());
  for (const AcGeCurve3d* c : second) secondBoxes.push_back(boxOf(c));
  for (std::size_t i = 0; i < first.size(); ++i) {
    const AcGeBoundBlock3d box = boxOf(first[i]);
    for (std::size_t j = 0; j < second.size(); ++j) {
      if (!box.isEmpty() && !secondBoxes[j].isEmpty() && box.isDisjoint(secondBoxes[j], tol))
        continue;
      visit(i, j);
    }
  }
}

class AcGeCurveCurveInt3d {
 public:
  AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2,
                      const AcGeTol& tol = AcGeContext::gTol);
  // Where the curves' projections along planeNormal meet; the points reported lie on each curve.
  AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2,
                      const AcGeVector3d& planeNormal, const AcGeTol& tol = AcGeContext::gTol);

  int numIntPoints() const { return static_cast<int>(hits_.size()); }
  AcGePoint3d intPoint(int i) const { return hits_[i].onCurve1; }  // on the first curve
  AcGePoint3d pointOnCurve2(int i) const {
    return hits_[i].onCurve2;
  }  // the same place on the second
  void getIntParams(int i, double& param1, double& param2) const {
    param1 = hits_[i].param1;
    param2 = hits_[i].param2;
  }

 private:
  struct Hit {
    double param1, param2;
    AcGePoint3d onCurve1, onCurve2;
  };
  void closedForm(const AcGeCurve3d& c1, const AcGeCurve3d& c2, const AcGeTol& tol);
  bool byPieces(const AcGeCurve3d& c1, const AcGeCurve3d& c2, const AcGeTol& tol);
  void bySubdivision(const AcGeCurve3d& c1, const AcGeCurve3d& c2, const AcGeVector3d* direction,
                     const AcGeTol& tol);
  void add(const AcGeCurve3d& c1, const AcGeCurve3d& c2, const AcGePoint3d& p, const AcGeTol& tol);

  std::vector<Hit> hits_;
};
