// Heights along a line of two known heights.
#pragma once

#include "host/ge/point3d.h"

namespace object {

// The foot of p on the unbounded line S-E in plan and the height there, interpolated (or
// extrapolated) between h1 at S and h2 at E. false when S and E coincide in plan.
bool heightAtFoot(const AcGePoint3d& s, double h1, const AcGePoint3d& e, double h2,
                  const AcGePoint3d& p, AcGePoint3d& foot, double& height);

}  // namespace object
