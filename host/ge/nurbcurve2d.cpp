// B-spline curves of the plane.
#include "host/ge/nurbcurve2d.h"

// Reads definition and fit data from the wrapped space curve and converts points and tangents to
// the plane. Each getter fills 3D locals first and converts them afterwards.
void AcGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        AcGeKnotVector& knots, AcGePoint2dArray& controlPoints,
                                        AcGeDoubleArray& weights) const {
  AcGePoint3dArray cps;
  nurbs3d().getDefinitionData(degree, rational, periodic, knots, cps, weights);
  controlPoints = toPoint2dArray(cps);
}

bool AcGeNurbCurve2d::getFitPointAt(int i, AcGePoint2d& p) const {
  AcGePoint3d q;
  // On failure p keeps its old value.
  if (!nurbs3d().getFitPointAt(i, q)) return false;
  p = q.convert2d();
  return true;
}

bool AcGeNurbCurve2d::getFitData(AcGePoint2dArray& fitPoints, AcGeTol& fitTolerance,
                                 bool& tangentsExist, AcGeVector2d& startTangent,
                                 AcGeVector2d& endTangent) const {
  AcGePoint3dArray pts;
  AcGeVector3d s, e;
  // Without fit data the space curve returns before writing anything, so all five outputs stay as
  // they were.
  if (!nurbs3d().getFitData(pts, fitTolerance, tangentsExist, s, e)) return false;
  fitPoints = toPoint2dArray(pts);
  startTangent = s.convert2d();
  endTangent = e.convert2d();
  return true;
}
