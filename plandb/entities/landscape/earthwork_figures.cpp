/*
 * Splits a cell at the points where its corner difference is zero and sums each piece as fill or
 * cut. cellFigures adds the zero points to the polygon, walks from one to the next and hands each
 * piece to addPart, which multiplies plan area by mean difference. Area in no piece counts as
 * neither.
 */
#include "plandb/entities/landscape/earthwork_figures.h"

#include <cmath>

namespace plandb::earthwork {

namespace {

// Strict, so a corner of exactly 0 does not also get a zero point beside it.
bool signsDiffer(double a, double b) { return a * b < 0; }

}  // namespace

double planArea(const AcGePoint3dArray& points) {
  const int n = points.length();
  if (n < 3) return 0;
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d& a = points[i];
    const AcGePoint3d& b = points[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

AcGePoint3d zeroPoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  // Linear interpolation: differences 2 and -1 give t = 2/3. The ends must not both be 0; the
  // callers ensure this through signsDiffer.
  const double t = std::fabs(a.z) / (std::fabs(a.z) + std::fabs(b.z));
  return AcGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0);
}

AcGePoint3dArray withZeroPoints(const AcGePoint3dArray& corners) {
  AcGePoint3dArray out;
  const int n = corners.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d& a = corners[i];
    const AcGePoint3d& b = corners[(i + 1) % n];
    out.append(a);
    if (signsDiffer(a.z, b.z)) out.append(zeroPoint(a, b));
  }
  return out;
}

AcGePoint3dArray zeroLinePoints(const AcGePoint3dArray& corners) {
  AcGePoint3dArray out;
  const int n = corners.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d& a = corners[i];
    const AcGePoint3d& b = corners[(i + 1) % n];
    if (a.z == 0) out.append(a);
    if (signsDiffer(a.z, b.z)) out.append(zeroPoint(a, b));
  }
  return out;
}

void addPart(const AcGePoint3dArray& part, double* figures) {
  const int k = part.length();
  if (k < 3) return;
  const double area = planArea(part);
  double sum = 0;
  for (const AcGePoint3d& p : part) sum += p.z;
  const double volume = std::fabs(area * sum / k);
  if (sum >= 0) {
    figures[kFillVolume] += volume;
    figures[kFillArea] += area;
  } else {
    figures[kCutVolume] += volume;
    figures[kCutArea] += area;
  }
}

void cellFigures(const AcGePoint3dArray& corners, double* figures) {
  if (corners.length() < 3) return;
  double sums[kFigureCount] = {};
  const double area = planArea(corners);
  const AcGePoint3dArray q = withZeroPoints(corners);
  int last = -1;
  for (int i = 0; i < q.length(); ++i)
    if (q[i].z == 0) last = i;
  if (last < 0) {
    addPart(q, sums);
  } else {
    // From the last zero point round to it again; each part ends on a zero point.
    AcGePoint3dArray part;
    // The walk includes q.length() so that it returns to its start and closes the last part. A 10
    // by 10 square with differences 1, 1, -1, -1 gives two parts of area 50 and volume 50 * 2 / 4
    // = 25.
    for (int step = 0; step <= q.length(); ++step) {
      const AcGePoint3d& p = q[(last + step) % q.length()];
      if (p.z == 0) {
        part.append(p);
        addPart(part, sums);
        part.setLogicalLength(0);
      }
      part.append(p);
    }
  }
  // If every corner is 0, each part has only two points and adds nothing, so the whole area lands
  // here.
  sums[kNeitherArea] = area - (std::fabs(sums[kFillArea]) + std::fabs(sums[kCutArea]));
  for (int f = 0; f < kFigureCount; ++f) figures[f] = sums[f];
}

}  // namespace plandb::earthwork
