// The sizing of supply runs by economic speed: every segment takes the diameter of the list whose
// flow at its economic speed lies nearest to the segment's flow, the pipe's axis kept. Also the
// supply hydraulics by Hazen-Williams.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

// The built-in economic speeds: x the diameter (mm), y the speed (m/s), ascending by diameter.
std::span<const AcGePoint2d> builtInEconomicSpeeds();

// A diameter's economic speed (m/s), the table's first below its first diameter, its last above
// its last, linear between (0 between two equal diameters), and the flow (m³/s) it carries
// there; none for an empty table.
struct EconomicFlow {
  double speed = 0, flow = 0;
};
std::optional<EconomicFlow> economicFlow(std::span<const AcGePoint2d> table, double diameter);

// Sizes the wells in place with the table (the built-in one when empty); false, with nothing
// changed, for an empty list.
bool sizeSupply(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist,
                std::span<const AcGePoint2d> table);

// The pipe of segment s from the outflow invert of well s - 1 to the inflow invert of well s,
// with the flows of well s: length (m), total flow (L/s), speed (m/s), head loss (m) and
// hydraulic gradient (mm/m, 0 for a pipe without length). Speed and loss have no finite value
// for a diameter of 0.
struct SupplyHydraulics {
  double length = 0, flow = 0, speed = 0, headLoss = 0, gradient = 0;
};
SupplyHydraulics supplyHydraulics(const Well& up, const Well& down, double hazenWilliamsC);

}  // namespace plandb::pipes
