/*
 * Checks that a hatch whose pattern is too dense to evaluate has its scale doubled until
 * evaluation succeeds, and that a scale which already works stays as given. The squares are
 * prepared but not evaluated, so the evaluation under test is the one that meets the density
 * limit.
 */
#include "plandb/helpers/hatch_density.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A hatch of the pattern over a square of the side, not yet evaluated.
void squareHatch(AcDbHatch& hatch, const wchar_t* pattern, double side, double scale) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(side, 0), AcGePoint2d(side, side),
                        AcGePoint2d(0, side), AcGePoint2d(0, 0)}) {
    vertices.append(p);
    bulges.append(0);
  }
  // The pattern must be set after the scale, because a new scale takes effect only when the
  // pattern is set again.
  hatch.setPatternScale(scale);
  hatch.setPattern(AcDbHatch::kPreDefined, pattern);
  hatch.appendLoop(AcDbHatch::kExternal, vertices, bulges);
  hatch.setPattern(AcDbHatch::kPreDefined, pattern);
}

TEST(HatchDensity, ATooDenseScaleIsDoubledUntilTheHostTakesIt) {
  AcDbHatch hatch;
  const double tiny = 1e-4;
  squareHatch(hatch, L"NET", 100, tiny);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eHatchTooDense);
  ASSERT_EQ(plandb::evaluateDoublingScale(hatch, L"NET", tiny), Acad::eOk);
  // Doubling alone gives a whole power of two: a scale of 0.0128 from 0.0001 would be a ratio of
  // 128, or 7 doublings. A fraction here would mean the scale was changed in another way.
  const double doublings = std::log2(hatch.patternScale() / tiny);
  EXPECT_GE(doublings, 1);
  EXPECT_NEAR(doublings, std::round(doublings), 1e-9);
  EXPECT_GT(hatch.numHatchLines(), 0);
}

TEST(HatchDensity, AScaleTheHostTakesIsKept) {
  AcDbHatch hatch;
  squareHatch(hatch, L"NET", 100, 2);
  EXPECT_EQ(plandb::evaluateDoublingScale(hatch, L"NET", 2), Acad::eOk);
  EXPECT_DOUBLE_EQ(hatch.patternScale(), 2);
}

}  // namespace
