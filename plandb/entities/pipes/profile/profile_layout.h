// Where the longitudinal profile puts things: the point lists, the ranges, the table rows, the
// invert and cover values of a well and the texts of the table. Positions are relative to the
// profile origin: chainage s along, ten times the elevation up.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

inline constexpr double kProfileText = 3.5;   // the profile's text height and layout unit h
inline constexpr double kProfileRise = 10.0;  // drawing units per metre of elevation
inline constexpr double kWellHalfWidth = 0.2 * kProfileText;
// Above the top of the section, in h: the ruler's label, and the title's baseline a text and a
// half higher, so that the title, set left of the middle, never stands on the label.
inline constexpr double kRulerLabelRise = 11;
inline constexpr double kTitleRise = kRulerLabelRise + 1.5;
inline constexpr double kTitleHeight = 2.8 * kProfileText;

// Per well (chainage, value, 0): the ground elevation, the inflow and the outflow invert.
struct SectionLists {
  AcGePoint3dArray ground, inflow, outflow;
};
SectionLists sectionLists(const std::vector<Well>& wells);

// The chainage range and the elevation range: every ground elevation and the inverts of every
// well but the first.
struct ProfileRange {
  double sMin = 0, sMax = 0, eMin = 0, eMax = 0;
};
ProfileRange profileRange(const SectionLists& lists);

// The ruler's whole metres, eMin - 2 to eMax + 2, each truncated toward zero.
struct RulerBounds {
  int lo = 0, hi = 0;
};
RulerBounds rulerBounds(const ProfileRange& range);

// The table's lines: the base line yb and top yt of the section, the table's edges and the
// elevation axis; row(depth) is the height of a depth below the base line, in h.
struct TableFrame {
  double yb = 0, yt = 0, left = 0, right = 0, axis = 0;
  double row(double depth) const { return yb - depth * kProfileText; }
};
TableFrame tableFrame(const ProfileRange& range);

// The box the profile covers, relative to the origin: the table, the ruler and the title.
struct ProfileBox {
  AcGePoint3d lo, hi;
};
ProfileBox profileBox(const ProfileRange& range);

// The floor of well i of n in the section: the lower invert, the end wells' missing one taken
// from the other.
double sectionFloor(const SectionLists& lists, int i);

// One table row: its label and the label's depth below the base line, in h.
struct ProfileRow {
  const wchar_t* label;
  double depth;
};
// The seven rows; the supply run writes its pipe material in row 4.
std::span<const ProfileRow> profileRows(bool supply);
// The depths of the eight row lines below the base line, in h.
std::span<const double> rowLineDepths();

// The invert and the cover depth a well shows, with the second pair of a middle well whose
// inverts differ by more than 0.001. A diameter of a well past the last counts 0.
struct InvertCover {
  double invert = 0, cover = 0;
};
struct WellColumn {
  InvertCover first;
  InvertCover second;
  bool hasSecond = false;
};
using WallOf = std::function<double(double diameter)>;  // wall thickness (mm) of a diameter
WellColumn wellColumn(const std::vector<Well>& wells, int i, const WallOf& wallOf);

// "%.0f+%.2f": whole kilometres (truncated toward zero) and the metres left.
CString chainageText(double chainage);
// The slope of a segment (fraction): the fall over the length, 0 for a length of 0.001 or less.
double segmentSlope(double upperInvert, double lowerInvert, double length);
// One value in its format ("%.2f", "%.1f", "d%.0f", ...).
CString formatValue(const wchar_t* format, double value);

}  // namespace plandb::pipes
