// What the geometry tests share: the survey corner that keeps coordinates realistic, a bulged
// vertex, and points compared within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace ge_checks {

// A corner in survey coordinates (metres, as a planner's drawing holds them).
inline const AcGePoint2d kSurvey(500000, 3500000);

// A polyline vertex relative to a corner.
struct V {
  double x, y, bulge;
};

inline void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace ge_checks
