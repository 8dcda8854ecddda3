/*
 * Maintains the list of poles: replaces positions, heights and elevations, passes whole records in
 * and out as flat arrays of numbers, and measures the length. Readers assert read access and the
 * changing methods write access before they touch m_poles. setPolePoints decides whether the
 * existing records survive and then resets the profile's anchor through calSectpt. getWells and
 * apendWells share one layout of seven values, so the output of one can feed the other.
 */
#include <algorithm>
#include <cmath>

#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr int kWellValues = 7;  // x, y, z, number, height, label distance, label offset
constexpr double kJoint = 1.0;  // a first pole this near the last one repeats the joint

// Puts a label at the middle of its span: points 40 apart give 20. The last point starts no span
// and gets 0.
double halfToNext(const AcGePoint3dArray& points, int i) {
  return i + 1 < points.length() ? points[i].distanceTo(points[i + 1]) / 2 : 0.0;
}

}  // namespace

int PoleLine::poleCount() const {
  assertReadEnabled();
  return static_cast<int>(m_poles.size());
}

Acad::ErrorStatus PoleLine::getPolePoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  for (const LinePole& pole : m_poles) points.append(pole.position);
  return Acad::eOk;
}

// An unchanged count keeps each pole's number, height and label offset and replaces only the
// position and label distance. Any other count rebuilds all records with numbers from 1 and
// default heights, so individual settings are lost.
Acad::ErrorStatus PoleLine::setPolePoints(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  const int n = points.length();
  if (n == static_cast<int>(m_poles.size())) {
    for (int i = 0; i < n; ++i) {
      m_poles[i].position = points[i];
      m_poles[i].labelDist = halfToNext(points, i);
    }
  } else {
    m_poles.assign(n, LinePole{});
    for (int i = 0; i < n; ++i) {
      LinePole& pole = m_poles[i];
      pole.number = static_cast<Adesk::UInt16>(i + 1);
      pole.position = points[i];
      pole.labelDist = halfToNext(points, i);
      pole.labelOffset = m_texthgt;
      pole.height = newPoleHeight();
    }
  }
  return calSectpt();
}

Acad::ErrorStatus PoleLine::setPointHeght(double height) {
  assertWriteEnabled();
  for (LinePole& pole : m_poles) pole.height = height;
  return Acad::eOk;
}

Acad::ErrorStatus PoleLine::addHeights(double delta) {
  assertWriteEnabled();
  for (LinePole& pole : m_poles) pole.height += delta;
  return Acad::eOk;
}

// Points match poles by index; a list of another length changes nothing, yet eOk is returned.
Acad::ErrorStatus PoleLine::setPointElev(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  if (points.length() != static_cast<int>(m_poles.size())) return Acad::eOk;
  for (int i = 0; i < points.length(); ++i) m_poles[i].position.z = points[i].z;
  return Acad::eOk;
}

// Anchors the profile at the lower left corner of the poles: (10, 40) and (30, 5) give (10, 5).
// Starting from the first pole keeps the origin out of the minimum.
Acad::ErrorStatus PoleLine::calSectpt() {
  assertWriteEnabled();
  m_sectpt = AcGePoint3d::kOrigin;
  if (m_poles.empty()) return Acad::eOk;
  m_sectpt.x = m_poles.front().position.x;
  m_sectpt.y = m_poles.front().position.y;
  for (const LinePole& pole : m_poles) {
    m_sectpt.x = std::min(m_sectpt.x, pole.position.x);
    m_sectpt.y = std::min(m_sectpt.y, pole.position.y);
  }
  return Acad::eOk;
}

// The order must stay as apendWells reads it; flag and spare are not passed on.
Acad::ErrorStatus PoleLine::getWells(AcGeDoubleArray& values) const {
  assertReadEnabled();
  values.setLogicalLength(0);
  for (const LinePole& pole : m_poles) {
    for (double v :
         {pole.position.x, pole.position.y, pole.position.z, static_cast<double>(pole.number),
          pole.height, pole.labelDist, pole.labelOffset})
      values.append(v);
  }
  return Acad::eOk;
}

// Takes whole groups only: 16 values make two poles and the last two values are dropped.
Acad::ErrorStatus PoleLine::apendWells(const AcGeDoubleArray& values) {
  assertWriteEnabled();
  const int groups = values.length() / kWellValues;
  for (int g = 0; g < groups; ++g) {
    const double* v = values.asArrayPtr() + g * kWellValues;
    LinePole pole;
    pole.position = AcGePoint3d(v[0], v[1], v[2]);
    // Converting a double straight to a type that cannot hold it is undefined, so it goes through
    // int first.
    pole.number = static_cast<Adesk::UInt16>(static_cast<int>(v[3]));
    pole.height = v[4];
    pole.labelDist = v[5];
    pole.labelOffset = v[6];
    // Only the first new pole can repeat the joint; the existing pole then keeps its own record.
    if (g == 0 && !m_poles.empty() &&
        M_PlanDistance(m_poles.back().position, pole.position) <= kJoint)
      continue;
    m_poles.push_back(pole);
  }
  return Acad::eOk;
}

// Measures in space: 40 in plan with a rise of 30 counts as 50, where the profile advances by 40.
Acad::ErrorStatus PoleLine::M_GetLength(double& length) const {
  assertReadEnabled();
  length = 0;
  for (std::size_t i = 1; i < m_poles.size(); ++i)
    length += m_poles[i - 1].position.distanceTo(m_poles[i].position);
  return Acad::eOk;
}

}  // namespace plandb
