/*
 * Chooses supply diameters by economic speed and computes the hydraulics of a finished segment.
 * sizeSupply turns each listed diameter into the flow it carries at its economic speed, then gives
 * each segment the nearest match. Segments do not depend on each other, since a segment's flows
 * are stored in its downstream well and it moves only its own two inverts.
 */
#include "plandb/entities/pipes/design/supply_design.h"

#include <cmath>
#include <numbers>

#include "host/rx/print.h"
#include "plandb/entities/pipes/pipes.h"

namespace plandb::pipes {
namespace {

const AcGePoint2d kEconomicSpeeds[] = {{100, 0.84}, {150, 0.94},  {200, 1.09}, {250, 1.23},
                                       {300, 1.27}, {350, 1.36},  {400, 1.43}, {450, 1.49},
                                       {500, 1.59}, {600, 1.71},  {700, 1.81}, {800, 1.9},
                                       {900, 2.0},  {1000, 2.09}, {1200, 2.25}};

double pipeArea(double d) { return std::numbers::pi * d * d / 4; }

}  // namespace

std::span<const AcGePoint2d> builtInEconomicSpeeds() { return kEconomicSpeeds; }

std::optional<EconomicFlow> economicFlow(std::span<const AcGePoint2d> table, double diameter) {
  if (table.empty()) return std::nullopt;
  EconomicFlow e;
  if (diameter <= table.front().x) {
    e.speed = table.front().y;
  } else if (diameter >= table.back().x) {
    e.speed = table.back().y;
  } else {
    for (std::size_t i = 1; i < table.size(); ++i) {
      const AcGePoint2d& lo = table[i - 1];
      const AcGePoint2d& hi = table[i];
      if (!(lo.x <= diameter && diameter <= hi.x)) continue;
      // With the built-in table 275 mm gives 0.04 x 25 / 50 + 1.23 = 1.25 m/s.
      e.speed = hi.x == lo.x ? 0 : (hi.y - lo.y) * (diameter - lo.x) / (hi.x - lo.x) + lo.y;
      break;
    }
  }
  e.flow = e.speed * pipeArea(diameter / 1000);
  return e;
}

bool sizeSupply(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist,
                std::span<const AcGePoint2d> table) {
  if (dialist.empty()) return false;
  if (table.empty()) table = builtInEconomicSpeeds();
  struct Candidate {
    double diameter, flow;
  };
  // Worked out once, as these flows depend on the table and the diameter but not on the segment.
  std::vector<Candidate> candidates;
  for (const AcGePoint3d& entry : dialist)
    candidates.push_back({entry.x, economicFlow(table, entry.x).value_or(EconomicFlow{}).flow});
  for (std::size_t s = 1; s < wells.size(); ++s) {
    Well& up = wells[s - 1];
    Well& down = wells[s];
    const double q = (down.lineFlow + down.pointFlow + down.transFlow) * 0.001;
    const Candidate* best = &candidates.front();
    for (const Candidate& c : candidates)
      if (std::abs(q - c.flow) < std::abs(q - best->flow)) best = &c;
    // Needs the old diameter, so it comes before the assignment. Growing from 200 to 300 mm lowers
    // both inverts by 0.05 m, half the change.
    const double rise = (down.diameter - best->diameter) * 0.5 * 0.001;
    down.diameter = best->diameter;
    up.outInvert += rise;
    down.inInvert += rise;
  }
  return true;
}

SupplyHydraulics supplyHydraulics(const Well& up, const Well& down, double hazenWilliamsC) {
  SupplyHydraulics h;
  const AcGePoint3d from(up.position.x, up.position.y, up.outInvert);
  const AcGePoint3d to(down.position.x, down.position.y, down.inInvert);
  h.length = from.distanceTo(to);
  h.flow = down.lineFlow + down.pointFlow + down.transFlow;
  const double d = down.diameter / 1000;
  const double q = h.flow * 0.001;
  h.speed = q / pipeArea(d);
  // Takes the flow in m³/s and the diameter in metres. A negative flow has no real power here and
  // gives NaN.
  h.headLoss = 10.666 * h.length * std::pow(q, 1.852) /
               (std::pow(hazenWilliamsC, 1.852) * std::pow(d, 4.87));
  h.gradient = h.length == 0 ? 0 : 1000 * h.headLoss / h.length;
  return h;
}

}  // namespace plandb::pipes

void AcdbPxaxgSupwt::M_Calculate(AcGePoint2dArray table) {
  assertWriteEnabled();
  // The completion message is printed only when sizing ran.
  if (!plandb::pipes::sizeSupply(m_.wells,
                                 {m_.dialist.asArrayPtr(), std::size_t(m_.dialist.length())},
                                 {table.asArrayPtr(), std::size_t(table.length())}))
    return;
  acutPrintf(L"\n管径初算完成!");
}

void AcdbPxaxgSupwt::M_GetFineSpeed(AcGePoint2dArray table, double dia, double& v,
                                    double& flow) const {
  const auto found =
      plandb::pipes::economicFlow({table.asArrayPtr(), std::size_t(table.length())}, dia);
  // An empty table is not replaced by the built-in one here, and v and flow stay as they were.
  if (!found) return;
  v = found->speed;
  flow = found->flow;
}
