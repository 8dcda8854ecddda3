// The listings (LIST) of the curve entities: their geometry after the standard entity lines.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/listing.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "host/rx/print.h"

namespace {

// The distance along the curve at its end parameter is its whole length. If a query fails, as it
// may for a curve without a finite end, no row is printed rather than a misleading 0.
void listLength(const AcDbCurve* curve) {
  double start = 0, end = 0, length = 0;
  if (curve->getStartParam(start) == Acad::eOk && curve->getEndParam(end) == Acad::eOk &&
      curve->getDistAtParam(end, length) == Acad::eOk)
    acdbListReal(L"length", length);
}

// Takes the absolute value so that a signed area, which depends on the direction of the curve,
// prints as positive. A curve that can't give an area gets no row.
void listArea(const AcDbCurve* curve) {
  double area = 0;
  if (curve->getArea(area) == Acad::eOk) acdbListReal(L"area", std::fabs(area));
}

void listOpenOrClosed(bool closed) { acutPrintf(L"\n%20ls", closed ? L"Closed" : L"Open"); }

}  // namespace

void AcDbLine::subList() const {
  AcDbCurve::subList();
  const AcGeVector3d delta = end_ - start_;
  acdbListPoint(L"from point,", start_);
  acdbListPoint(L"to point,", end_);
  // The length is measured in three dimensions, while the angle below looks only at x and y.
  acdbListReal(L"Length =", delta.length());
  // atan2 gives -pi to pi, and a negative result gets a full turn added so that the row runs from
  // 0 to 360. A delta of (0, -1, 0) gives -pi / 2 and prints 270; a line straight along z has x
  // and y of 0 and prints 0.
  acdbListAngle(L"Angle in XY Plane =", std::atan2(delta.y, delta.x) < 0
                                            ? std::atan2(delta.y, delta.x) + 2 * M_PI
                                            : std::atan2(delta.y, delta.x));
  acdbListVector(L"Delta", delta);
  acdbListThicknessAndNormal(storedThickness(), storedNormal());
}

void AcDbCircle::subList() const {
  AcDbCircularCurve::subList();
  acdbListPoint(L"center point,", center_);
  acdbListReal(L"radius", radius_);
  acdbListReal(L"circumference", circumference());
  // Worked out from the radius alone: a radius of 2 prints 12.5664.
  acdbListReal(L"area", M_PI * radius_ * radius_);
  acdbListThicknessAndNormal(storedThickness(), storedNormal());
}

void AcDbArc::subList() const {
  AcDbCircularCurve::subList();
  acdbListPoint(L"center point,", center_);
  acdbListReal(L"radius", radius_);
  // The three angles are held in radians; acdbListAngle turns them into degrees.
  acdbListAngle(L"start angle", start_);
  acdbListAngle(L"end angle", end_);
  acdbListAngle(L"total angle", totalAngle());
  acdbListReal(L"length", length());
  acdbListThicknessAndNormal(storedThickness(), storedNormal());
}

void AcDbEllipse::subList() const {
  AcDbCurve::subList();
  acdbListPoint(L"Center:", center_);
  acdbListVector(L"Major Axis:", majorAxis_);
  acdbListVector(L"Minor Axis:", minorAxis());
  acdbListReal(L"Radius Ratio:", ratio_);
  // A closed ellipse has no distinct ends, so its angles would tell the reader nothing.
  if (!isClosed()) {
    acdbListAngle(L"Start Angle:", startAngle());
    acdbListAngle(L"End Angle:", endAngle());
  }
  listLength(this);
  listArea(this);
  // Passing 0 for the thickness suppresses that row, leaving just the extrusion direction when it
  // isn't the z axis.
  acdbListThicknessAndNormal(0, normal_);
}

void AcDbSpline::subList() const {
  AcDbCurve::subList();
  listLength(this);
  // The order is one more than the degree, so a cubic spline lists 4.
  acdbListInt(L"Order:", degree() + 1);
  acdbListText(L"Properties:", std::wstring(isPlanar() ? L"Planar, " : L"Non-Planar, ") +
                                   (isRational() ? L"Rational, " : L"Non-Rational, ") +
                                   (isPeriodic() ? L"Periodic" : L"Non-Periodic"));
  double start = 0, end = 0;
  // The range needs both ends; if either query fails the whole row is left out.
  if (getStartParam(start) == Acad::eOk && getEndParam(end) == Acad::eOk)
    acutPrintf(L"\n%20ls Start %.4f  End %.4f", L"Parametric Range:", start, end);
  acdbListInt(L"Control points:", numControlPoints());
  for (int i = 0; i < numControlPoints(); ++i) {
    AcGePoint3d p;
    // A point that can't be read is skipped, so there can be fewer point rows than the count above
    // says.
    if (getControlPointAt(i, p) == Acad::eOk) acdbListPoint(L"Control point", p);
  }
  acdbListInt(L"Fit points:", numFitPoints());
  // Without fit data the loop runs over an empty temporary array and prints nothing. The range-for
  // keeps that temporary alive until the loop ends.
  for (const AcGePoint3d& p : hasFit_ ? fit_ : AcGePoint3dArray()) acdbListPoint(L"Fit point", p);
  if (hasFit_) acdbListReal(L"Fit point tolerance:", fitTol_);
}

void AcDbPolyline::subList() const {
  AcDbCurve::subList();
  listOpenOrClosed(closed_);
  // Also the reference for the vertex rows below. It starts at 0, the value meant to stand when
  // the widths differ and there is no constant width.
  double width = 0;
  if (getConstantWidth(width) == Acad::eOk) acdbListReal(L"Constant width", width);
  if (elevation_ != 0) acdbListReal(L"elevation", elevation_);
  // The area is listed for a closed polyline only; the length is tried for both kinds.
  if (closed_) listArea(this);
  listLength(this);
  for (unsigned i = 0; i < vertices_.size(); ++i) {
    // Vertices are stored as 2D points, so each is converted to world coordinates before printing.
    acdbListPoint(L"at point", toWorld(vertices_[i].point));
    if (vertices_[i].bulge != 0) acdbListReal(L"bulge", vertices_[i].bulge);
    // Width rows appear only where a vertex departs from the reference. If all widths are 0.5, the
    // constant width row says so once and no vertex repeats it; against a reference of 0, a vertex
    // from 0 to 0.5 prints both.
    if (vertices_[i].startWidth != width || vertices_[i].endWidth != width) {
      acdbListReal(L"starting width", vertices_[i].startWidth);
      acdbListReal(L"ending width", vertices_[i].endWidth);
    }
  }
  acdbListThicknessAndNormal(storedThickness(), storedNormal());
}

void AcDb2dPolyline::subList() const {
  static const wchar_t* const kTypes[] = {L"Simple", L"Curve fit", L"Quadratic B-spline",
                                          L"Cubic B-spline"};
  AcDbCurve::subList();
  // The stored type is used as an index, so the table order must follow its numbering: 1 prints
  // "Curve fit" and 4 prints "?".
  acdbListText(L"Type:", acdbListNameAt(kTypes, polyType_));
  listOpenOrClosed(closed_);
  // Either width being nonzero prints both, so a taper that starts or ends at 0 is still shown in
  // full.
  if (defaultStartWidth_ != 0 || defaultEndWidth_ != 0) {
    acdbListReal(L"starting width", defaultStartWidth_);
    acdbListReal(L"ending width", defaultEndWidth_);
  }
  if (elevation_ != 0) acdbListReal(L"elevation", elevation_);
  if (closed_) listArea(this);
  listLength(this);
  for (const AcDb2dVertex* v : definingVertices()) {
    acdbListPoint(L"VERTEX at point", vertexPosition(*v));
    if (v->bulge_ != 0) acdbListReal(L"bulge", v->bulge_);
  }
  acdbListThicknessAndNormal(thickness_, normal_);
}

void AcDb3dPolyline::subList() const {
  // This table has no "Curve fit" entry, so 1 means a quadratic B-spline here but a curve fit in
  // AcDb2dPolyline. The two tables can't be merged.
  static const wchar_t* const kTypes[] = {L"Simple", L"Quadratic B-spline", L"Cubic B-spline"};
  AcDbCurve::subList();
  acdbListText(L"Type:", acdbListNameAt(kTypes, polyType_));
  listOpenOrClosed(closed_);
  listLength(this);
  for (const AcDb3dPolylineVertex* v : verticesOf(false))
    acdbListPoint(L"VERTEX at point", v->position_);
}
