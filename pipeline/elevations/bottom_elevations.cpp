/*
 * Computes the incoming and outgoing pipe bottoms of a whole gravity run, working downstream from
 * well 0. By slope, the run itself places each segment and the grounds are then raised over the
 * pipes. By ends, all bottoms are worked out in a local list first and stored only if the end
 * elevation is met.
 */
#include "pipeline/elevations/bottom_elevations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pipeline/common/pipe_markers.h"
#include "plandb/entities/pipes/pipe_run.h"

namespace pipeline {
namespace {

constexpr double kCover = 0.8;
constexpr double kEndTolerance = 0.0001;

double wellData(const plandb::GravityRun& run, int code, int well) {
  double value = 0;
  run.getWellData(code, well, value);
  return value;
}

void raiseGroundForCover(plandb::GravityRun& run, const AcGeDoubleArray& dias) {
  for (int j = 0; j < dias.length(); ++j) {
    const double top = dias[j] / 1000 + kCover;
    // Taking the maximum means that a ground is raised and never lowered. A bottom of 9.9 under a
    // 300 pipe needs 9.9 + 0.3 + 0.8 = 11.0.
    const double ground =
        std::max({wellData(run, kGroundElevation, j), wellData(run, kIncomingBottom, j) + top,
                  wellData(run, kOutgoingBottom, j) + top});
    run.setWellData(kGroundElevation, j, ground);
  }
}

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

void setBottomsBySlope(plandb::GravityRun& run, double start, double slope, int alignment) {
  AcGeDoubleArray dias;
  run.getDias(dias);
  const int n = dias.length();
  if (n == 0) return;
  run.setWellData(kIncomingBottom, 0, start);
  run.setWellData(kOutgoingBottom, 0, start);
  // Runs downstream, because a segment's start depends on the incoming bottom the previous one
  // left. The run's own codes are one higher: 1 for tops, 2 for bottoms.
  for (int k = 1; k < n; ++k) run.setPipePodu(k, alignment + 1, slope);
  run.setWellData(kOutgoingBottom, n - 1, wellData(run, kIncomingBottom, n - 1));
  raiseGroundForCover(run, dias);
}

bool setBottomsByEnds(plandb::GravityRun& run, double start, double end, int alignment,
                      double& slope) {
  AcGePoint3dArray wells;
  AcGeDoubleArray dias;
  run.getWellPoints(wells);
  run.getDias(dias);
  const int n = wells.length();
  if (n == 0 || dias.length() != n) return false;
  std::vector<double> d(dias.begin(), dias.end());
  // A segment's diameter is stored at its downstream well, so well 0 borrows the first segment's
  // and gets no step.
  if (n > 1) d[0] = d[1];
  std::vector<double> step(std::size_t(n), 0.0);
  double steps = 0, length = 0;
  for (int j = 0; j + 1 < n; ++j) {
    if (alignment == kTopAlignment) step[j] = (d[j + 1] - d[j]) / 1000;
    steps += step[j];
    length += planDistance(wells[j], wells[j + 1]);
  }
  // The steps take up part of the fall: 10 to 9.5 with a step of 0.2 over 100 m leaves 0.3 / 100 =
  // 0.003.
  const double c = length > 0 ? (start - end - steps) / length : 0;
  AcGePoint2dArray heights;
  heights.append(AcGePoint2d(start, start));
  for (int k = 1; k < n; ++k) {
    heights[k - 1].y = heights[k - 1].x - step[k - 1];
    const double incoming = heights[k - 1].y - c * planDistance(wells[k - 1], wells[k]);
    heights.append(AcGePoint2d(incoming, incoming));
  }
  heights[n - 1].y = heights[n - 1].x;
  // With one well or no length c is 0, so the end is met only if it already agrees. Nothing has
  // been stored yet.
  if (std::fabs(heights[n - 1].y - end) >= kEndTolerance) return false;
  slope = c * 1000;
  run.setWellHeights(heights);
  return true;
}

}  // namespace pipeline
