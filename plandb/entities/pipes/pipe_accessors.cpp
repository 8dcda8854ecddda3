// The accessors with a rule of their own: the text height's floor, the wells from points and
// their defaults, elevations, inverts and diameters, the diameter list and one well value by its
// field code, and the profile origin.
#include <algorithm>

#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

// A new well's inverts lie the cover and this drop below its ground.
constexpr double kCover = 0.7;
// Closer than this to the well before, a rainwater well is moved by it in x.
constexpr double kCloseWells = 0.1;

}  // namespace

// The floor comes from the kind: 0.0001 for rainwater runs, so 0 is stored there as 0.0001, and
// minus infinity for the others, so their value passes unchanged.
Acad::ErrorStatus PipeRun::setTexthgt(double v) {
  assertWriteEnabled();
  m_.fields.texthgt = std::max(v, kind_.minTextHeight);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::getWellPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // Emptying first makes the result replace whatever the caller's array held instead of extending
  // it.
  points.setLogicalLength(0);
  for (const Well& w : m_.wells) points.append(w.position);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::setWellPoints(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  // The prototype counts only when the number of points differs from the number of wells;
  // otherwise placeWells keeps each well's own diameter.
  Well prototype;
  prototype.diameter = kind_.diameter;
  placeWells(points, prototype);
  return Acad::eOk;
}

void PipeRun::placeWells(const AcGePoint3dArray& points, const Well& prototype) {
  const auto n = static_cast<std::size_t>(points.length());
  // Half the 3D length of the segment arriving at well i, taken from the given points and so
  // before calSectpt can move a well. Points (0, 0, 0) and (30, 40, 0) give 25 for the second
  // well; the first has no arriving segment and gets 0.
  auto halfStep = [&](std::size_t i) {
    return i == 0 ? 0.0
                  : points[static_cast<int>(i - 1)].distanceTo(points[static_cast<int>(i)]) * 0.5;
  };
  if (n == m_.wells.size()) {
    for (std::size_t i = 0; i < n; ++i) {
      m_.wells[i].position = points[static_cast<int>(i)];
      m_.wells[i].dimDist = halfStep(i);
    }
  } else {
    // A different count discards every old well with its numbers, inverts and diameters, because
    // old and new wells can no longer be matched by index.
    m_.wells.assign(n, prototype);
    for (std::size_t i = 0; i < n; ++i) {
      Well& w = m_.wells[i];
      w.position = points[static_cast<int>(i)];
      w.number = static_cast<Adesk::UInt16>(i + 1);
      w.dimDist = halfStep(i);
      // With ground at 10, a drain or rainwater well gets 10 - 0.7 - 0.8 = 8.5 for both inverts
      // and a supply well 10 - 0.7 - 0.1 = 9.2.
      w.inInvert = w.outInvert = w.position.z - kCover - kind_.invertDrop;
      w.dimOffset = m_.fields.texthgt;
    }
  }
  // Must come after the positions are stored, since it reads them and on rainwater runs may still
  // shift them.
  calSectpt();
}

Acad::ErrorStatus PipeRun::calSectpt() {
  assertWriteEnabled();
  if (m_.wells.empty()) {
    m_.fields.sectpt = AcGePoint3d(0, 0, 0);
    return Acad::eOk;
  }
  double x = m_.wells[0].position.x, y = m_.wells[0].position.y;
  for (std::size_t i = 1; i < m_.wells.size(); ++i) {
    AcGePoint3d& p = m_.wells[i].position;
    // Each well is compared with its predecessor as already moved, so the run order matters. On
    // one y, wells at x 5.00 and 5.04 become 5.00 and 5.14.
    if (kind_.spreadsCloseWells && M_PlanDistance(m_.wells[i - 1].position, p) < kCloseWells)
      p.x += kCloseWells;
    // Taken after the move, so the origin fits the stored positions.
    x = std::min(x, p.x);
    y = std::min(y, p.y);
  }
  m_.fields.sectpt = AcGePoint3d(x, y, 0);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::setPointElev(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  // A count that differs changes nothing and still answers eOk, so the status does not tell a
  // caller whether the elevations were taken. The inverts stay as they are in either case.
  if (static_cast<std::size_t>(points.length()) != m_.wells.size()) return Acad::eOk;
  for (std::size_t i = 0; i < m_.wells.size(); ++i)
    m_.wells[i].position.z = points[static_cast<int>(i)].z;
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::addHeights(double height) {
  assertWriteEnabled();
  const std::size_t n = m_.wells.size();
  // Only inverts at a pipe end move. With three wells these are the outflow of the first, both of
  // the second and the inflow of the third; a single well has no pipe and keeps both.
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) m_.wells[i].inInvert += height;
    if (i + 1 < n) m_.wells[i].outInvert += height;
  }
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::getDias(AcGeDoubleArray& dias) const {
  assertReadEnabled();
  dias.setLogicalLength(0);
  for (const Well& w : m_.wells) dias.append(w.diameter);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::setDias(const AcGeDoubleArray& dias) {
  assertWriteEnabled();
  if (static_cast<std::size_t>(dias.length()) != m_.wells.size()) return Acad::eOk;
  for (std::size_t i = 0; i < m_.wells.size(); ++i)
    m_.wells[i].diameter = dias[static_cast<int>(i)];
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::dialist(AcGePoint3dArray& list) const {
  assertReadEnabled();
  list = m_.dialist;
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::setDialist(const AcGePoint3dArray& list) {
  assertWriteEnabled();
  // The copy is stored first and sorted in place, so the caller's list keeps its order.
  m_.dialist = list;
  if (!kind_.sortsDialist) return Acad::eOk;
  // Selection by nominal diameter: the first of the smallest later entries, when smaller.
  AcGePoint3dArray& d = m_.dialist;
  // Whole entries are swapped, so outer diameter and wall thickness stay with their nominal
  // diameter: 300, 100, 200 becomes 100, 300, 200 and then 100, 200, 300. Entries of equal
  // diameter may change their order among themselves.
  for (int i = 0; i < d.length(); ++i) {
    int smallest = -1;
    double x = d[i].x;
    for (int j = i + 1; j < d.length(); ++j)
      if (d[j].x < x) x = d[j].x, smallest = j;
    if (smallest >= 0) std::swap(d[i], d[smallest]);
  }
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::getWellData(int code, int index, double& value) const {
  assertReadEnabled();
  const Well* w = wellAt(index);
  if (!w) return Acad::eOk;
  // The ground elevation is the z of the position and not a number member of its own, so its code
  // is tested before the field table is searched.
  if (code == kind_.wells.groundCode)
    value = w->position.z;
  else if (const pipes::WellField* f = pipes::fieldOfCode(kind_.wells, code))
    value = pipes::valueOf(*w, f->item.member);
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::setWellData(int code, int index, double value) {
  assertWriteEnabled();
  if (!wellAt(index)) return Acad::eOk;
  // wellAt gives a pointer to const and serves only as the range check here; the writable well is
  // fetched again by the index it has accepted.
  Well& w = m_.wells[static_cast<std::size_t>(index)];
  if (code == kind_.wells.groundCode)
    w.position.z = value;
  else if (const pipes::WellField* f = pipes::fieldOfCode(kind_.wells, code))
    pipes::store(w, f->item.member, value);
  return Acad::eOk;
}

Acad::ErrorStatus GravityRun::getWellCount(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_.wells.size());
  return Acad::eOk;
}

Acad::ErrorStatus GravityRun::getWellHeights(AcGePoint2dArray& heights) const {
  assertReadEnabled();
  heights.setLogicalLength(0);
  for (const Well& w : m_.wells) heights.append(AcGePoint2d(w.inInvert, w.outInvert));
  return Acad::eOk;
}

Acad::ErrorStatus GravityRun::setWellHeights(const AcGePoint2dArray& heights) {
  assertWriteEnabled();
  // Both inverts of every well are replaced together, so a list of another length is ignored as a
  // whole rather than applied in part.
  if (static_cast<std::size_t>(heights.length()) != m_.wells.size()) return Acad::eOk;
  for (std::size_t i = 0; i < m_.wells.size(); ++i) {
    m_.wells[i].inInvert = heights[static_cast<int>(i)].x;
    m_.wells[i].outInvert = heights[static_cast<int>(i)].y;
  }
  return Acad::eOk;
}

}  // namespace plandb
