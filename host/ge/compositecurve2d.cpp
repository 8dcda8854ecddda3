// Composite curves of the plane.
#include "host/ge/compositecurve2d.h"

// Keeps a plane composite as a composite of space, giving it the pieces' space forms and turning
// them back into plane curves when the list is asked for.
AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcArray<AcGeCurve2d*>& curves)
    : AcGeCurve2d(new AcGeCompositeCurve3d) {
  AcArray<AcGeCurve3d*> list;
  for (AcGeCurve2d* c : curves)
    if (c) list.append(const_cast<AcGeCurve3d*>(&c->curve3d()));
  space<AcGeCompositeCurve3d>().setCurveList(list);
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::operator=(const AcGeCompositeCurve2d& other) {
  AcGeCurve2d::operator=(other);
  pieces_.clear();
  return *this;
}

void AcGeCompositeCurve2d::getCurveList(AcArray<AcGeCurve2d*>& curves) const {
  AcArray<AcGeCurve3d*> list;
  space<AcGeCompositeCurve3d>().getCurveList(list);
  // Frees the plane curves handed out by the last call, so their pointers end here.
  pieces_.clear();
  curves.setLogicalLength(0);
  for (AcGeCurve3d* c : list) {
    pieces_.emplace_back(AcGeCurve2d::fromCurve3d(*c));
    if (pieces_.back()) curves.append(pieces_.back().get());
  }
}
