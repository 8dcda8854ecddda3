// Pipe-bottom elevations of a whole gravity run from a start elevation and a slope, or from the
// elevations at both ends. Elevations in metres, diameters in millimetres.
#pragma once

namespace plandb {
class GravityRun;
}

namespace pipeline {

// Top alignment keeps the pipe tops level at a well, bottom alignment the bottoms.
enum Alignment : int { kTopAlignment = 0, kBottomAlignment = 1 };

// Well 0 starts at the elevation, each segment falls by the slope (per mille; the run ignores a
// slope that is not positive), the last well's outgoing bottom is its incoming one, and every
// ground elevation is raised to keep both pipe tops at least 0.8 m below it.
void setBottomsBySlope(plandb::GravityRun& run, double start, double slope, int alignment);

// One even slope from the start to the end elevation with the alignment's steps at the wells
// (the first well's own diameter plays no part). True with the slope in per mille when the end
// is met within 0.0001, the bottoms then stored; false leaves the run as it was.
bool setBottomsByEnds(plandb::GravityRun& run, double start, double end, int alignment,
                      double& slope);

}  // namespace pipeline
