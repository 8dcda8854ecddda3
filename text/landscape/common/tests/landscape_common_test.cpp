// The pieces of a picked path and the hatch of a closed boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/landscape/common/boundary_hatch.h"
#include "text/landscape/common/path_pieces.h"

namespace {

// Compares with a tolerance, since the corners come from sines and cosines: cos(pi / 2) is about
// 6e-17 in doubles, not 0.
void expectPoint(const AcGePoint2d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 1e-9);
  EXPECT_NEAR(got.y, y, 1e-9);
}

// The direction from (0, 0) to (10, 0) is angle 0, so the first two corners lie on its left at y =
// 1 and the last two come back on its right at y = -1. The bulges are compared exactly because
// straightPiece leaves them at their initial 0.
TEST(PathPieces, AStraightPieceHasHalfTheWidthOnEitherSide) {
  const text::PieceOutline piece = text::straightPiece({0, 0}, {10, 0}, 2);
  expectPoint(piece.v[0], 0, 1);
  expectPoint(piece.v[1], 10, 1);
  expectPoint(piece.v[2], 10, -1);
  expectPoint(piece.v[3], 0, -1);
  EXPECT_EQ(piece.bulge1, 0);
  EXPECT_EQ(piece.bulge3, 0);
}

// A half circle of radius 10 about the origin, run both ways round: the outer side's bulge
// turns with the arc, the inner side's against it.
TEST(PathPieces, AnArcPieceIsAnAnnularSectorBothWaysRound) {
  struct Case {
    const char* what;
    AcGePoint2d s, m, e;
    int direction;
    AcGePoint2d v1, v2, v3, v4;
  };
  // Both cases pass through (0, 10), so only the order of the ends decides the direction. The
  // first runs from angle 0 to pi, the second from pi to 0. With width 2 the outer corners lie at
  // radius 11 and the inner ones at 9.
  const Case cases[] = {
      {"counterclockwise", {10, 0}, {0, 10}, {-10, 0}, 1, {11, 0}, {-11, 0}, {-9, 0}, {9, 0}},
      {"clockwise", {-10, 0}, {0, 10}, {10, 0}, -1, {-11, 0}, {11, 0}, {9, 0}, {-9, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<text::ThreePointArc> arc = text::arcThroughThree(c.s, c.m, c.e);
    ASSERT_TRUE(arc);
    expectPoint(arc->centre, 0, 0);
    EXPECT_NEAR(arc->sweep, M_PI, 1e-12);
    EXPECT_EQ(arc->direction, c.direction);
    EXPECT_NEAR(arc->bulge(), c.direction * 1.0, 1e-12);  // tan(pi / 4)

    const text::PieceOutline piece = text::arcPiece(c.s, c.m, c.e, 2);
    expectPoint(piece.v[0], c.v1.x, c.v1.y);
    expectPoint(piece.v[1], c.v2.x, c.v2.y);
    expectPoint(piece.v[2], c.v3.x, c.v3.y);
    expectPoint(piece.v[3], c.v4.x, c.v4.y);
    EXPECT_NEAR(piece.bulge1, c.direction * 1.0, 1e-12);
    EXPECT_NEAR(piece.bulge3, -c.direction * 1.0, 1e-12);
  }
}

TEST(PathPieces, AQuarterArcCrossingTheXAxisSweepsAQuarter) {
  // From -45 to +45 degrees counterclockwise: the start angle is above the end one before the
  // turn is added.
  const double r = 10 / std::sqrt(2.0);
  const std::optional<text::ThreePointArc> arc =
      text::arcThroughThree({r, -r}, {10, 0}, {r, r});
  // The angles from the centre are -pi / 4 and pi / 4, already in counterclockwise order, so no
  // turn is added and the sweep is their plain difference.
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->sweep, M_PI / 2, 1e-12);
  EXPECT_EQ(arc->direction, 1);
}

// The triangle of these points has no area, so there is no circle and arcThroughThree gives
// nothing. arcPiece must then ignore the middle point and return the outline from x = 0 to x = 10
// with no bulge.
TEST(PathPieces, ThreePointsOnALineMakeTheStraightPieceFromTheFirstToTheLast) {
  EXPECT_FALSE(text::arcThroughThree({0, 0}, {5, 0}, {10, 0}));
  const text::PieceOutline piece = text::arcPiece({0, 0}, {5, 0}, {10, 0}, 2);
  expectPoint(piece.v[0], 0, 1);
  expectPoint(piece.v[2], 10, -1);
  EXPECT_EQ(piece.bulge1, 0);
}

// GoogleTest builds a new fixture for each test, so every test counts the entities of its own
// drawing.
class BoundaryHatch : public ::testing::Test {
 protected:
  TestDrawing drawing;
  void SetUp() override { plandb::registerClassesOnce(); }

  // Four corners counterclockwise from the lower left, closed by the flag and not by a fifth
  // vertex. The polyline stays outside the drawing and belongs to the test, so made() does not
  // count it.
  static std::unique_ptr<AcDbPolyline> square(double x, double y, double size) {
    auto p = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    for (unsigned int i = 0; i < 4; ++i) p->addVertexAt(i, corners[i]);
    p->setClosed(true);
    return p;
  }
  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }
};

// Checks that the shift to the first vertex is undone. Without the move back, the loop would start
// at (0, 0) instead of (500000, 3000000). Near 3000000 neighbouring doubles are about 4.7e-10
// apart, so the tolerance of 1e-9 leaves room for only about two steps of rounding.
TEST_F(BoundaryHatch, AHatchFarFromTheOriginStandsOnItsBoundary) {
  const auto boundary = square(500000, 3000000, 10);
  ASSERT_EQ(text::MakeBoundaryHatch(L"0", 256, boundary.get(), L"PXA_PAT158", 4), 1);
  ASSERT_EQ(made().size(), 1u);
  Opened<AcDbHatch> hatch(made()[0], AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_EQ(CString(hatch->patternName()), L"PXA_PAT158");
  EXPECT_DOUBLE_EQ(hatch->patternScale(), 4);
  EXPECT_EQ(hatch->colorIndex(), 256);
  EXPECT_FALSE(hatch->associative());
  ASSERT_EQ(hatch->numLoops(), 1);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch->getLoopAt(0, type, vertices, bulges), Acad::eOk);
  EXPECT_TRUE(type & AcDbHatch::kExternal);
  // At least four, so that the test holds whether or not the host keeps the repeated closing
  // vertex. Index 2 is the corner opposite the first.
  ASSERT_GE(vertices.length(), 4);
  expectPoint(vertices[0], 500000, 3000000);
  expectPoint(vertices[2], 500010, 3000010);
}

TEST_F(BoundaryHatch, APatternTooDenseAtFirstIsDoubledUntilTheHostTakesIt) {
  const auto boundary = square(0, 0, 100);
  const double tiny = 1e-4;
  ASSERT_EQ(text::MakeBoundaryHatch(L"0", 256, boundary.get(), L"PXA_PAT158", tiny), 1);
  Opened<AcDbHatch> hatch(made()[0], AcDb::kForRead);
  ASSERT_TRUE(hatch);
  const double scale = hatch->patternScale();
  // The number of doublings: a final scale of 0.0008 would give log2(8) = 3. It must be a whole
  // number, and above 0.5 so that at least one doubling took place.
  const double doublings = std::log2(scale / tiny);
  EXPECT_GT(doublings, 0.5);
  EXPECT_NEAR(doublings, std::round(doublings), 1e-9);

  // Half the scale it settled on is still too dense.
  AcDbHatch half;
  // Repeats the steps of MakeBoundaryHatch by hand, with the scale set before the pattern and the
  // pattern set again after the loop. The square starts at (0, 0), so its vertices need no shift.
  half.setPatternScale(scale / 2);
  half.setPattern(AcDbHatch::kPreDefined, L"PXA_PAT158");
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (unsigned int i = 0; i < 4; ++i) {
    AcGePoint2d p;
    boundary->getPointAt(i, p);
    vertices.append(p);
    bulges.append(0);
  }
  vertices.append(vertices[0]);
  bulges.append(0);
  half.appendLoop(AcDbHatch::kExternal, vertices, bulges);
  half.setPattern(AcDbHatch::kPreDefined, L"PXA_PAT158");
  // Shows that the doubling stopped at the first scale the host accepts and did not go one step
  // too far.
  EXPECT_EQ(half.evaluateHatch(), Acad::eHatchTooDense);
}

// Both calls end at the first check, before a hatch is created, so the drawing must stay empty as
// well as the result being 0.
TEST_F(BoundaryHatch, ABoundaryOfOneVertexOrNoneMakesNothing) {
  AcDbPolyline one;
  one.addVertexAt(0, AcGePoint2d(0, 0));
  EXPECT_EQ(text::MakeBoundaryHatch(L"0", 256, &one, L"PXA_PAT158", 1), 0);
  EXPECT_EQ(text::MakeBoundaryHatch(L"0", 256, nullptr, L"PXA_PAT158", 1), 0);
  EXPECT_TRUE(made().empty());
}

}  // namespace
