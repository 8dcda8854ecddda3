// Grips in plan (wells, then the dimension-text anchors) and in profile (ground, inflow and
// outflow inverts), and stretching the wells in plan.
#include <algorithm>
#include <cmath>

#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/profile/profile_layout.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr double kGravityGripShift =
    0.2 * pipes::kProfileText;  // keeps a well's invert grips apart
// Turns a drag in drawing units into metres of level: with ten units to the metre, 5 units up is
// 0.5.
constexpr double kGripMetresPerUnit = 1 / pipes::kProfileRise;

// Where segment `to` anchors its dimension text: dimDist along the segment from the upstream
// well, dimOffset square to it on the side a text reading left to right has above it.
AcGePoint3d dimensionAnchor(const pipes::Well& from, const pipes::Well& to) {
  const AcGePoint3d& a = from.position;
  const AcGePoint3d along = a + (to.position - a).normal() * to.dimDist;
  double angle = M_Angle(a, to.position);
  // A segment due west (180 degrees) turns to 0, so its offset points north. Exactly 90 degrees
  // stays and 270 becomes 90, so both vertical directions put the offset to the west.
  if (angle > M_PI / 2 && angle <= 3 * M_PI / 2) angle -= M_PI;
  AcGePoint3d anchor;
  M_Polar(along, angle + M_PI / 2, to.dimOffset, anchor);
  return anchor;
}

AcGePoint3d planOnly(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

}  // namespace

// The leading `::` picks the free function; without it the member would call itself for ever.
AcGePoint3d PipeRun::M_GetDistByVector(AcGePoint3d a, AcGePoint3d b, AcGeVector3d v) {
  return ::M_GetDistByVector(a, b, v);
}

// The order of appending is the grip numbering that movePlanGrip and moveProfileGrip decode, so
// all three must change together. Four wells in profile give ground 0 to 3, inflow 4 to 6 (wells 1
// to 3) and outflow 7 to 9 (wells 0 to 2).
Acad::ErrorStatus PipeRun::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                            AcDbIntArray&) const {
  assertReadEnabled();
  const std::vector<Well>& wells = m_.wells;
  if (!inProfile()) {
    for (const Well& w : wells) points.append(w.position);
    for (std::size_t k = 1; k < wells.size(); ++k)
      points.append(dimensionAnchor(wells[k - 1], wells[k]));
    return Acad::eOk;
  }
  AcGePoint3dArray ground, inflow, outflow;
  M_GetSectionPts(ground, inflow, outflow);
  const int m = ground.length();
  // If the section lists do not match the wells one to one, grip numbers could not be traced back
  // to wells, so none are offered.
  if (m != static_cast<int>(wells.size())) return Acad::eOk;
  const AcGePoint3d& o = m_.fields.sectpt;
  const double shift = kind_.wellShafts ? kGravityGripShift : 0.0;
  const auto add = [&](const AcGePoint3d& p, double ds) {
    // Levels are stretched by the profile's rise, distances are not: level 8.2 at distance 30 from
    // an anchor at (100, 50) stands at y 132.
    points.append(AcGePoint3d(o.x + p.x + ds, o.y + pipes::kProfileRise * p.y, 0));
  };
  for (int i = 0; i < m; ++i) add(ground[i], 0);
  for (int i = 1; i < m; ++i) add(inflow[i], -shift);
  for (int i = 0; i + 1 < m; ++i) add(outflow[i], shift);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::subMoveGripPointsAt(const AcDbIntArray& indices,
                                               const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int index : indices) {
    if (inProfile())
      moveProfileGrip(index, kGripMetresPerUnit * offset.y);
    else
      movePlanGrip(index, offset);
  }
  return Acad::eOk;
}

void PipeRun::movePlanGrip(int index, const AcGeVector3d& offset) {
  const int n = static_cast<int>(m_.wells.size());
  // n wells and n - 1 anchors end at index 2n - 2. For an empty run the bound is -2, which refuses
  // any index.
  if (index < 0 || index > 2 * n - 2) return;
  if (index < n) {
    m_.wells[static_cast<std::size_t>(index)].position += offset;
    return;
  }
  // A segment's dimension is stored at its downstream well, so index n belongs to well 1.
  const auto k = static_cast<std::size_t>(index - n + 1);
  const AcGePoint3d a = planOnly(m_.wells[k - 1].position), b = planOnly(m_.wells[k].position);
  Well& w = m_.wells[k];
  // Splits the drag into a part along the segment (x) and one across it (y), the latter on the
  // same reading side as dimensionAnchor. Both ends are flattened first, so the slope plays no
  // part.
  const AcGePoint3d parts = M_GetDistByVector(a, b, offset);
  w.dimDist += parts.x;
  w.dimOffset += parts.y;
  if (kind_.rainGrips) return;
  // Keeps the anchor between the two wells: 10 along a segment of 20, dragged 30 further, gives 40
  // and is cut to 20. Rain runs have returned above and may go beyond.
  w.dimDist = std::max(std::min(w.dimDist, a.distanceTo(b)), 0.0);
}

void PipeRun::moveProfileGrip(int index, double rise) {
  AcGePoint3dArray ground, inflow, outflow;
  M_GetSectionPts(ground, inflow, outflow);
  const int n = static_cast<int>(m_.wells.size()), m = ground.length();
  // Refuses what subGetGripPoints would not number, and also a rain run of a single well.
  if (m != n || (kind_.rainGrips && n < 2) || index < 0) return;
  const auto well = [this](int i) -> Well& { return m_.wells[static_cast<std::size_t>(i)]; };
  if (index < m) {
    well(index).position.z += rise;
    return;
  }
  if (index <= 2 * m - 2)
    well(index - m + 1).inInvert += rise;
  else if (index <= 3 * m - 3)
    well(index - 2 * m + 1).outInvert += rise;
  else
    return;
  // The end wells keep one invert.
  well(0).inInvert = well(0).outInvert;
  // Each end well has just one invert grip, outflow at the first and inflow at the last, and the
  // other value copies it. At least two wells exist here, because shorter runs have already
  // returned.
  well(n - 1).outInvert = well(n - 1).inInvert;
}

Acad::ErrorStatus PipeRun::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (inProfile()) return Acad::eOk;
  for (const Well& w : m_.wells) points.append(w.position);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (inProfile()) return Acad::eOk;
  // Stretch points are the wells alone, so an index is a well number; others are skipped.
  for (int i : indices)
    if (i >= 0 && i < static_cast<int>(m_.wells.size()))
      m_.wells[static_cast<std::size_t>(i)].position += offset;
  return Acad::eOk;
}

}  // namespace plandb
