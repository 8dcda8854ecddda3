/*
 * Sizes sewage and combined runs and finds the filling of a pipe lying at a known slope. For each
 * segment SewageWalk adds the upstream well's flows and gives a design flow, and designSewage
 * tries diameters and fillings on it until one keeps the limits. The walk reads only flows, while
 * placing a segment writes only diameters and inverts, so the wells can be changed during the
 * walk.
 */
#include "plandb/entities/pipes/design/sewage_design.h"

#include <cmath>

#include "plandb/entities/pipes/pipes.h"

namespace plandb::pipes {
namespace {

struct FlowKz {
  double flow, kz;
};
// Must ascend by flow, as the lookup takes the first and last entries for the ends of the range.
constexpr FlowKz kVariation[] = {{5, 2.3},   {15, 2.0},  {40, 1.8},  {70, 1.7},
                                 {100, 1.6}, {200, 1.5}, {500, 1.4}, {1000, 1.3}};
constexpr double kLowFlowKz = 2.29;
constexpr double kSlopeMatch = 0.0001;
constexpr int kFillingSteps = 10000;

struct FillBound {
  double upTo;
  int percent;
};
constexpr double kDesignAbove = 1e300;
constexpr FillBound kMinFill[] = {{500, 25}, {1000, 30}, {kDesignAbove, 35}};
constexpr FillBound kMaxFill[] = {{300, 55}, {450, 65}, {900, 70}, {kDesignAbove, 75}};

template <std::size_t N>
int percentOf(const FillBound (&rows)[N], double diameter) {
  for (const FillBound& row : rows)
    if (diameter <= row.upTo) return row.percent;
  return rows[N - 1].percent;
}

}  // namespace

std::optional<double> variationCoefficient(double flow) {
  if (flow <= kVariation[0].flow) return kLowFlowKz;
  if (flow >= std::end(kVariation)[-1].flow) return std::end(kVariation)[-1].kz;
  for (std::size_t k = 1; k < std::size(kVariation); ++k) {
    const FlowKz& lo = kVariation[k - 1];
    const FlowKz& hi = kVariation[k];
    if (lo.flow <= flow && flow <= hi.flow)
      return (hi.flow - flow) * (lo.kz - hi.kz) / (hi.flow - lo.flow) + hi.kz;
  }
  return std::nullopt;
}

FillingLimits fillingLimits(double diameter) {
  return {percentOf(kMinFill, diameter), percentOf(kMaxFill, diameter), slopeSpeedLimits(diameter)};
}

std::optional<double> speedAtFilling(double d, double q, double n, double fill, double slope) {
  const PipeFlow f = filledFlow(d, q, n, fill);
  // Negated so that a NaN slope, as at filling 0 or above 1, is turned away too.
  if (!(std::abs(f.slope - slope) < kSlopeMatch)) return std::nullopt;
  return f.speed;
}

Filling fillingAtSlope(double diameter, double flow, double n, double slope) {
  // The needed slope falls as the pipe fills until it is nearly full, so scanning upwards meets
  // the shallower of two possible depths first.
  for (int j = 0; j < kFillingSteps; ++j) {
    const double fill = j * 0.0001;
    if (const std::optional<double> v =
            speedAtFilling(diameter / 1000, flow * 0.001, n, fill, slope))
      return {fill, *v};
  }
  return {};
}

SewageWalk::Step SewageWalk::next(const Well& up) {
  sum += up.avgFlow + up.transFlow;
  Step step;
  step.kz = variationCoefficient(sum).value_or(0);
  // After wells with 2 and then 3 L/s, a sewage run carries 5 and a combined run 3.
  points = combined ? up.pointFlow : points + up.pointFlow;
  // The coefficient raises only the summed flows: 40 x 1.8 + 3 = 75 L/s.
  step.flow = sum * step.kz + points;
  return step;
}

bool designSewage(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist, double roughness,
                  bool combined) {
  if (dialist.empty() || wells.size() < 2) return false;
  SewageWalk walk{combined};
  for (int s = 1; s < int(wells.size()); ++s) {
    const SewageWalk::Step step = walk.next(wells[std::size_t(s - 1)]);
    bool placed = false;
    for (std::size_t j = 0; j < dialist.size() && !placed; ++j) {
      const double diameter = dialist[j].x;
      const FillingLimits limits = fillingLimits(diameter);
      // Every filling of one diameter is tried before the next diameter; at 300 mm that is 25 to
      // 55 per cent.
      for (int k = limits.minFill; k <= limits.maxFill && !placed; ++k) {
        PipeFlow f = partFilledFlow(diameter / 1000, step.flow * 0.001, roughness, k / 100.0);
        // Only the very first trial is lifted to the minimums, so a weak flow ends at the first
        // diameter and its lowest filling.
        if (j == 0 && k == limits.minFill &&
            (f.speed < limits.pipe.minSpeed || f.slope < limits.pipe.minSlope))
          f = {limits.pipe.minSpeed, limits.pipe.minSlope};
        if (!limits.pipe.admit(f)) continue;
        placeSegment(wells, s, diameter, f.slope);
        placed = true;
      }
    }
  }
  return true;
}

}  // namespace plandb::pipes

namespace plandb {

void SewerRun::M_Calculate() {
  assertWriteEnabled();
  pipes::designSewage(m_.wells, {m_.dialist.asArrayPtr(), std::size_t(m_.dialist.length())},
                      m_.fields.roughness, combined_);
}

int SewerRun::M_GetScale(double flow, double& kz) const {
  const std::optional<double> found = pipes::variationCoefficient(flow);
  // Without a coefficient the caller's kz is left as it was.
  if (!found) return 0;
  kz = *found;
  return 1;
}

void SewerRun::M_GetLimited(double dia, int& minFill, int& maxFill, double& minSlope,
                            double& maxSlope, double& minSpeed, double& maxSpeed) const {
  const pipes::FillingLimits limits = pipes::fillingLimits(dia);
  minFill = limits.minFill;
  maxFill = limits.maxFill;
  minSlope = limits.pipe.minSlope;
  maxSlope = limits.pipe.maxSlope;
  minSpeed = limits.pipe.minSpeed;
  maxSpeed = limits.pipe.maxSpeed;
}

int SewerRun::M_GetFullDegree(double d, double q, double fill, double slope, double& v) const {
  const std::optional<double> found = pipes::speedAtFilling(d, q, m_.fields.roughness, fill, slope);
  if (!found) return 0;
  v = *found;
  return 1;
}

}  // namespace plandb
