// The plan markings: solid and dashed lines and arcs, drawn with one selection marker each, or
// made plain entities for explode in the same order.
#include <cmath>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/ge/circarc2d.h"
#include "host/ge/circarc3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/courts/court.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace courts::plan {

// The two lengths work together: the period less the gap is the shortest dash, 1.5 - 0.5 = 1.0, so
// the gap must stay below the period.
constexpr double kDashGap = 0.5;
constexpr double kDashPeriod = 1.5;
// M_ShowHideArc reads the samples in threes, so this must stay a multiple of 3. With 16, its last
// pass would start at 15 and read samples 16 and 17, past the end.
constexpr int kArcSamples = 15;

void takeMarker(AcGiWorldDraw* draw, int& marker) {
  draw->subEntityTraits().setSelectionMarker(marker++);
}

void drawSegment(AcGiWorldDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[] = {a, b};
  draw->geometry().polyline(2, points);
}

// Dashes with gaps of 0.5 from the first point to the last, each at least 1.0 long; nothing on a
// line shorter than 1.0.
void drawDashes(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2) {
  // The last dash has no gap after it, so one gap is added to make the length a whole number of
  // periods. A line of 15 gives 15.5 and n = 10, so step is 1.55 and each dash 1.05; the last
  // starts at 13.95 and ends at 15. Rounding n down only ever stretches the dashes, never the
  // gaps.
  const double length = p1.distanceTo(p2) + kDashGap;
  const int n = static_cast<int>(length / kDashPeriod);
  if (n == 0) return;
  const double step = length / n;
  const double direction = M_Angle(p1, p2);
  for (int k = 0; k < n; ++k) {
    AcGePoint3d start, end;
    M_Polar(p1, direction, k * step, start);
    M_Polar(start, direction, step - kDashGap, end);
    drawSegment(draw, start, end);
  }
}

// The AcDbArc from p1 through p2 to p3, counter-clockwise as every AcDbArc.
AcDbArc* arcEntity(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  const AcGeCircArc2d arc(p1.convert2d(), p2.convert2d(), p3.convert2d());
  const AcGePoint3d center(arc.center().x, arc.center().y, p1.z);
  double start = M_Angle(center, p1), end = M_Angle(center, p3);
  // A clockwise run has to trade its ends, or the entity would cover the other part of the circle.
  // From (-1, 0) through (0, 1) to (1, 0) the angles are pi and 0; swapped, the arc runs from 0 to
  // pi and still passes through (0, 1).
  if (arc.isClockWise()) std::swap(start, end);
  return new AcDbArc(center, arc.radius(), start, end);
}

}  // namespace courts::plan

// Nothing here deletes the new entity: the array holds the only pointer, so whoever passed the
// array has to take it over.
void Court::append(AcDbVoidPtrArray& entities, AcDbEntity* entity) const {
  entity->setLayer(layerId());
  entities.append(entity);
}

// A null draw means explode: the line becomes an entity and marker stays as it is. Otherwise the
// line is drawn under the current marker, which then moves on by one. The other three M_Show
// methods keep the same rule.
void Court::M_ShowLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                       double y1, double x2, double y2, int& marker) const {
  const AcGePoint3d p1 = courts::localPoint(m, x1, y1), p2 = courts::localPoint(m, x2, y2);
  if (!draw) return append(entities, new AcDbLine(p1, p2));
  courts::plan::takeMarker(draw, marker);
  courts::plan::drawSegment(draw, p1, p2);
}

void Court::M_ShowHideLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m,
                           double x1, double y1, double x2, double y2, int& marker) const {
  const AcGePoint3d p1 = courts::localPoint(m, x1, y1), p2 = courts::localPoint(m, x2, y2);
  if (!draw) return append(entities, new AcDbLine(p1, p2));
  // The marker is taken even if the line turns out too short for a dash, so the markings after it
  // keep their numbers.
  courts::plan::takeMarker(draw, marker);
  courts::plan::drawDashes(draw, p1, p2);
}

void Court::M_ShowArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                      double y1, double x2, double y2, double x3, double y3, int& marker) const {
  const AcGePoint3d p1 = courts::localPoint(m, x1, y1), p2 = courts::localPoint(m, x2, y2),
                    p3 = courts::localPoint(m, x3, y3);
  // Points without a circle fall back to the chord from the first to the last. The untransformed
  // coordinates are passed because M_ShowLine applies m itself, and it also takes the one marker.
  if (!courts::hasCircle(p1, p2, p3)) return M_ShowLine(draw, entities, m, x1, y1, x3, y3, marker);
  if (!draw) return append(entities, courts::plan::arcEntity(p1, p2, p3));
  courts::plan::takeMarker(draw, marker);
  draw->geometry().circularArc(p1, p2, p3);
}

void Court::M_ShowHideArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m,
                          double x1, double y1, double x2, double y2, double x3, double y3,
                          int& marker) const {
  const AcGePoint3d p1 = courts::localPoint(m, x1, y1), p2 = courts::localPoint(m, x2, y2),
                    p3 = courts::localPoint(m, x3, y3);
  if (!courts::hasCircle(p1, p2, p3))
    return M_ShowHideLine(draw, entities, m, x1, y1, x3, y3, marker);
  if (!draw) return append(entities, courts::plan::arcEntity(p1, p2, p3));
  AcGePoint3dArray samples;
  AcGeCircArc3d(p1, p2, p3).getSamplePoints(courts::plan::kArcSamples, samples);
  courts::plan::takeMarker(draw, marker);
  // Leaving only after the marker is taken keeps later numbers in step, and the loop below never
  // indexes a short array.
  if (samples.length() != courts::plan::kArcSamples) return;
  // Five dashes of two fourteenths, four gaps of one.
  for (int k = 0; k < courts::plan::kArcSamples; k += 3)
    draw->geometry().circularArc(samples[k], samples[k + 1], samples[k + 2]);
}

int Court::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (!kind_.markings) return 1;
  const AcGeMatrix3d m = placement();
  // Each case below uses up exactly one marker when drawing, so a marking's marker is its index in
  // the list that kind_.markings returns. Reordering that list renumbers the selection markers and
  // changes the explode order as well.
  int marker = 0;
  for (const courts::Marking& k : kind_.markings(*this)) {
    const double x1 = k.from.x, y1 = k.from.y, x2 = k.through.x, y2 = k.through.y, x3 = k.to.x,
                 y3 = k.to.y;
    switch (k.kind) {
      case courts::Marking::kLine: M_ShowLine(draw, entities, m, x1, y1, x3, y3, marker); break;
      case courts::Marking::kDashedLine:
        M_ShowHideLine(draw, entities, m, x1, y1, x3, y3, marker);
        break;
      case courts::Marking::kArc:
        M_ShowArc(draw, entities, m, x1, y1, x2, y2, x3, y3, marker);
        break;
      case courts::Marking::kDashedArc:
        M_ShowHideArc(draw, entities, m, x1, y1, x2, y2, x3, y3, marker);
        break;
    }
  }
  return 1;
}

}  // namespace plandb
