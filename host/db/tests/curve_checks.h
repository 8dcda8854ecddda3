// Checks and helpers the entity tests share: points compared within a tolerance, the length of a
// curve, and the curves a split, offset or explode made, deleted at scope end.
#pragma once

#include <gtest/gtest.h>

#include "host/db/curve.h"
#include "host/db/tests/owned_entities.h"

inline void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

inline double lengthOf(const AcDbCurve& curve) {
  double end = 0, dist = 0;
  curve.getEndParam(end);
  curve.getDistAtParam(end, dist);
  return dist;
}

struct OwnedCurves : OwnedEntities {
  AcDbCurve* at(int i) const { return OwnedEntities::at<AcDbCurve>(i); }
};
