// The dimension text of a segment: its template filled with the segment's numbers, written along
// the pipe so that it reads upright, with the flow arrow on the other side on the gravity runs.
#include <cmath>

#include "plandb/entities/pipes/drawing/dim_template.h"
#include "plandb/entities/pipes/drawing/plan_texts.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/points.h"

namespace {

// Used instead of measuring the text, so the centring further down depends on the character count
// alone.
constexpr double kCharacterWidth = 0.8;  // estimated, of the text height

AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  AcGePoint3d to;
  M_Polar(from, angle, distance, to);
  return to;
}

}  // namespace

namespace plandb {

CString PipeRun::defaultDimText(double diameter, double) const {
  return L"d" + pipes::fixedText(diameter, 0);
}

// Unsigned, so the template shows the size of the fall but not its direction. Inverts 12.50 and
// 12.20 over a length of 30 give 0.01. A length of zero or less gives 0 instead of a division.
double PipeRun::templateSlope(const AcGePoint3d& start, const AcGePoint3d& end,
                              double length) const {
  return length > 0 ? std::fabs(start.z - end.z) / length : 0.0;
}

// An empty template falls back to the class's own default text. The anchor lies the distance along
// from the start, measured on the sloping line between the two inverts; the offset is then taken
// square to the pipe in plan.
int PipeRun::M_MakeDimText(AcGiWorldDraw* draw, AcGePoint3d start, AcGePoint3d end, double length,
                           double diameter, double outDia, double thickness, double along,
                           double offset, int marker, AcCmColor colour,
                           AcDbVoidPtrArray& entities) const {
  const double h = m_.fields.texthgt;
  CString text = m_.fields.dimtxt;
  if (text.IsEmpty())
    text = defaultDimText(diameter, length);
  else
    text = pipes::fillDimTemplate(
        text, {length, templateSlope(start, end, length), diameter, outDia, thickness});

  // For a segment of zero length the vector stays zero, which puts the anchor on the start.
  AcGeVector3d u = end - start;
  if (!u.isZeroLength()) u.normalize();
  const AcGePoint3d anchor = start + u * along;
  // Upright; an anchor on the start takes the segment's direction.
  const bool onStart = std::hypot(anchor.x - start.x, anchor.y - start.y) == 0;
  // A negative distance puts the anchor behind the start and turns this angle round, but the
  // half-turn below still brings the text upright: 200° becomes 20° and 270° becomes 90°, while
  // 90° itself stays.
  double angle = onStart ? M_Angle(start, end) : M_Angle(start, anchor);
  if (angle > M_PI / 2 && angle <= 3 * M_PI / 2) angle -= M_PI;

  AcGePoint3d base = polar(anchor, angle + M_PI / 2, offset);
  base.z = 0;
  // Steps back half the estimated width, so that the text is centred on the base point. Ten
  // characters of height 2.5 go back by 0.5 * 0.8 * 2.5 * 10 = 10.
  AcGePoint3d at = polar(base, angle + M_PI, 0.5 * kCharacterWidth * h * text.GetLength());
  at.z = 0;
  makeText(draw, at, text, h, angle, 1.0, marker, colour, entities);

  // One text height off the pipe, on the side away from a text with a positive offset.
  AcGePoint3d arrowAt = polar(anchor, angle - M_PI / 2, h);
  arrowAt.z = 0;
  makeFlowArrow(draw, start, end, arrowAt, h, marker, colour, entities);
  return 1;
}

void GravityRun::makeFlowArrow(AcGiWorldDraw* draw, const AcGePoint3d& start,
                               const AcGePoint3d& end, const AcGePoint3d& anchor, double size,
                               int marker, const AcCmColor& colour,
                               AcDbVoidPtrArray& entities) const {
  makeArrow(draw, start, end, anchor, size, marker, colour, entities);
}

}  // namespace plandb

CString AcdbPxaxgRain::defaultDimText(double diameter, double length) const {
  return L"d" + plandb::pipes::fixedText(diameter, 0) + L" L" + plandb::pipes::fixedText(length, 2);
}

// Keeps the sign, unlike the base: a segment that rises towards its end gives a negative slope.
double AcdbPxaxgSupwt::templateSlope(const AcGePoint3d& start, const AcGePoint3d& end,
                                     double length) const {
  return length > 0 ? (start.z - end.z) / length : 0.0;
}
