// Editing the chain of wells: insert, delete, reverse, break, the flat list of numbers that
// joins runs, a segment's length and slope, and the annotations' scale.
#include <algorithm>
#include <cmath>

#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

using pipes::Well;

// A point lies on a segment when the distances to its ends add up to its length this closely,
// and takes a new well only more than kEndClearance from both ends.
constexpr double kOnSegment = 0.001;
constexpr double kEndClearance = 2.0;
// Number of a well inserted after well k - 1: its number plus this.
constexpr int kInsertedNumberStep = 100;
// A first appended well this close to the run's last well in plan is the same well.
constexpr double kSameWell = 1.0;
// Text height 3.5 goes with a line width of 0.8 and a line-type scale of 6.
constexpr double kTextHeightPerLine = 3.5;
constexpr double kLineWidthAt35 = 0.8;
constexpr double kLineScaleAt35 = 6.0;

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

double editPlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return flat(a).distanceTo(flat(b));
}

}  // namespace

int PipeRun::insertPt(AcGePoint3d point) {
  assertWriteEnabled();
  const AcGePoint3d p = flat(point);
  for (std::size_t k = 1; k < m_.wells.size(); ++k) {
    const Well& up = m_.wells[k - 1];
    const Well& down = m_.wells[k];
    const double e = p.distanceTo(flat(up.position));
    const double f = p.distanceTo(flat(down.position));
    const double d = editPlanDistance(up.position, down.position);
    if (!(std::fabs(e + f - d) < kOnSegment && e > kEndClearance && f > kEndClearance)) continue;

    Well well;
    well.position =
        AcGePoint3d(p.x, p.y, up.position.z + e * (down.position.z - up.position.z) / (e + f));
    well.number = static_cast<Adesk::UInt16>(up.number + kInsertedNumberStep);
    well.dimDist = e * 0.5;
    well.inInvert = well.outInvert = up.outInvert + e * (down.inInvert - up.outInvert) / (e + f);
    well.diameter = down.diameter;
    well.dimOffset = down.dimOffset;
    well.width = down.width;
    well.concTime = down.concTime;
    well.runoff = down.runoff;
    m_.wells[k].dimDist = f * 0.5;
    m_.wells.insert(m_.wells.begin() + static_cast<long>(k), well);
    return 1;
  }
  return 0;
}

int PipeRun::delPoint(int index) {
  assertWriteEnabled();
  if (!wellAt(index)) return 0;
  m_.wells.erase(m_.wells.begin() + index);
  return 1;
}

void PipeRun::M_Reverse() {
  assertWriteEnabled();
  const std::size_t n = m_.wells.size();
  for (std::size_t i = 0; i < n / 2; ++i)
    std::swap(m_.wells[i].position, m_.wells[n - 1 - i].position);
}

int PipeRun::M_Break(int index, int mode) {
  assertWriteEnabled();
  const int n = static_cast<int>(m_.wells.size());
  if (index <= 0 || index >= n - 1) return 0;
  if (mode == 1)
    m_.wells.resize(static_cast<std::size_t>(index) + 1);
  else
    m_.wells.erase(m_.wells.begin(), m_.wells.begin() + index);
  return 1;
}

Acad::ErrorStatus PipeRun::getWells(AcGeDoubleArray& list) const {
  assertReadEnabled();
  const int count = kind_.wells.flatCount;
  list.setLogicalLength(0);
  std::vector<double> numbers(static_cast<std::size_t>(count));
  for (const Well& w : m_.wells) {
    for (const pipes::WellField& f : kind_.wells.fields) {
      const auto at = static_cast<std::size_t>(f.flat);
      if (f.item.filer == filing::Filer::kPoint3d) {
        numbers[at] = w.position.x, numbers[at + 1] = w.position.y, numbers[at + 2] = w.position.z;
      } else {
        numbers[at] = pipes::valueOf(w, f.item.member);
      }
    }
    for (double v : numbers) list.append(v);
  }
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::apendWells(const AcGeDoubleArray& list) {
  assertWriteEnabled();
  const int count = kind_.wells.flatCount;
  const int groups = list.length() / count;
  for (int g = 0; g < groups; ++g) {
    const int base = g * count;
    Well w;
    for (const pipes::WellField& f : kind_.wells.fields) {
      const int at = base + f.flat;
      if (f.item.filer == filing::Filer::kPoint3d)
        w.position = AcGePoint3d(list[at], list[at + 1], list[at + 2]);
      else
        pipes::store(w, f.item.member, list[at]);
    }
    // A run without wells has no end to compare its first group with: it takes it.
    if (g == 0 && !m_.wells.empty() &&
        editPlanDistance(m_.wells.back().position, w.position) <= kSameWell)
      continue;
    m_.wells.push_back(w);
  }
  return Acad::eOk;
}

int PipeRun::setPipeLen(int segment, double length) {
  assertWriteEnabled();
  if (segment <= 0 || segment >= static_cast<int>(m_.wells.size())) return 0;
  const AcGePoint3d& a = m_.wells[static_cast<std::size_t>(segment) - 1].position;
  AcGePoint3d& b = m_.wells[static_cast<std::size_t>(segment)].position;
  AcGePoint3d moved;
  M_Polar(a, M_Angle(a, b), length, moved);
  b.x = moved.x;
  b.y = moved.y;
  return 1;
}

int PipeRun::setPipePodu(int segment, int mode, double slope) {
  assertWriteEnabled();
  if (slope <= 0 || segment <= 0 || segment >= static_cast<int>(m_.wells.size())) return 0;
  Well& up = m_.wells[static_cast<std::size_t>(segment) - 1];
  Well& down = m_.wells[static_cast<std::size_t>(segment)];
  const double length = editPlanDistance(up.position, down.position);
  if (length <= 0) return 0;
  double outInvert = up.outInvert;
  if (segment > 1) {
    switch (mode) {
      case 0: break;
      case 1: outInvert = up.inInvert + up.diameter / 1000 - down.diameter / 1000; break;
      case 2: outInvert = up.inInvert; break;
      default: return 0;
    }
  }
  up.outInvert = outInvert;
  down.inInvert = outInvert - length * slope / 1000;
  return 1;
}

Acad::ErrorStatus PipeRun::setScale(int mode, double value) {
  assertWriteEnabled();
  if (!(value > 0)) return Acad::eOk;
  pipes::RunFields& f = m_.fields;
  if (mode == 1) {
    for (Well& w : m_.wells) w.dimOffset *= value;
    f.texthgt *= value;
    f.linewith *= value;
    f.lnscale *= value;
  } else {
    for (Well& w : m_.wells) w.dimOffset = value;
    f.texthgt = value;
    f.linewith = value * kLineWidthAt35 / kTextHeightPerLine;
    f.lnscale = value * kLineScaleAt35 / kTextHeightPerLine;
  }
  return Acad::eOk;
}

}  // namespace plandb
