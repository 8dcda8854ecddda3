// What a run shows at its wells besides the symbol: the outlet and the inlet at the ends, the
// elevation line with the inverts, and the well number.
#include <cmath>

#include "plandb/entities/pipes/drawing/plan_texts.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"

namespace {

constexpr double kRight = M_PI / 2;
constexpr double kWing = M_PI * 5 / 6;  // 150°
constexpr double kMiddleReach = 4;      // text heights from a middle well to its label point

AcGePoint3d labelPolar(const AcGePoint3d& from, double angle, double distance) {
  AcGePoint3d to;
  M_Polar(from, angle, distance, to);
  return to;
}

AcGePoint3d flatLabelPoint(AcGePoint3d p) {
  p.z = 0;
  return p;
}

double normalized(double angle) {
  angle = std::fmod(angle, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}

CString numberText(Adesk::UInt16 number) { return plandb::pipes::wholeText(number); }

CString elevationText(double elevation) { return plandb::pipes::fixedText(elevation, 2); }

// The underline under a text of that width: two of its characters longer.
double underlineFor(const CString& text, double width) {
  return text.IsEmpty() ? width : width + 2 * width / text.GetLength();
}

}  // namespace

namespace plandb {

void GravityRun::M_MakeWaterWayOut(AcGiWorldDraw* draw, AcGePoint3d end, AcGePoint3d neighbour,
                                   AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const {
  const AcGePoint3d p = flatLabelPoint(end);
  const double a = M_Angle(p, flatLabelPoint(neighbour));
  const double d = m_.fields.texthgt / 2;
  const AcGePoint3d a1 = labelPolar(p, a + kRight, d);
  const AcGePoint3d a2 = labelPolar(p, a - kRight, d);
  AcGePoint3dArray bar;
  bar.append(labelPolar(a1, a + kWing, d));
  bar.append(a1);
  bar.append(a2);
  bar.append(labelPolar(a2, a - kWing, d));
  M_MakePline(draw, bar, m_.fields.linewith, 0, colour, marker, entities);
}

void GravityRun::M_MakeWaterWayIn(AcGiWorldDraw* draw, AcGePoint3d end, AcGePoint3d neighbour,
                                  AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const {
  const AcGePoint3d p = flatLabelPoint(end);
  const double a = M_Angle(p, flatLabelPoint(neighbour));
  const double h = m_.fields.texthgt;
  const AcGePoint3d c1 = labelPolar(p, a + kRight, h);
  const AcGePoint3d c2 = labelPolar(p, a - kRight, h);
  AcGePoint3dArray box;
  box.append(c1);
  box.append(labelPolar(c1, a + M_PI, h));
  box.append(labelPolar(c2, a + M_PI, h));
  box.append(c2);
  M_MakePline(draw, box, 0, 1, colour, marker, entities);
  // The half of the box to the right of the way into the run, filled by one wide stroke.
  const AcGePoint3d middle = labelPolar(p, a + M_PI, h / 2);
  AcGePoint3dArray fill;
  fill.append(middle);
  fill.append(labelPolar(middle, a - kRight, h));
  M_MakePline(draw, fill, h, 0, colour, marker, entities);
}

void GravityRun::M_MakeCodeText(AcGiWorldDraw* draw, int index, AcCmColor colour, int marker,
                                AcDbVoidPtrArray& entities) const {
  const int n = static_cast<int>(m_.wells.size());
  if (!m_.fields.viewcodeflg || n < 2 || index < 0 || index >= n) return;
  const auto well = [&](int i) -> const Well& { return m_.wells[static_cast<std::size_t>(i)]; };
  const AcGePoint3d p = well(index).position;
  const double h = m_.fields.texthgt;
  if (index == 0 || index == n - 1) {
    const double reach = 2.5 * h;
    // Square to the pipe, to the left seen from the end well into the run.
    const int next = index == 0 ? 1 : n - 2;
    const double invert = index == 0 ? well(0).outInvert : well(n - 1).inInvert;
    const AcGePoint3d label = labelPolar(p, M_Angle(p, well(next).position) + kRight, reach);
    M_MakeHgtLine(draw, index, invert, invert, p, label, colour, marker, entities);
    return;
  }
  // Outside the bend of the two pipes; left of the flow where they run straight on. Four text
  // heights off, the lower invert's text stands clear of the segments' texts one height off the
  // pipes.
  const double reach = kMiddleReach * h;
  const AcGePoint3d u1 = labelPolar(p, M_Angle(p, well(index - 1).position), 1);
  const AcGePoint3d u2 = labelPolar(p, M_Angle(p, well(index + 1).position), 1);
  const AcGePoint3d middle((u1.x + u2.x) / 2, (u1.y + u2.y) / 2, 0);
  const bool straight = std::hypot(middle.x - p.x, middle.y - p.y) < 1e-9;
  const double a =
      straight ? normalized(M_Angle(well(index - 1).position, p) + kRight) : M_Angle(middle, p);
  M_MakeHgtLine(draw, index, well(index).inInvert, well(index).outInvert, p, labelPolar(p, a, reach),
                colour, marker, entities);
}

void GravityRun::M_MakeHgtLine(AcGiWorldDraw* draw, int index, double upper, double lower,
                               AcGePoint3d well, AcGePoint3d label, AcCmColor colour, int marker,
                               AcDbVoidPtrArray& entities) const {
  const int n = static_cast<int>(m_.wells.size());
  if (index < 0 || index >= n) return;
  const double h = m_.fields.texthgt;
  const CString s1 = elevationText(upper);
  const CString s2 = elevationText(lower);
  double w1 = 0, w2 = 0, measured = 0;
  if (textStyles_) {
    w1 = textStyles_->width(s1, h, 1.0);
    w2 = textStyles_->width(s2, h, 1.0);
  } else {
    M_GetTextLen(s1, m_.fields.txtstyId, h, 1.0, w1, measured);
    M_GetTextLen(s2, m_.fields.txtstyId, h, 1.0, w2, measured);
  }
  double underline = underlineFor(s1, w1);
  if (w2 > underline) underline = underlineFor(s2, w2);
  const double a = M_Angle(well, label);
  // Level from the label point, away from the well.
  const double endX = label.x >= well.x ? label.x + underline : label.x - underline;
  M_MakePline(draw, flatLabelPoint(well), flatLabelPoint(label), AcGePoint3d(endX, label.y, 0), colour, marker,
              entities);
  const double centre = (label.x + endX) / 2;
  makeText(draw, AcGePoint3d(centre - w1 / 2, label.y + 0.5 * h, 0), s1, h, 0, 1.0, marker, colour,
           entities);
  if (index > 0 && index < n - 1)
    makeText(draw, AcGePoint3d(centre - w2 / 2, label.y - 1.5 * h, 0), s2, h, 0, 1.0, marker,
             colour, entities);
  // Opposite the label, nearer the well when the label lies below it.
  const double back = a >= M_PI && a < 2 * M_PI ? 1.5 * h : 2.5 * h;
  makeText(draw, labelPolar(well, a + M_PI, back),
           numberText(m_.wells[static_cast<std::size_t>(index)].number), h, 0, 1.0, marker, colour,
           entities);
}

}  // namespace plandb

void AcdbPxaxgSupwt::M_MakeCodeText(AcGiWorldDraw* draw, int index, AcCmColor colour, int marker,
                                    AcDbVoidPtrArray& entities) const {
  const int n = static_cast<int>(m_.wells.size());
  if (!m_.fields.viewcodeflg || n < 2 || index < 0 || index >= n) return;
  const auto position = [&](int i) { return m_.wells[static_cast<std::size_t>(i)].position; };
  const double a = index < n - 1 ? M_Angle(position(index), position(index + 1))
                                 : M_Angle(position(n - 2), position(n - 1));
  const double h = m_.fields.texthgt;
  makeText(draw, labelPolar(position(index), a + kRight, 1.5 * h),
           numberText(m_.wells[static_cast<std::size_t>(index)].number), h, 0, 1.0, marker, colour,
           entities);
}
