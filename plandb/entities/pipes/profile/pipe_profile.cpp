// The longitudinal profile: section lines, frame, the seven-row table, the elevation ruler, the
// row labels and the title, drawn or exploded; and the profile's snap points.
#include <cmath>

#include "host/gi/draw.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/profile/profile_layout.h"

namespace plandb {

namespace {

using pipes::kProfileRise;
using pipes::kTitleHeight;
constexpr Adesk::UInt16 kTableColour = 7;
constexpr double kVerticalTextWidth = 0.8;
constexpr double kSketchDepth = 11.3333;     // centre line of the plan sketch row
constexpr double kWellNumberShift = 0.6828;  // the well number right of its circle

// The point is relative to the profile, without the origin m_.fields.sectpt; texts, circles and
// snap points in this code add that origin themselves.
AcGePoint3d profileAt(double s, double y) { return {s, y, 0}; }

AcCmColor tableColour() {
  AcCmColor colour;
  colour.setColorIndex(kTableColour);
  return colour;
}

}  // namespace

using pipes::kSegmentMarkerBase;
using pipes::kWellMarkerBase;

// The three lists run parallel, with the distance along the run in x and the elevation in y, not
// yet multiplied by kProfileRise.
void PipeRun::M_GetSectionPts(AcGePoint3dArray& ground, AcGePoint3dArray& inflow,
                              AcGePoint3dArray& outflow) const {
  pipes::SectionLists lists = pipes::sectionLists(m_.wells);
  ground = std::move(lists.ground);
  inflow = std::move(lists.inflow);
  outflow = std::move(lists.outflow);
}

// Draws wells and pipes from lists that are matched to m_.wells by index, so a list of any other
// length draws nothing. Only elevations are multiplied by kProfileRise. With wellShafts a well is
// a box, otherwise a single vertical line.
void PipeRun::M_DrawSectionLine(AcGiWorldDraw* draw, AcGePoint3dArray ground,
                                AcGePoint3dArray inflow, AcGePoint3dArray outflow,
                                AcDbVoidPtrArray& entities) const {
  const int n = static_cast<int>(m_.wells.size());
  if (ground.length() != n || inflow.length() != n || outflow.length() != n) return;
  const pipes::SectionLists lists{ground, inflow, outflow};
  const bool shafts = kind_.wellShafts;
  // Pipes end at the wall of the shaft, so both ends of a segment are drawn in by half the well
  // width; without shafts they reach the well's line.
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
    // Segment i joins well i - 1 to well i, so the first well has none.
    if (i == 0) continue;
    // The diameter is held in millimetres: 300 becomes 0.3 m and is then enlarged like an
    // elevation. It comes from the well at the far end of the segment.
    const double crown = kProfileRise * m_.wells[static_cast<std::size_t>(i)].diameter / 1000;
    const double s0 = ground[i - 1].x + inset, s1 = s - inset;
    // The pipe leaves the previous well at its outflow level and reaches this one at its inflow
    // level; keeping two lists lets the levels differ within one well.
    const double y0 = kProfileRise * outflow[i - 1].y, y1 = kProfileRise * inflow[i].y;
    makePline(draw, profileAt(s0, y0), profileAt(s1, y1), entities);
    makePline(draw, profileAt(s0, y0 + crown), profileAt(s1, y1 + crown), entities);
    makeLine(draw, profileAt(s0, kProfileRise * ground[i - 1].y), profileAt(s1, top), entities);
  }
}

// Later steps count on this check: the title reads the first and last well, so the table must not
// be reached with an empty run. During a drag the table is left out.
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

// Draws the lines of the table, then fills it well by well. f.row turns a depth in the table into
// a height in the drawing. The same depths recur in profileWellColumn and profileSegment, so a row
// can only be moved in all of them together.
void PipeRun::profileTable(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  const pipes::SectionLists lists = pipes::sectionLists(m_.wells);
  const pipes::ProfileRange range = pipes::profileRange(lists);
  const pipes::TableFrame f = pipes::tableFrame(range);
  const auto at = [&f](double s, double depth) { return profileAt(s, f.row(depth)); };
  makeLine(draw, at(f.axis, 34.5), profileAt(f.axis, f.yt + 9 * pipes::kProfileText), entities);
  makeLine(draw, at(f.left, 9), at(f.left, 34.5), entities);
  makeLine(draw, at(f.right, 9), at(f.right, 34.5), entities);
  for (double depth : pipes::rowLineDepths())
    makeLine(draw, at(f.left, depth), at(f.right, depth), entities);
  // A segment needs the well before it, so segments start at the second well.
  for (int i = 0; i < lists.ground.length(); ++i) {
    profileWellColumn(draw, lists, f, i, entities);
    if (i > 0) profileSegment(draw, lists, f, i, entities);
  }
  profileRulerAndLabels(draw, range, f, entities);
}

// Fills the cells that belong to well i. Vertical text reads upwards from its point, so the depth
// given with each value is the lower line of its row.
void PipeRun::profileWellColumn(AcGiWorldDraw* draw, const pipes::SectionLists& lists,
                                const pipes::TableFrame& f, int i,
                                AcDbVoidPtrArray& entities) const {
  constexpr double h = pipes::kProfileText;
  const bool supply = !kind_.wellShafts;
  const Well& w = m_.wells[static_cast<std::size_t>(i)];
  const double s = lists.ground[i].x;
  const auto vertical = [&](double ds, double depth, const CString& text) {
    profileText(draw, s + ds, f.row(depth), text, true, 0, entities);
  };
  // This tick separates neighbouring segments in the distance and slope row. Supply runs need a
  // second one, because profileSegment writes the pipe material for each segment there.
  makeLine(draw, profileAt(s, f.row(12.5)), profileAt(s, f.row(16)), entities);
  if (supply) makeLine(draw, profileAt(s, f.row(19.5)), profileAt(s, f.row(23)), entities);
  const AcGePoint3d& origin = m_.fields.sectpt;
  // The circle and the well number further down carry the same marker, so picking either one
  // points to the same well.
  M_MakeCircle(draw, AcGePoint3d(origin.x + s, origin.y + f.row(kSketchDepth), 0), tableColour(),
               0.5 * h, kWellMarkerBase + i, entities);
  vertical(0, 19.5, pipes::formatValue(L"%.2f", w.position.z));
  if (!supply) vertical(0, 23, pipes::formatValue(L"%.2f", w.position.z));
  // wellColumn gets the wall thickness through this callback. M_GetOutDia delivers the outer
  // diameter as well, which is not needed here.
  const pipes::WellColumn column = pipes::wellColumn(m_.wells, i, [this](double diameter) {
    double outDia = 0, wall = 0;
    M_GetOutDia(diameter, outDia, wall);
    return wall;
  });
  vertical(0, 26.5, pipes::formatValue(L"%.2f", column.first.invert));
  vertical(0, 30, pipes::formatValue(L"%.2f", column.first.cover));
  // The second pair of values stands 1.5 text heights to the right, which leaves half a text
  // height between the turned texts.
  if (column.hasSecond) {
    vertical(1.5 * h, 26.5, pipes::formatValue(L"%.2f", column.second.invert));
    vertical(1.5 * h, 30, pipes::formatValue(L"%.2f", column.second.cover));
  }
  // The distance counts from the run's own stakenum: 50 along a run with stakenum 1000 is passed
  // on as 1050.
  vertical(0, 34.5, pipes::chainageText(s + m_.fields.stakenum));
  CString number;
  number.Format(L"%d", static_cast<int>(w.number));
  profileText(draw, s + kWellNumberShift * h, f.row(10.7), number, false, kWellMarkerBase + i,
              entities);
}

// Fills the cells between wells i - 1 and i, so i must be at least 1.
void PipeRun::profileSegment(AcGiWorldDraw* draw, const pipes::SectionLists& lists,
                             const pipes::TableFrame& f, int i, AcDbVoidPtrArray& entities) const {
  constexpr double h = pipes::kProfileText;
  const bool supply = !kind_.wellShafts;
  const double s0 = lists.ground[i - 1].x, s = lists.ground[i].x, length = s - s0;
  // With shafts the sketch line stops 0.5 * h short of each well, the same size that is given to
  // the well circles; in supply runs it goes through to the centre.
  const double inset = supply ? 0.0 : 0.5 * h;
  const auto text = [&](double at, double depth, const CString& value, int marker = 0) {
    profileText(draw, at, f.row(depth), value, false, marker, entities);
  };
  makePline(draw, profileAt(s0 + inset, f.row(kSketchDepth)),
            profileAt(s - inset, f.row(kSketchDepth)), entities);
  text((s0 + s) / 2, 10.7,
       pipes::formatValue(L"d%.0f", m_.wells[static_cast<std::size_t>(i)].diameter),
       kSegmentMarkerBase + i);
  if (supply) text((s0 + s) / 2, 22, m_.fields.pipemat);

  // Row 2: the diagonal falls with the pipe; the distance and the slope sit in its corners.
  const double upper = lists.outflow[i - 1].y, lower = lists.inflow[i].y;
  // Distance and slope are formatted before they are placed, since right alignment depends on the
  // number of characters. The slope is printed per thousand: a ratio of 0.005 reads 5.00‰.
  const CString distance = pipes::formatValue(L"%.2f", length);
  const CString slope =
      pipes::formatValue(L"%.2f‰", 1000 * pipes::segmentSlope(upper, lower, length));
  // Counts each character as one text height wide, so a value of five characters starts 5 * h to
  // the left of the well.
  const auto fromRight = [&](const CString& value) { return s - value.GetLength() * h; };
  // A pipe from 10.2 down to 10.0 has its diagonal from upper left to lower right, which frees the
  // lower left for the distance and the upper right for the slope. A level or rising pipe takes
  // the other branch, where the diagonal and both corners are mirrored.
  if (upper > lower) {
    makeLine(draw, profileAt(s0, f.row(12.5)), profileAt(s, f.row(16)), entities);
    text(s0 + 1.25 * h, 15.33, distance);
    text(fromRight(slope), 14.16, slope);
  } else {
    makeLine(draw, profileAt(s0, f.row(16)), profileAt(s, f.row(12.5)), entities);
    text(fromRight(distance), 15.33, distance);
    text(s0 + 1.25 * h, 14.16, slope);
  }
}

// Draws the elevation marks, row labels and title. The marks use the same kProfileRise as the
// section lines, so levels can be read across from one to the other.
void PipeRun::profileRulerAndLabels(AcGiWorldDraw* draw, const pipes::ProfileRange& r,
                                    const pipes::TableFrame& f, AcDbVoidPtrArray& entities) const {
  constexpr double h = pipes::kProfileText;
  const bool supply = !kind_.wellShafts;
  const pipes::RulerBounds ruler = pipes::rulerBounds(r);
  // Both bounds are included, with one mark for each whole metre.
  for (int e = ruler.lo; e <= ruler.hi; ++e) {
    const double y = kProfileRise * e;
    makeLine(draw, profileAt(f.axis, y), profileAt(r.sMin - 11 * h, y), entities);
    profileText(draw, r.sMin - 11 * h, y + 0.5 * h, pipes::formatValue(L"%.1f", e), false, 0,
                entities);
  }
  // The choice of labels follows the same supply flag as the cells, so that each label fits what
  // its row contains.
  for (const pipes::ProfileRow& label : pipes::profileRows(supply))
    profileText(draw, -16 * h, f.row(label.depth), label.label, false, 0, entities);
  profileText(draw, -7 * h, f.yt + pipes::kRulerLabelRise * h, L"标高(m)", false, 0, entities);
  // Supply runs get no title, so anything added for both kinds of run has to come before this
  // return.
  if (supply) return;
  CString title;
  title.Format(L"%d#-%d#井纵断面图", static_cast<int>(m_.wells.front().number),
               static_cast<int>(m_.wells.back().number));
  const AcGePoint3d& origin = m_.fields.sectpt;
  // The title starts a fixed 8 * kTitleHeight left of the middle, whatever the number of digits in
  // the well numbers.
  makeText(
      draw,
      AcGePoint3d(origin.x + (r.sMin + r.sMax) / 2 - 8 * kTitleHeight,
                  origin.y + f.yt + pipes::kTitleRise * h, 0),
      title, kTitleHeight, 0, 1.0, 0, tableColour(), entities);
}

// Offers three points for each well, at the ground, inflow and outflow levels, and then one for
// each whole metre of the ruler. Points are appended to those already in the array, and a run
// without wells adds none.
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
  // Range and bounds come from the same functions as the drawn ruler, so the snap heights agree
  // with its marks.
  const pipes::ProfileRange r = pipes::profileRange(lists);
  const pipes::RulerBounds ruler = pipes::rulerBounds(r);
  for (int e = ruler.lo; e <= ruler.hi; ++e) add(r.sMin - 5 * h, kProfileRise * e);
}

}  // namespace plandb
