// Chains of polylines that touch end to end, and their joining.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point2d.h"

namespace object {

// The ends of one piece in plan.
struct PieceEnds {
  AcGePoint2d start, end;
};

// The chains of the pieces in walking order (indexes into the list): ends within 0.01 are
// linked, each end to the first later piece that touches it, and every piece is walked once.
std::vector<std::vector<int>> M_FindChains(const std::vector<PieceEnds>& pieces);
// Joins the polylines with the host's polyline edit, onto the first.
void M_JoinChain(const std::vector<AcDbObjectId>& chain);
// linkline's work on the polylines: their chains found and each joined.
void M_LinkChains(const std::vector<AcDbObjectId>& polylines);

}  // namespace object
