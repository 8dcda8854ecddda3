/*
 * Checks regions, which are areas bounded by outlines with holes, through their construction,
 * boolean operations and clipping. Most tests start from the same two overlapping parcels, whose
 * areas are simple sums, and compare areas, face and hole counts, and bulges. Since booleanOper
 * changes the region it is called on, the tests work on copies and keep the fixtures as
 * references. The remaining cases cover empty, disjoint and refused input.
 */
#include "host/ge/region.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Survey coordinates, as the drawings carry them.
const double kX = 500000.123, kY = 3500000.456;

// Counter-clockwise from the lower left corner. Vertices are computed as kX + x and kY + y, which
// the bit-for-bit test relies on when it repeats the same sums.
Outline rectangle(double x0, double y0, double x1, double y1) {
  Outline o;
  o.closed = true;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) o.append({kX + x, kY + y});
  return o;
}

// Uses EXPECT because ASSERT returns without a value and compiles only in functions returning
// void.
Region parcel(const Outline& outer, const Outline& hole) {
  Region r, h;
  EXPECT_EQ(Region::fromOutline(outer, r), Acad::eOk);
  EXPECT_EQ(Region::fromOutline(hole, h), Acad::eOk);
  EXPECT_EQ(r.booleanOper(RegionOperation::kSubtract, h), Acad::eOk);
  return r;
}

struct Parcels : ::testing::Test {
  // A: 100 x 100 with a square hole of 20 x 20; B: 100 x 100 overlapping A by 50 x 50, with a
  // round hole of radius 10 outside A.
  Region a = parcel(rectangle(0, 0, 100, 100), rectangle(20, 20, 40, 40));
  Region b = parcel(rectangle(50, 50, 150, 150), outlineFromCircle({kX + 120, kY + 120}, 10));
  const double areaA = 10000 - 400;
  const double areaB = 10000 - M_PI * 100;
  // The shared square runs from 50 to 100 both ways. A's hole ends at 40 and B's starts at 110, so
  // neither takes anything from it.
  const double overlap = 2500;
};

TEST_F(Parcels, BooleanOperationsGiveTheExpectedAreas) {
  struct Case {
    RegionOperation op;
    double area;
  };
  // The union is 9600 + 9685.84 - 2500 = 16785.84, since the shared part would otherwise count
  // twice.
  for (const Case& c : {Case{RegionOperation::kUnite, areaA + areaB - overlap},
                        Case{RegionOperation::kIntersect, overlap},
                        Case{RegionOperation::kSubtract, areaA - overlap}}) {
    Region r = a;
    ASSERT_EQ(r.booleanOper(c.op, b), Acad::eOk);
    EXPECT_NEAR(r.area(), c.area, c.area * 1e-6) << static_cast<int>(c.op);
  }
  // The operands must come through unchanged; b is the one passed to the operation.
  EXPECT_NEAR(a.area(), areaA, areaA * 1e-12);
  EXPECT_NEAR(b.area(), areaB, areaB * 1e-9);
}

TEST_F(Parcels, ResultsKeepInputVerticesBitForBitAndArcsAsArcs) {
  Region u = a;
  ASSERT_EQ(u.booleanOper(RegionOperation::kUnite, b), Acad::eOk);
  // The parcels overlap, so they join into one face, and both holes survive because neither is
  // covered by the other parcel.
  ASSERT_EQ(u.faces().size(), 1u);
  const RegionFace& face = u.faces()[0];
  ASSERT_EQ(face.holes.size(), 2u);
  // Outer loop: 8 corners, each an input vertex or an exact crossing of axis-parallel edges.
  std::vector<std::pair<double, double>> corners;
  for (const AcGePoint2d& p : face.outer.points) corners.push_back({p.x, p.y});
  EXPECT_EQ(corners.size(), 8u);
  const std::vector<std::pair<double, double>> inputs = {{kX + 0, kY + 0},    {kX + 100, kY + 0},
                                                         {kX + 150, kY + 50}, {kX + 150, kY + 150},
                                                         {kX + 50, kY + 150}, {kX + 0, kY + 100}};
  // Six of the eight corners are input vertices and are compared without tolerance. The other two,
  // (100, 50) and (50, 100), are the crossings and are covered only by the count.
  for (const auto& p : inputs) {
    EXPECT_NE(std::find(corners.begin(), corners.end(), p), corners.end())
        << p.first << "," << p.second;
  }
  // Straight edges must have a bulge of exactly zero, not a tiny one left over from rounding.
  for (double b : face.outer.bulges) EXPECT_EQ(b, 0.0);
  // The round hole comes back as arcs, not as chords.
  bool foundRound = false;
  for (const Outline& hole : face.holes) {
    // The square hole also has four vertices, so it is the bulge that tells the round one apart.
    if (hole.points.size() <= 4 && hole.bulges[0] != 0.0) {
      foundRound = true;
      double sweep = 0;
      // The inverse of the bulge formula: a bulge of -1 gives 4 * atan(-1), a clockwise half turn.
      // Summed round the loop, the sweeps must make one full clockwise turn.
      for (double bulge : hole.bulges) sweep += 4 * std::atan(bulge);
      EXPECT_NEAR(sweep, -2 * M_PI, 1e-9);  // holes run clockwise
    }
  }
  EXPECT_TRUE(foundRound);
}

TEST_F(Parcels, DisjointAndEmptyCases) {
  Region far;
  ASSERT_EQ(Region::fromOutline(rectangle(1000, 1000, 1010, 1010), far), Acad::eOk);

  Region u = a;
  ASSERT_EQ(u.booleanOper(RegionOperation::kUnite, far), Acad::eOk);
  EXPECT_EQ(u.faces().size(), 2u);
  EXPECT_NEAR(u.area(), areaA + 100, 1e-6);

  Region i = a;
  // Having nothing in common is a valid outcome: the status is eOk and the region is empty.
  ASSERT_EQ(i.booleanOper(RegionOperation::kIntersect, far), Acad::eOk);
  EXPECT_TRUE(i.isEmpty());
  EXPECT_EQ(i.area(), 0.0);

  Region s = a;
  // Every edge coincides with its counterpart here, and no slivers may remain.
  ASSERT_EQ(s.booleanOper(RegionOperation::kSubtract, a), Acad::eOk);
  EXPECT_TRUE(s.isEmpty());

  Region empty;
  // An empty region is a valid operand: uniting with it gives the other region.
  ASSERT_EQ(empty.booleanOper(RegionOperation::kUnite, a), Acad::eOk);
  EXPECT_NEAR(empty.area(), areaA, 1e-6);
  Region none;
  ASSERT_EQ(none.booleanOper(RegionOperation::kIntersect, Region()), Acad::eOk);
  EXPECT_TRUE(none.isEmpty());
}

// Cutting many pieces to one prepared region gives what intersecting each piece with it gives:
// the same areas, the round hole's arcs kept, and nothing for a piece outside or an empty region.
TEST_F(Parcels, AClipperCutsEachPieceAsTheIntersectionDoes) {
  RegionClipper clipper(b);
  // B spans 50 to 150 in x and its hole 110 to 130. The bands at -20 and 300 miss B, the one at 40
  // crosses its left edge, and those at 110 and 125 cut through the hole, so its arcs become part
  // of an outer boundary.
  for (double x0 : {-20.0, 40.0, 110.0, 125.0, 300.0}) {
    Region band;
    ASSERT_EQ(Region::fromOutline(rectangle(x0, -10, x0 + 15, 200), band), Acad::eOk);
    Region expected = band, cut;
    ASSERT_EQ(expected.booleanOper(RegionOperation::kIntersect, b), Acad::eOk);
    ASSERT_EQ(clipper.intersect(band, cut), Acad::eOk);
    EXPECT_NEAR(cut.area(), expected.area(), 1e-6) << x0;
    ASSERT_EQ(cut.faces().size(), expected.faces().size()) << x0;
    for (std::size_t f = 0; f < cut.faces().size(); ++f) {
      EXPECT_EQ(cut.faces()[f].holes.size(), expected.faces()[f].holes.size()) << x0;
      const std::vector<double>& bulges = cut.faces()[f].outer.bulges;
      // Faces and bulges are compared by index, so the clipper must also return them in the same
      // order as booleanOper.
      ASSERT_EQ(bulges.size(), expected.faces()[f].outer.bulges.size()) << x0;
      for (std::size_t i = 0; i < bulges.size(); ++i)
        EXPECT_NEAR(bulges[i], expected.faces()[f].outer.bulges[i], 1e-9) << x0;
    }
  }
  Region band, cut;
  ASSERT_EQ(Region::fromOutline(rectangle(0, 0, 10, 10), band), Acad::eOk);
  // The braces matter: with parentheses this line would declare a function instead of a variable.
  RegionClipper nothing{Region()};
  ASSERT_EQ(nothing.intersect(band, cut), Acad::eOk);
  EXPECT_TRUE(cut.isEmpty());
  ASSERT_EQ(clipper.intersect(Region(), cut), Acad::eOk);
  EXPECT_TRUE(cut.isEmpty());
}

TEST(Region, RefusesOpenOrDegenerateOutlines) {
  Outline open = rectangle(0, 0, 1, 1);
  open.closed = false;
  // Two points joined by straight segments enclose no area, so closing the outline does not help.
  Outline flat;
  flat.closed = true;
  flat.append({0, 0});
  flat.append({1, 0});
  Region r;
  EXPECT_EQ(Region::fromOutline(open, r), Acad::eInvalidInput);
  EXPECT_EQ(Region::fromOutline(flat, r), Acad::eInvalidInput);
  std::vector<Region> made;
  // One bad outline rejects the whole list, and the good one before it must not be left in the
  // result.
  EXPECT_EQ(Region::fromOutlines({rectangle(0, 0, 1, 1), open}, made), Acad::eInvalidInput);
  EXPECT_TRUE(made.empty());
}

TEST(Region, UniteAllDissolvesOverlapsAndCountsArcsExactly) {
  // A row of overlapping squares with a round tab on the last one.
  std::vector<Outline> outlines;
  // The squares start 8 apart and are 10 wide, so neighbours overlap by 2 and the row ends at 4 *
  // 8 + 10 = 42.
  for (int i = 0; i < 5; ++i) outlines.push_back(rectangle(i * 8.0, 0, i * 8.0 + 10, 10));
  outlines.push_back(outlineFromCircle({kX + 50, kY + 5}, 3));  // clear of the squares
  Region r;
  ASSERT_EQ(Region::uniteAll(outlines, r), Acad::eOk);
  EXPECT_EQ(r.faces().size(), 2u);
  // The row counts as 42 * 10, not as five times 100, and the circle adds 9 pi. At 1e-9 an area
  // taken from chords would not pass.
  EXPECT_NEAR(r.area(), 42 * 10 + M_PI * 9, 1e-9);
}

}  // namespace
