/*
 * Turns the wells of a run into the positions, values and texts of its longitudinal profile,
 * without drawing anything. The wells become three parallel point lists, the lists give the
 * chainage and elevation ranges, and the ranges give the ruler, the table frame and the covering
 * box. The table's values are read from the wells directly, with the wall thickness looked up
 * through the caller's function.
 */
#include "plandb/entities/pipes/profile/profile_layout.h"

#include <algorithm>
#include <cmath>

#include "plandb/helpers/points.h"

namespace plandb::pipes {

namespace {

constexpr double kSecondInvertTolerance = 0.001;
constexpr double kRulerMargin = 2.0;  // metres beyond the elevation range

// clang-format off
constexpr ProfileRow kGravityRows[] = {
    {L"平面示意图",      11.5},
    {L"坡度/距离(m)",    15},
    {L"设计地面标高(m)", 18.5},
    {L"井盖标高(m)",     22},
    {L"管底标高(m)",     25.5},
    {L"覆土厚度(m)",     29},
    {L"里程桩号(m)",     32.5},
};
constexpr ProfileRow kSupplyRows[] = {
    {L"平面示意图",      11.5},
    {L"坡度/距离(m)",    15},
    {L"设计地面标高(m)", 18.5},
    {L"管材",            22},
    {L"管底标高(m)",     25.5},
    {L"覆土厚度(m)",     29},
    {L"里程桩号(m)",     32.5},
};
// clang-format on
constexpr double kRowLines[] = {9, 12.5, 16, 19.5, 23, 26.5, 30, 34.5};

double diameterAt(const std::vector<Well>& wells, int i) {
  return i >= 0 && i < static_cast<int>(wells.size()) ? wells[static_cast<std::size_t>(i)].diameter
                                                      : 0.0;
}

// Elevations are in metres, diameter and wall in millimetres, hence the divisions: ground 10,
// invert 7.4, a 400 pipe and a 40 wall leave 10 - 7.4 - 0.4 - 0.04 = 2.16.
InvertCover invertCover(double ground, double invert, double diameter, const WallOf& wallOf) {
  return {invert, ground - invert - diameter / 1000 - wallOf(diameter) / 1000};
}

}  // namespace

SectionLists sectionLists(const std::vector<Well>& wells) {
  SectionLists lists;
  double s = 0;
  for (std::size_t i = 0; i < wells.size(); ++i) {
    const Well& w = wells[i];
    if (i > 0) s += M_PlanDistance(wells[i - 1].position, w.position);
    lists.ground.append(AcGePoint3d(s, w.position.z, 0));
    lists.inflow.append(AcGePoint3d(s, w.inInvert, 0));
    lists.outflow.append(AcGePoint3d(s, w.outInvert, 0));
  }
  return lists;
}

// Needs three lists of equal length, as sectionLists builds them; empty ones give an all-zero
// range.
ProfileRange profileRange(const SectionLists& lists) {
  ProfileRange r;
  const int n = lists.ground.length();
  if (n == 0) return r;
  // Starting from the first ground point keeps the default zeros from counting as elevations.
  r.sMin = r.sMax = lists.ground[0].x;
  r.eMin = r.eMax = lists.ground[0].y;
  const auto take = [&r](const AcGePoint3d& p) {
    r.sMin = std::min(r.sMin, p.x);
    r.sMax = std::max(r.sMax, p.x);
    r.eMin = std::min(r.eMin, p.y);
    r.eMax = std::max(r.eMax, p.y);
  };
  for (int i = 0; i < n; ++i) {
    take(lists.ground[i]);
    if (i == 0) continue;  // the first well's inverts stay out of the range
    take(lists.inflow[i]);
    take(lists.outflow[i]);
  }
  return r;
}

RulerBounds rulerBounds(const ProfileRange& range) {
  // A range of -0.5 to 1.2 gives -2.5 and 3.2, cut to -2 and 3.
  return {static_cast<int>(range.eMin - kRulerMargin), static_cast<int>(range.eMax + kRulerMargin)};
}

TableFrame tableFrame(const ProfileRange& r) {
  constexpr double h = kProfileText;
  return {kProfileRise * r.eMin, kProfileRise * r.eMax, r.sMin - 17 * h, r.sMax + 5 * h,
          r.sMin - 5 * h};
}

ProfileBox profileBox(const ProfileRange& r) {
  constexpr double h = kProfileText;
  constexpr double titleHalf = 8 * 2.8 * h;  // the title is set this far left of the middle
  const double middle = (r.sMin + r.sMax) / 2;
  // On a short run the title juts out past the table: with chainages 0 to 20 it starts at 10 -
  // 78.4 = -68.4, left of the table's -59.5.
  return {{std::min(r.sMin - 17 * h, middle - titleHalf), kProfileRise * r.eMin - 34.5 * h, 0},
          {std::max(r.sMax + 5 * h, middle + titleHalf),
           kProfileRise * r.eMax + kTitleRise * h + kTitleHeight, 0}};
}

double sectionFloor(const SectionLists& lists, int i) {
  const int last = lists.ground.length() - 1;
  const double out = i == last ? lists.inflow[i].y : lists.outflow[i].y;
  const double in = i == 0 ? lists.outflow[i].y : lists.inflow[i].y;
  return std::min(in, out);
}

std::span<const ProfileRow> profileRows(bool supply) {
  return supply ? std::span<const ProfileRow>(kSupplyRows)
                : std::span<const ProfileRow>(kGravityRows);
}

std::span<const double> rowLineDepths() { return kRowLines; }

WellColumn wellColumn(const std::vector<Well>& wells, int i, const WallOf& wallOf) {
  WellColumn column;
  const int n = static_cast<int>(wells.size());
  if (i < 0 || i >= n) return column;
  const Well& w = wells[static_cast<std::size_t>(i)];
  const double ground = w.position.z;
  // A well's diameter belongs to the pipe arriving at it, so the pipe leaving takes the next
  // well's. The first well has only that one.
  if (i == 0) {
    column.first = invertCover(ground, w.outInvert, diameterAt(wells, 1), wallOf);
    return column;
  }
  column.first = invertCover(ground, w.inInvert, w.diameter, wallOf);
  if (i == n - 1 || std::fabs(w.inInvert - w.outInvert) <= kSecondInvertTolerance) return column;
  column.second = invertCover(ground, w.outInvert, diameterAt(wells, i + 1), wallOf);
  column.hasSecond = true;
  return column;
}

CString chainageText(double chainage) {
  const int km = static_cast<int>(chainage / 1000);
  CString text;
  // The metres are rounded only here, after the split, so 999.996 reads 0+1000.00.
  text.Format(L"%.0f+%.2f", static_cast<double>(km), chainage - 1000.0 * km);
  return text;
}

double segmentSlope(double upperInvert, double lowerInvert, double length) {
  // The length check avoids dividing by zero for wells at one place; the slope carries no sign.
  return std::fabs(length) > 0.001 ? std::fabs(upperInvert - lowerInvert) / std::fabs(length) : 0.0;
}

CString formatValue(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace plandb::pipes
