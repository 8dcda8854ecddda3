/*
 * Sizes a rainwater run from the top well down. RainWalk gathers catchment, runoff and time,
 * rainFlux turns them into a flow, and designRain tries the listed diameters on it. The time spent
 * in a placed pipe goes back into the walk, so each segment's storm depends on the pipes chosen
 * above it and the segments must be taken in order.
 */
#include "plandb/entities/pipes/design/rain_design.h"

#include <algorithm>
#include <cmath>

#include "plandb/entities/pipes/design/gravity_pipe.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/rain/storm_intensity.h"

namespace plandb::pipes {

bool rainFlux(int formula, double area, double t1, double t2, double runoff,
              std::span<const double> params, double& q, double& qFlow) {
  if (params.size() < std::size_t(kStormParamsRead)) return false;
  const rain::StormParams p{params[0], params[1], params[2], params[3], params[4], formula};
  double intensity = 0;
  if (rain::stormIntensity(p, t1 + t2, params[6], intensity) == rain::Intensity::kNoFormula)
    return false;
  q = intensity;
  // An intensity of 200 over 10000 m² with runoff 0.5 gives 200 x 1 x 0.5 x 0.001 = 0.1 m³/s.
  qFlow = intensity * (area * 0.0001) * runoff * 0.001;  // hectares; litres to cubic metres
  return true;
}

RainWalk::Step RainWalk::next(const Well& up) {
  Step step;
  step.t1 = up.concTime;
  time += up.transTime;
  step.areaBefore = area;
  const double gathered = area + up.transArea + up.area;
  // Mean weighted by area: 10000 m² at 0.5 joined by 10000 m² at 0.7 gives 0.6. It needs the old
  // area, so area is updated only afterwards.
  runoff = gathered > 0
               ? (runoff * area + up.transRunoff * up.transArea + up.runoff * up.area) / gathered
               : up.runoff;
  area = gathered;
  rainFlux(formula, area, step.t1, time, runoff, params, step.q, step.flow);
  // Tested before the maximum below, which would hide a negative infinity behind an earlier flow.
  step.finite = std::isfinite(step.q) && std::isfinite(step.flow);
  step.flow = std::max(step.flow, maxFlow);
  maxFlow = step.flow;
  return step;
}

std::optional<double> designRain(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist,
                                 double roughness, int formula, std::span<const double> params) {
  if (dialist.empty() || wells.size() < 2) return std::nullopt;
  // Work on a copy, so that giving up halfway down the run leaves the caller's wells untouched.
  std::vector<Well> designed = wells;
  RainWalk walk{formula, params};
  for (int s = 1; s < int(designed.size()); ++s) {
    const RainWalk::Step step = walk.next(designed[std::size_t(s - 1)]);
    if (!step.finite) return std::nullopt;
    for (std::size_t j = 0; j < dialist.size(); ++j) {
      const double diameter = dialist[j].x;
      const SlopeSpeedLimits limits = slopeSpeedLimits(diameter);
      PipeFlow f = partFilledFlow(diameter / 1000, step.flow, roughness, 1.0);
      // Only the first diameter is lifted to its minimum speed and slope, so a small flow settles
      // there instead of failing on every larger pipe. At 300 mm that means 0.7 m/s and 0.003.
      if (j == 0 && (f.speed < limits.minSpeed || f.slope < limits.minSlope))
        f = {limits.minSpeed, limits.minSlope};
      // The first admitted diameter wins, so the order of the list decides. If none is admitted,
      // the segment keeps its diameter and inverts and adds no time.
      if (!limits.admit(f)) continue;
      const double length = segmentLength(designed[std::size_t(s - 1)], designed[std::size_t(s)]);
      // 60 m at 1 m/s counts as 2 x 60 / 60 = 2 minutes, felt from the next segment on.
      if (f.speed > 0) walk.time += kFlowTimeFactor * length / (60 * f.speed);
      placeSegment(designed, s, diameter, f.slope);
      break;
    }
  }
  wells = std::move(designed);
  return walk.time;
}

}  // namespace plandb::pipes

void AcdbPxaxgRain::M_Calculate(int formula, AcGeDoubleArray params) {
  assertWriteEnabled();
  plandb::pipes::designRain(m_.wells, {m_.dialist.asArrayPtr(), std::size_t(m_.dialist.length())},
                            m_.fields.roughness, formula,
                            {params.asArrayPtr(), std::size_t(params.length())});
}

int AcdbPxaxgRain::M_GetFlux(int formula, double area, double t1, double t2, double runoff,
                             AcGeDoubleArray params, double& q, double& flow) const {
  return plandb::pipes::rainFlux(formula, area, t1, t2, runoff,
                                 {params.asArrayPtr(), std::size_t(params.length())}, q, flow)
             ? 1
             : 0;
}

void AcdbPxaxgRain::M_GetLimited(double dia, double& minSlope, double& maxSlope, double& minSpeed,
                                 double& maxSpeed) const {
  const plandb::pipes::SlopeSpeedLimits limits = plandb::pipes::slopeSpeedLimits(dia);
  minSlope = limits.minSlope;
  maxSlope = limits.maxSlope;
  minSpeed = limits.minSpeed;
  maxSpeed = limits.maxSpeed;
}
