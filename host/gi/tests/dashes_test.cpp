/*
 * Checks how a linetype pattern is laid along a path and sorted into runs for dashes, points for
 * dots and marks for texts. Each test parses its pattern from linetype text, applies it with a
 * scale and a minimum length, and compares the results with positions worked out by distance along
 * the path.
 */
#include "host/gi/dashes.h"

#include <gtest/gtest.h>

namespace {

AcGiLinetype linetypeOf(const char* text) {
  AcGiLinetypeFile file;
  // EXPECT is used because ASSERT cannot appear in a function that returns a value. After a failed
  // parse, at(0) throws if the list is empty.
  EXPECT_TRUE(acgiParseLinetypes(text, file));
  return file.linetypes.at(0);
}

void expectXY(const AcGePoint3d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

}  // namespace

TEST(Dashes, DashGapDotAlongAStraightPath) {
  const AcGiLinetype dashdot = linetypeOf("*DASHDOT,x\nA,15,-3,0,-3\n");
  AcGiDashes dashes;
  // One repeat is 15 + 3 + 0 + 3 = 21 long, with the dot at 15 + 3 = 18. The second dash would run
  // from 21 to 36.
  acgiApplyLinetype({{0, 0, 0}, {30, 0, 0}}, dashdot, 1.0, 0.0, dashes);
  ASSERT_EQ(dashes.runs.size(), 2u);
  expectXY(dashes.runs[0].front(), 0, 0);
  expectXY(dashes.runs[0].back(), 15, 0);
  expectXY(dashes.runs[1].front(), 21, 0);
  expectXY(dashes.runs[1].back(), 30, 0);  // cut at the path's end
  ASSERT_EQ(dashes.dots.size(), 1u);
  expectXY(dashes.dots[0], 18, 0);
}

TEST(Dashes, ScaledDashTurnsCornersAndTextsStandWhereThePatternPutsThem) {
  const AcGiLinetype pipe =
      linetypeOf("*GX_GS,x\nA,7.5,-1,[\"J\",STANDARD,S=2.5,U=0,X=-0.7,Y=-1.25],-1\n");
  AcGiDashes dashes;
  // Scaled by 2, the dash is 15 long and each gap 2, so the text stands at distance 17, which is
  // 10 along the first leg and 7 up the second. The next dash starts at 19, or (10, 9). The X and
  // Y offsets are not included in the mark's position.
  acgiApplyLinetype({{0, 0, 0}, {10, 0, 0}, {10, 20, 0}}, pipe, 2.0, 0.0, dashes);
  ASSERT_GE(dashes.runs.size(), 2u);
  const std::vector<AcGePoint3d>& first = dashes.runs[0];
  ASSERT_EQ(first.size(), 3u);  // 0..15 passes the corner at 10
  expectXY(first[1], 10, 0);
  expectXY(first[2], 10, 5);
  ASSERT_GE(dashes.marks.size(), 1u);
  expectXY(dashes.marks[0].at, 10, 7);
  EXPECT_NEAR(dashes.marks[0].direction.y, 1, 1e-12);
  EXPECT_EQ(dashes.marks[0].element->text, L"J");
  expectXY(dashes.runs[1].front(), 10, 9);
}

TEST(Dashes, PatternsTooFineOrTooManyDrawTheWholePath) {
  const AcGiLinetype hidden = linetypeOf("*HIDDEN,x\nA,6,-2\n");
  const std::vector<AcGePoint3d> path{{0, 0, 0}, {1000, 0, 0}};
  struct Case {
    double scale;
    double minimum;
    std::size_t maxRepeats;
    std::size_t runs;
  };
  // Scale 0.001 makes the pattern 0.008 long, which needs 125000 repeats against the 20000
  // allowed. Each fallback gives one run, not an empty result.
  for (const Case& c : std::initializer_list<Case>{
           {1.0, 0.0, 20000, 125},  // 8 long: 125 dashes
           {1.0, 10.0, 20000, 1},   // shorter than a pixel would show
           {0.001, 0.0, 20000, 1},  // more repeats than allowed
           {0.0, 0.0, 20000, 1},    // no pattern length
       }) {
    AcGiDashes dashes;
    acgiApplyLinetype(path, hidden, c.scale, c.minimum, dashes, c.maxRepeats);
    EXPECT_EQ(dashes.runs.size(), c.runs) << c.scale << " " << c.minimum;
  }
}
