// Straight curves of the plane.
#include "host/ge/line2d.h"

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis);
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d::kOrigin, AcGeVector2d::kYAxis);

// The relations between plane lines are worked out by the space lines that the two curves wrap, so
// tolerances and edge cases are those of AcGeLinearEnt3d.
bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  return space<AcGeLinearEnt3d>().isParallelTo(line.space<AcGeLinearEnt3d>(), tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  return space<AcGeLinearEnt3d>().isPerpendicularTo(line.space<AcGeLinearEnt3d>(), tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  return space<AcGeLinearEnt3d>().isColinearTo(line.space<AcGeLinearEnt3d>(), tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPt,
                                    const AcGeTol& tol) const {
  AcGePoint3d p;
  // On failure intPt keeps its old value.
  if (!space<AcGeLinearEnt3d>().intersectWith(line.space<AcGeLinearEnt3d>(), p, tol)) return false;
  intPt = p.convert2d();
  return true;
}

// Changes the wrapped line in place. The direction is passed on with its length, which sets the
// parameter scale: with (2, 0), t = 1 lies two units along.
AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& direction) {
  space<AcGeLine3d>().set(toPoint3d(point), toVector3d(direction));
  return *this;
}

// Parameter 0 falls on start and 1 on end.
AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
  space<AcGeLineSeg3d>().set(toPoint3d(start), toPoint3d(end));
  return *this;
}
