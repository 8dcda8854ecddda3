// The longitudinal profile: section lines, frame, the seven-row table, the elevation ruler, the
// row labels and the title, drawn or exploded; and the profile's snap points.
#include <cmath>

#include "host/gi/draw.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/profile/profile_layout.h"

namespace plandb {

namespace {

using pipes::kProfileRise;
constexpr Adesk::UInt16 kTableColour = 7;
constexpr double kVerticalTextWidth = 0.8;
constexpr double kTitleHeight = 2.8 * pipes::kProfileText;
constexpr double kSketchDepth = 11.3333;     // centre line of the plan sketch row
constexpr double kWellNumberShift = 0.6828;  // the well number right of its circle

AcGePoint3d profileAt(double s, double y) { return {s, y, 0}; }

AcCmColor tableColour() {
  AcCmColor colour;
  colour.setColorIndex(kTableColour);
  return colour;
}

}  // namespace

using pipes::kSegmentMarkerBase;
using pipes::kWellMarkerBase;

void PipeRun::M_GetSectionPts(AcGePoint3dArray& ground, AcGePoint3dArray& inflow,
                              AcGePoint3dArray& outflow) const {
  pipes::SectionLists lists = pipes::sectionLists(m_.wells);
  ground = std::move(lists.ground);
  inflow = std::move(lists.inflow);
  outflow = std::move(lists.outflow);
}

void PipeRun::M_DrawSectionLine(AcGiWorldDraw* draw, AcGePoint3dArray ground,
                                AcGePoint3dArray inflow, AcGePoint3dArray outflow,
                                AcDbVoidPtrArray& entities) const {
  const int n = static_cast<int>(m_.wells.size());
  if (ground.length() != n || inflow.length() != n || outflow.length() != n) return;
  const pipes::SectionLists lists{ground, inflow, outflow};
  const bool shafts = kind_.wellShafts;
  const double inset = shafts ? pipes::kWellHalfWidth : 0.0;
  for (int i = 0; i < n; ++i) {
    const double s = ground[i].x, top = kProfileRise * ground[i].y;
    const double floor = kProfileRise * pipes::sectionFloor(lists, i);
    if (shafts) {
      const AcGePoint3d a = profileAt(s - inset, top), b = profileAt(s + inset, top);
      const AcGePoint3d c = profileAt(s - inset, floor), d = profileAt(s + inset, floor);
      makeLine(draw, a, b, entities);
      makeLine(draw, a, c, entities);
      makeLine(draw, b, d, entities);
      makePline(draw, c, d, entities);
    } else {
      makeLine(draw, profileAt(s, top), profileAt(s, floor), entities);
    }
    if (i == 0) continue;
    const double crown = kProfileRise * m_.wells[static_cast<std::size_t>(i)].diameter / 1000;
    const double s0 = ground[i - 1].x + inset, s1 = s - inset;
    const double y0 = kProfileRise * outflow[i - 1].y, y1 = kProfileRise * inflow[i].y;
    makePline(draw, profileAt(s0, y0), profileAt(s1, y1), entities);
    makePline(draw, profileAt(s0, y0 + crown), profileAt(s1, y1 + crown), entities);
    makeLine(draw, profileAt(s0, kProfileRise * ground[i - 1].y), profileAt(s1, top), entities);
  }
}

void PipeRun::M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray ground, inflow, outflow;
  M_GetSectionPts(ground, inflow, outflow);
  if (ground.isEmpty() || ground.length() != static_cast<int>(m_.wells.size())) return;
  M_DrawSectionLine(draw, ground, inflow, outflow, entities);
  if (draw && draw->isDragging()) return;
  profileTable(draw, entities);
}

void PipeRun::profileText(AcGiWorldDraw* draw, double s, double y, const CString& text,
                          bool vertical, int marker, AcDbVoidPtrArray& entities) const {
  constexpr double h = pipes::kProfileText;
  const AcGePoint3d& origin = m_.fields.sectpt;
  makeText(draw, AcGePoint3d(origin.x + s, origin.y + y, 0), text, h, vertical ? M_PI / 2 : 0.0,
           vertical ? kVerticalTextWidth : 1.0, vertical ? 0 : marker, tableColour(), entities);
}

void PipeRun::profileTable(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  constexpr double h = pipes::kProfileText;
  const pipes::SectionLists lists = pipes::sectionLists(m_.wells);
  const pipes::ProfileRange r = pipes::profileRange(lists);
  const bool supply = !kind_.wellShafts;
  const double yb = kProfileRise * r.eMin, yt = kProfileRise * r.eMax;
  const auto row = [yb](double depth) { return yb - depth * h; };
  const double left = r.sMin - 17 * h, right = r.sMax + 5 * h, axis = r.sMin - 5 * h;

  // Frame: the elevation axis, the table's edges and its eight row lines.
  makeLine(draw, profileAt(axis, row(34.5)), profileAt(axis, yt + 9 * h), entities);
  makeLine(draw, profileAt(left, row(9)), profileAt(left, row(34.5)), entities);
  makeLine(draw, profileAt(right, row(9)), profileAt(right, row(34.5)), entities);
  for (double depth : pipes::rowLineDepths())
    makeLine(draw, profileAt(left, row(depth)), profileAt(right, row(depth)), entities);

  const AcGePoint3d& origin = m_.fields.sectpt;
  const pipes::WallOf wallOf = [this](double diameter) {
    double outDia = 0, wall = 0;
    M_GetOutDia(diameter, outDia, wall);
    return wall;
  };
  const int n = lists.ground.length();
  for (int i = 0; i < n; ++i) {
    const Well& w = m_.wells[static_cast<std::size_t>(i)];
    const double s = lists.ground[i].x;
    makeLine(draw, profileAt(s, row(12.5)), profileAt(s, row(16)), entities);
    if (supply) makeLine(draw, profileAt(s, row(19.5)), profileAt(s, row(23)), entities);
    M_MakeCircle(draw, AcGePoint3d(origin.x + s, origin.y + row(kSketchDepth), 0), tableColour(),
                 0.5 * h, kWellMarkerBase + i, entities);
    profileText(draw, s, row(19.5), pipes::formatValue(L"%.2f", w.position.z), true, 0, entities);
    if (!supply)
      profileText(draw, s, row(23), pipes::formatValue(L"%.2f", w.position.z), true, 0, entities);
    const pipes::WellColumn column = pipes::wellColumn(m_.wells, i, wallOf);
    profileText(draw, s, row(26.5), pipes::formatValue(L"%.2f", column.first.invert), true, 0,
                entities);
    profileText(draw, s, row(30), pipes::formatValue(L"%.2f", column.first.cover), true, 0,
                entities);
    if (column.hasSecond) {
      profileText(draw, s + 1.5 * h, row(26.5), pipes::formatValue(L"%.2f", column.second.invert),
                  true, 0, entities);
      profileText(draw, s + 1.5 * h, row(30), pipes::formatValue(L"%.2f", column.second.cover),
                  true, 0, entities);
    }
    profileText(draw, s, row(34.5), pipes::chainageText(s + m_.fields.stakenum), true, 0, entities);
    CString number;
    number.Format(L"%d", static_cast<int>(w.number));
    profileText(draw, s + kWellNumberShift * h, row(10.7), number, false, kWellMarkerBase + i,
                entities);
    if (i == 0) continue;

    // The segment from the well before.
    const double s0 = lists.ground[i - 1].x, length = s - s0;
    const double inset = supply ? 0.0 : 0.5 * h;
    makePline(draw, profileAt(s0 + inset, row(kSketchDepth)),
              profileAt(s - inset, row(kSketchDepth)), entities);
    profileText(draw, (s0 + s) / 2, row(10.7), pipes::formatValue(L"d%.0f", w.diameter), false,
                kSegmentMarkerBase + i, entities);
    if (supply) profileText(draw, (s0 + s) / 2, row(22), m_.fields.pipemat, false, 0, entities);
    const double upper = lists.outflow[i - 1].y, lower = lists.inflow[i].y;
    const CString distance = pipes::formatValue(L"%.2f", length);
    const CString slope =
        pipes::formatValue(L"%.2f‰", 1000 * pipes::segmentSlope(upper, lower, length));
    const auto fromRight = [&](const CString& text) { return s - text.GetLength() * h; };
    if (upper > lower) {
      makeLine(draw, profileAt(s0, row(12.5)), profileAt(s, row(16)), entities);
      profileText(draw, s0 + 1.25 * h, row(15.33), distance, false, 0, entities);
      profileText(draw, fromRight(slope), row(14.16), slope, false, 0, entities);
    } else {
      makeLine(draw, profileAt(s0, row(16)), profileAt(s, row(12.5)), entities);
      profileText(draw, fromRight(distance), row(15.33), distance, false, 0, entities);
      profileText(draw, s0 + 1.25 * h, row(14.16), slope, false, 0, entities);
    }
  }

  // The elevation ruler left of the axis.
  const pipes::RulerBounds ruler = pipes::rulerBounds(r);
  for (int e = ruler.lo; e <= ruler.hi; ++e) {
    makeLine(draw, profileAt(axis, kProfileRise * e), profileAt(r.sMin - 11 * h, kProfileRise * e),
             entities);
    profileText(draw, r.sMin - 11 * h, kProfileRise * e + 0.5 * h, pipes::formatValue(L"%.1f", e),
                false, 0, entities);
  }

  for (const pipes::ProfileRow& label : pipes::profileRows(supply))
    profileText(draw, -16 * h, row(label.depth), label.label, false, 0, entities);
  profileText(draw, -7 * h, yt + 11 * h, L"标高(m)", false, 0, entities);
  if (supply) return;
  CString title;
  title.Format(L"%d#-%d#井纵断面图", static_cast<int>(m_.wells.front().number),
               static_cast<int>(m_.wells.back().number));
  makeText(
      draw,
      AcGePoint3d(origin.x + (r.sMin + r.sMax) / 2 - 8 * kTitleHeight, origin.y + yt + 11 * h, 0),
      title, kTitleHeight, 0, 1.0, 0, tableColour(), entities);
}

void PipeRun::M_getInterPoints(AcGePoint3dArray& points) const {
  constexpr double h = pipes::kProfileText;
  const pipes::SectionLists lists = pipes::sectionLists(m_.wells);
  if (lists.ground.isEmpty()) return;
  const AcGePoint3d& origin = m_.fields.sectpt;
  const auto add = [&](double s, double y) {
    points.append(AcGePoint3d(origin.x + s, origin.y + y, 0));
  };
  for (int i = 0; i < lists.ground.length(); ++i) {
    add(lists.ground[i].x, kProfileRise * lists.ground[i].y);
    add(lists.inflow[i].x, kProfileRise * lists.inflow[i].y);
    add(lists.outflow[i].x, kProfileRise * lists.outflow[i].y);
  }
  const pipes::ProfileRange r = pipes::profileRange(lists);
  const pipes::RulerBounds ruler = pipes::rulerBounds(r);
  for (int e = ruler.lo; e <= ruler.hi; ++e) add(r.sMin - 5 * h, kProfileRise * e);
}

}  // namespace plandb
