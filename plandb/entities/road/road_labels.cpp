// The road's labels: the name along the road and the slope label (length and grade, one or two
// lines, with an arrow), the text and arrow primitives they share, the text measure, and the
// places of the two labels along the centre line.
#include <cmath>
#include <memory>

#include "host/base/format.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/textstyle.h"
#include "host/gi/traits.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"

namespace {

// Draws the road's name and slope label, and works out where they go when they have no place yet.
// Both labels take their rotation from the nearest point on the centre line and end in M_DrawText,
// the slope label also in M_DrawArrow. These two primitives serve two purposes: with a draw
// context they send graphics to the host, and with a null one they append new entities to the
// array. M_Callheight ties the heights and the first placing of the labels together.
constexpr std::intptr_t kTextMarker = 100;
constexpr std::intptr_t kArrowMarker = 0;
constexpr std::uint16_t kWhite = 7;
constexpr double kUnset = 1e-4;
// Arrow proportions against its size: tail and tip from the point, head start and head width.
constexpr double kArrowReach = 3.2088;
constexpr double kHeadStart = 1.6374;
constexpr double kHeadWidth = 0.2571;

AcCmColor white() {
  AcCmColor c;
  c.setColorIndex(kWhite);
  return c;
}

// The slope-label texts of each style: the first text with length and grade, the second if any.
struct SlopeStyle {
  const wchar_t* first;
  const wchar_t* second;  // null for one-line styles; takes the grade alone
  bool firstHasGrade;
};
// podusty is the index into this table. firstHasGrade must agree with the number of conversions in
// the first pattern, because it decides whether the grade is passed to formatWide.
constexpr SlopeStyle kSlopeStyles[] = {{L"%.2f %.2f%%", nullptr, true},
                                       {L"%.2f", L"%.2f%%", false},
                                       {L"L=%.2f i=%.2f%%", nullptr, true},
                                       {L"L=%.2f", L"i=%.2f%%", false}};

AcGePoint3d moved(const AcGePoint3d& p, double angle, double distance) {
  AcGePoint3d out;
  M_Polar(p, angle, distance, out);
  return out;
}

// A direction turned so that text along it never reads upside down.
double readable(double angle) {
  // Expects an angle from 0 to 2 pi. Directions above 108 and up to 288 degrees are turned by half
  // a circle: 200 becomes 20, while 100 stays. The result can be negative, as 109 becomes -71.
  return angle > 0.6 * M_PI && angle <= 1.6 * M_PI ? angle - M_PI : angle;
}

}  // namespace

int AcdbPxaxgRoad::M_GetNearstPt(AcGePoint3d point, AcGePoint3d& nearest) const {
  const std::unique_ptr<AcDbPolyline> pline = M_GetPline(data().cenpts, data().cenbugs);
  if (!pline) return 0;
  // With false the line is not extended, so a point beyond an end gets that end as its nearest.
  return pline->getClosestPointTo(point, nearest, false) == Acad::eOk ? 1 : 0;
}

namespace {

// The label's rotation: along the road, from the label point towards the centre line turned a
// quarter back; false without a centre line.
bool labelDirection(const AcdbPxaxgRoad& road, const AcGePoint3d& at, double& t) {
  AcGePoint3d nearest;
  if (!road.M_GetNearstPt(at, nearest)) return false;
  // The way from the label to its nearest point crosses the road at a right angle, so a quarter
  // back runs along it. For a label above an eastward road that is 270 - 90 = 180, which readable
  // turns to 0. Below the road it is 90 - 90 = 0, so both sides read alike.
  t = M_Angle(at, nearest) - M_PI / 2;
  // readable compares against positive limits. Without the wrap, -90 would pass unchanged and the
  // text would run downwards; as 270 it becomes 90.
  if (t < 0) t += 2 * M_PI;
  t = readable(t);
  return true;
}

}  // namespace

void AcdbPxaxgRoad::M_DrawRoadName(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  const plandb::road::RoadData& d = data();
  // A text height of zero or less switches the label off.
  if (d.texthgt <= 0) return;
  const AcGePoint3d at(d.textpt.x, d.textpt.y, 0);
  double t = 0;
  if (!labelDirection(*this, at, t)) return;
  M_DrawText(draw, at, d.name, d.texthgt, t, white(), ents);
}

void AcdbPxaxgRoad::M_DrawRoadPodu(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  const plandb::road::RoadData& d = data();
  // A style number past the table draws no label, which also guards the index below.
  if (d.texthgt <= 0 || d.podusty >= std::size(kSlopeStyles)) return;
  const AcGePoint3d at(d.podupt.x, d.podupt.y, 0);
  double t = 0;
  if (!labelDirection(*this, at, t)) return;
  double length = 0;
  M_GetRoadLength(length);
  double grade = 0;
  if (d.cenpts.length() >= 2 && length > 0)
    grade = std::fabs(d.cenpts[0].z - d.cenpts.last().z) * 100 / length;
  const SlopeStyle& style = kSlopeStyles[d.podusty];
  // The formatted strings are temporaries that last until the end of this statement, so the
  // CString has to copy the text here rather than keep the pointer.
  const CString first = style.firstHasGrade ? formatWide(style.first, length, grade).c_str()
                                            : formatWide(style.first, length).c_str();
  const double h = d.texthgt;
  double w1 = 0;
  M_GetTextLen(first, h, w1);
  // The label point is the start of the first text, and everything else hangs from the middle of
  // that text. At height 3 the arrow lies 1.5 below the baseline and the second text 6 below it.
  const AcGePoint3d middle = moved(at, t, w1 / 2);
  const AcGePoint3d arrowAt = moved(middle, t - M_PI / 2, h / 2);
  M_DrawText(draw, at, first, h, t, white(), ents);
  if (style.second) {
    const CString second = formatWide(style.second, grade).c_str();
    double w2 = 0;
    M_GetTextLen(second, h, w2);
    const AcGePoint3d below = moved(middle, t - M_PI / 2, 2 * h);
    // Going back by half its own width centres the second text under the first.
    M_DrawText(draw, moved(below, t + M_PI, w2 / 2), second, h, t, white(), ents);
  }
  M_DrawArrow(draw, arrowAt, t, h, white(), ents);
}

void AcdbPxaxgRoad::M_DrawText(AcGiWorldDraw* draw, AcGePoint3d position, CString text,
                               double height, double rotation, AcCmColor colour,
                               AcDbVoidPtrArray& ents) const {
  // Without a draw context the text becomes an entity for the array. release() gives up ownership,
  // so whoever holds the array has to take over or delete its entries.
  if (!draw) {
    auto made = std::make_unique<AcDbText>(position, text.GetString(), AcDbObjectId::kNull, height,
                                           rotation);
    made->setWidthFactor(1.0);
    made->setColor(colour);
    made->setLayer(layerId());
    ents.append(made.release());
    return;
  }
  const AcGiTextStyle style = plandb::styleOfRecord(database(), data().textstyle, L"", height, 1.0);
  draw->subEntityTraits().setTrueColor(colour);
  draw->subEntityTraits().setSelectionMarker(kTextMarker);
  const AcGeVector3d direction(height * std::cos(rotation), height * std::sin(rotation), 0);
  // The low bit of the result chooses the call: the one that uses the whole style, or the plain
  // one with height, width factor 1 and no slant. The -1 lets the text run to its terminating
  // null.
  if (style.loadStyleRec(database()) & 1)
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, text.GetString(), -1, false,
                          style);
  else
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, height, 1.0, 0.0,
                          text.GetString());
}

void AcdbPxaxgRoad::M_DrawArrow(AcGiWorldDraw* draw, AcGePoint3d position, double angle,
                                double size, AcCmColor colour, AcDbVoidPtrArray& ents) const {
  auto arrow = std::make_unique<AcDbPolyline>();
  // The arrow is centred on the position. At size 2.5 the tail and tip lie 8.022 away on either
  // side, and the head starts at 4.0935.
  const AcGePoint3d tail = moved(position, angle + M_PI, kArrowReach * size);
  const AcGePoint3d head = moved(position, angle, kHeadStart * size);
  const AcGePoint3d tip = moved(position, angle, kArrowReach * size);
  arrow->addVertexAt(0, AcGePoint2d(tail.x, tail.y), 0, 0, 0);
  // The width belongs to the segment after this vertex. It shrinks from kHeadWidth times the size
  // to zero at the tip, which makes the head, while the shaft before it has no width.
  arrow->addVertexAt(1, AcGePoint2d(head.x, head.y), 0, kHeadWidth * size, 0);
  arrow->addVertexAt(2, AcGePoint2d(tip.x, tip.y), 0, 0, 0);
  arrow->setLinetype(linetypeId());
  arrow->setLinetypeScale(linetypeScale());
  arrow->setThickness(0);
  if (!draw) {
    arrow->setColor(colour);
    arrow->setLayer(layerId());
    ents.append(arrow.release());
    return;
  }
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setLineType(linetypeId());
  traits.setLineTypeScale(linetypeScale());
  traits.setTrueColor(colour);
  traits.setSelectionMarker(kArrowMarker);
  draw->geometry().pline(*arrow);
}

void AcdbPxaxgRoad::M_GetTextLen(CString text, double height, double& width) const {
  // The same style record, height and width factor as in M_DrawText, so that the measured width
  // fits the drawn text.
  const AcGiTextStyle style = plandb::styleOfRecord(database(), data().textstyle, L"", height, 1.0);
  width = style.extents(text.GetString(), true).x;
}

void AcdbPxaxgRoad::M_CalNamePoint() {
  const plandb::road::RoadData& d = data();
  if (!plandb::road::isUsable(d.cenpts, d.cenbugs)) return;
  // A name point at the origin counts as not placed yet. This test covers both labels: once the
  // name has a place, the slope label is left alone too.
  if (d.textpt.distanceTo(AcGePoint3d::kOrigin) > kUnset) return;
  const std::unique_ptr<AcDbPolyline> pline = M_GetPline(d.cenpts, d.cenbugs);
  double endParam = 0, total = 0;
  // The distance at the end parameter is the full length along the line, curved segments included.
  if (!pline || pline->getEndParam(endParam) != Acad::eOk ||
      pline->getDistAtParam(endParam, total) != Acad::eOk)
    return;
  // The point at the share of the length, moved off the line by half the text height.
  auto place = [&](double share, AcGePoint3d& out) {
    AcGePoint3d p;
    double param = 0;
    AcGeVector3d deriv;
    if (pline->getPointAtDist(share * total, p) != Acad::eOk ||
        pline->getParamAtPoint(p, param) != Acad::eOk ||
        pline->getFirstDeriv(param, deriv) != Acad::eOk)
      return;
    // The offset goes to the upper side of the readable text, not to a fixed side of the road. If
    // a step above fails, the label point keeps its old value.
    const double a = readable(M_Angle(p, p + deriv));
    out = moved(AcGePoint3d(p.x, p.y, 0), a + M_PI / 2, d.texthgt / 2);
    out.z = 0;
  };
  assertWriteEnabled();
  place(0.6, fields().textpt);
  place(0.3, fields().podupt);
}

void AcdbPxaxgRoad::M_Callheight() {
  assertWriteEnabled();
  plandb::road::RoadData& d = fields();
  for (AcGePoint3dArray* line : {&d.lhxpts, &d.lbxpts, &d.rbxpts, &d.rhxpts})
    M_SetPlineZvalu(*line);
  // The arcs read the end heights of the side lines, so this must follow the loop above. The
  // centre line needs its own heights before either.
  M_SetArcZvalu();
  M_CalNamePoint();
}
