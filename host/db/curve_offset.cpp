// Offsets of lines, circles, arcs and lightweight polylines: exact, arcs stay arcs.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/curve_outline.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/offset.h"

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist,
                                            AcDbVoidPtrArray& offsetCurves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The right side is the direction of travel crossed with the normal. A line from (0,0) to (10,0)
  // with normal (0,0,1) has its right at (0,-1,0), so an offset of 2 puts it at y = -2.
  const AcGeVector3d along = end_ - start_;
  const AcGeVector3d right = along.crossProduct(normal());
  // A line of no length, or one running along its own normal, has no right side to move to.
  if (right.length() <= 1e-12 * std::max(1.0, along.length())) return Acad::eInvalidInput;
  const AcGeVector3d shift = right.normal() * offsetDist;
  auto* line = new AcDbLine(start_ + shift, end_ + shift);
  line->setNormal(normal());
  line->setThickness(storedThickness());
  line->setPropertiesFrom(this);
  offsetCurves.append(line);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getOffsetCurves(double offsetDist,
                                                     AcDbVoidPtrArray& offsetCurves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double radius = 0;
  // Centre, normal and angles stay the same and only the radius changes. A radius that cannot be
  // had is reported before anything is allocated.
  if (Acad::ErrorStatus es = offsetRadius(radius_, offsetDist, radius); es != Acad::eOk) return es;
  AcDbCircularCurve* copy = nullptr;
  if (auto* arc = AcDbArc::cast(this))
    copy = new AcDbArc(center_, storedNormal(), radius, arc->startAngle(), arc->endAngle());
  else
    copy = new AcDbCircle(center_, storedNormal(), radius);
  copy->setThickness(storedThickness());
  copy->setPropertiesFrom(this);
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist,
                                                AcDbVoidPtrArray& offsetCurves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // In the polyline's own plane the vertices keep their height and the bulges keep their sign.
  const CurvePlane plane{storedNormal(), elevation_};
  Outline outline;
  if (Acad::ErrorStatus es = curveToOutline(this, plane, outline, 1e-6); es != Acad::eOk) return es;
  std::vector<Outline> offsets;
  if (Acad::ErrorStatus es = offsetOutline(outline, offsetDist, offsets); es != Acad::eOk)
    return es;
  // One offset can yield several polylines. The caller's array may already hold other curves, so
  // the loop below, with its cast to AcDbPolyline, starts at the first one added here.
  const int first = offsetCurves.length();
  appendOffsetPolylines(this, offsets, plane, offsetCurves);
  for (int i = first; i < offsetCurves.length(); ++i) {
    auto* pline = static_cast<AcDbPolyline*>(offsetCurves[i]);
    // An outline carries only points, bulges and whether it is closed, so these settings have to
    // be copied from the source.
    pline->setConstantWidth(constantWidth_);
    pline->setThickness(storedThickness());
    pline->setPlinegen(plinegen_);
  }
  return Acad::eOk;
}
