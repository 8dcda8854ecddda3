/*
 * Checks hatching from the pattern file to the finished line segments, and beside it gradient
 * names, hatch areas and winding numbers. Patterns are read from the shipped file or parsed from
 * text, looked up by name, and laid over closed outlines, which cut the pattern lines to the area
 * between outer loop and island. The outlines sit at the survey corner, so the evaluation works on
 * large coordinates; results are moved back to the corner before they are compared with small
 * hand-made numbers.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

#include "host/ge/hatch_evaluate.h"
#include "host/ge/hatch_gradient.h"
#include "host/ge/hatch_pattern.h"
#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::kSurvey;

// Builds a closed rectangle from corners given relative to the survey corner. It runs
// counter-clockwise when x0 < x1 and y0 < y1.
Outline square(double x0, double y0, double x1, double y1) {
  Outline o;
  o.closed = true;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    o.append({kSurvey.x + x, kSurvey.y + y});
  return o;
}

std::vector<HatchPattern> shippedPatterns() {
  std::vector<HatchPattern> patterns;
  int bad = 0;
  // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and cannot
  // stand in a function that returns one.
  EXPECT_EQ(readHatchPatternFile(PXA_SOURCE_DIR "/dist/support/acad.pat", patterns, &bad),
            Acad::eOk)
      << "line " << bad;
  return patterns;
}

TEST(HatchPatternFile, HoldsEveryPatternTheSystemNames) {
  const std::vector<HatchPattern> patterns = shippedPatterns();
  for (const wchar_t* name :
       {L"SOLID",      L"NET",        L"GRASS",      L"AR-SAND",    L"DOTS",       L"PXA_PAT049",
        L"PXA_PAT076", L"PXA_PAT102", L"PXA_PAT148", L"PXA_PAT158", L"PXA_PAT201", L"PXA_PAT225",
        L"LINE",       L"NET3",       L"DASH",       L"STEEL",      L"PLAST",      L"PLASTI",
        L"ZIGZAG",     L"CORK",       L"ANSI33",     L"ANSI38",     L"GRATE",      L"EARTH",
        L"BOX",        L"ANGLE",      L"HEX",        L"AR-HBONE",   L"AR-B816",    L"TRIANG",
        L"CROSS",      L"BRASS",      L"STARS",      L"SQUARE",     L"MUDST",      L"GRAVEL"}) {
    const HatchPattern* p = findHatchPattern(patterns, name);
    ASSERT_NE(p, nullptr) << name;
    // SOLID must be the one name of this list without lines; any other empty entry would draw
    // nothing.
    EXPECT_EQ(p->lines.empty(), std::wstring(name) == L"SOLID") << name;
    // offset.y is the distance from one line of a family to the next; at 0 they would all lie on
    // top of each other.
    for (const HatchPatternLine& l : p->lines) EXPECT_NE(l.offset.y, 0.0) << name;
  }
  // The file holds the name in capitals, so these lookups show that case is ignored.
  EXPECT_NE(findHatchPattern(patterns, L"net"), nullptr);
  EXPECT_TRUE(findHatchPattern(patterns, L"solid")->isSolid());
}

TEST(HatchPatternFile, ParsesLinesAndRefusesMalformedOnes) {
  std::vector<HatchPattern> patterns;
  // One text mixes what the parser has to put up with: a comment line, both kinds of line end,
  // blanks after commas, a comment behind the data, a line without dashes and a header without a
  // description.
  ASSERT_EQ(
      parseHatchPatterns("; comment\r\n*MINE, Two families\r\n90, 1,2, 0.5,0.25, 1,-0.5,0 ; tail\n"
                         "0,0,0,0,1\n*BARE\n",
                         patterns),
      Acad::eOk);
  ASSERT_EQ(patterns.size(), 2u);
  EXPECT_EQ(patterns[0].name, L"MINE");
  EXPECT_EQ(patterns[0].description, L"Two families");
  ASSERT_EQ(patterns[0].lines.size(), 2u);
  const HatchPatternLine& l = patterns[0].lines[0];
  // The file gives degrees and the pattern holds radians.
  EXPECT_DOUBLE_EQ(l.angle, M_PI / 2);
  EXPECT_EQ(l.origin.x, 1);
  EXPECT_EQ(l.offset.y, 0.25);
  EXPECT_EQ(l.dashes, (std::vector<double>{1, -0.5, 0}));
  EXPECT_TRUE(patterns[1].lines.empty());
  // Having no lines does not make a pattern solid, so the two must be asked separately.
  EXPECT_FALSE(patterns[1].isSolid());

  struct Bad {
    const char* text;
    int line;
  };
  for (const Bad& b : {Bad{"0,0,0,0,1\n", 1}, Bad{"*A\n0,0,0,0\n", 2}, Bad{"*A\n\n0,0,x,0,1\n", 3},
                       Bad{"*A\n0,,0,0,1\n", 2}, Bad{"*, no name\n", 1}}) {
    // One entry is put in beforehand to show that a failed parse neither clears nor extends the
    // caller's list.
    std::vector<HatchPattern> kept(1);
    int line = 0;
    EXPECT_EQ(parseHatchPatterns(b.text, kept, &line), Acad::eInvalidInput) << b.text;
    EXPECT_EQ(line, b.line) << b.text;
    EXPECT_EQ(kept.size(), 1u);  // untouched on failure
  }
  std::vector<HatchPattern> none;
  EXPECT_EQ(readHatchPatternFile(PXA_BINARY_DIR "/no-such.pat", none), Acad::eFileNotFound);
}

using Seg = std::tuple<double, double, double, double>;

// Segments relative to the survey corner, rounded to 1e-9 and sorted.
std::vector<Seg> relative(const std::vector<HatchSegment>& segments) {
  // Near 3500000 a double is only good to about 5e-10, so a difference may come out as
  // 4.2500000004. Rounding makes it 4.25 and lets the tests compare with ==.
  auto r = [](double v) { return std::round(v * 1e9) / 1e9; };
  std::vector<Seg> out;
  for (const HatchSegment& s : segments) {
    out.emplace_back(r(s.start.x - kSurvey.x), r(s.start.y - kSurvey.y), r(s.end.x - kSurvey.x),
                     r(s.end.y - kSurvey.y));
  }
  // Sorting makes the comparison independent of the order in which lines are produced. Start and
  // end are not swapped, so the direction of a segment still counts.
  std::sort(out.begin(), out.end());
  return out;
}

// gtest builds the fixture anew for each test, so a test may change its patterns and loops freely.
// The area between the loops is 100 - 4 = 96.
struct IslandHatch : ::testing::Test {
  std::vector<HatchPattern> patterns = shippedPatterns();
  // A 10 x 10 square with a 2 x 2 island, placed so that no pattern line meets a vertex.
  std::vector<Outline> loops{square(0.5, 0.5, 10.5, 10.5), square(4.25, 4.25, 6.25, 6.25)};
};

TEST_F(IslandHatch, NetDrawsTheGridAroundTheIsland) {
  std::vector<HatchSegment> segments;
  // NET spaces its lines 0.125 apart: scale 8 gives a grid of 1 through the world origin.
  ASSERT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"NET"), 8, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eOk);
  std::vector<Seg> expected;
  for (int k = 1; k <= 10; ++k) {
    const bool cut = k == 5 || k == 6;  // the lines through the island
    for (const auto& [a, b] :
         cut ? std::vector<std::pair<double, double>>{{0.5, 4.25}, {6.25, 10.5}}
             : std::vector<std::pair<double, double>>{{0.5, 10.5}}) {
      expected.emplace_back(a, k, b, k);  // horizontal
      expected.emplace_back(k, a, k, b);  // vertical
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(relative(segments), expected);
}

TEST_F(IslandHatch, DashesKeepTheirPhaseFromLineToLine) {
  std::vector<HatchSegment> segments;
  // DASH at scale 8: dash 1, gap 0.5, lines 1 apart, each line's dashes moved 0.5 along;
  // pattern origin at the survey corner.
  ASSERT_EQ(evaluateHatchPattern({square(0.5, 0.5, 10.5, 10.5)},
                                 *findHatchPattern(patterns, L"DASH"), 8, 0, kSurvey, segments),
            Acad::eOk);
  std::vector<Seg> lineOne;
  for (const Seg& s : relative(segments))
    if (std::get<1>(s) == 1) lineOne.push_back(s);
  // Line 1 starts its dashes at x = 0.5: [0.5, 1.5], [2, 3], ... up to the edge at 10.5.
  std::vector<Seg> expected;
  // Dash and gap repeat every 1.5, so the last dash starts at 9.5 and ends right on the edge.
  for (double x = 0.5; x < 10.5; x += 1.5) expected.emplace_back(x, 1, std::min(x + 1, 10.5), 1);
  EXPECT_EQ(lineOne, expected);
}

TEST_F(IslandHatch, TurnedPatternStaysInsideAndOutOfTheIsland) {
  std::vector<HatchSegment> segments;
  ASSERT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"NET"), 4, 30 * M_PI / 180,
                                 {kSurvey.x + 0.1, kSurvey.y + 0.2}, segments),
            Acad::eOk);
  ASSERT_FALSE(segments.empty());
  auto inside = [](const AcGePoint2d& p, double x0, double y0, double x1, double y1) {
    return p.x > kSurvey.x + x0 && p.x < kSurvey.x + x1 && p.y > kSurvey.y + y0 &&
           p.y < kSurvey.y + y1;
  };
  double length = 0;
  for (const HatchSegment& s : segments) {
    // Ends lie on the outlines, where rounding could put them on either side. The middle of a
    // segment is clear of that and tells whether the piece was kept rightly.
    const AcGePoint2d mid((s.start.x + s.end.x) / 2, (s.start.y + s.end.y) / 2);
    EXPECT_TRUE(inside(mid, 0.5, 0.5, 10.5, 10.5) && !inside(mid, 4.25, 4.25, 6.25, 6.25));
    length += s.start.distanceTo(s.end);
  }
  // Two families of lines 0.5 apart over an area of 96.
  EXPECT_NEAR(length, 2 * 96 / 0.5, 2 * 44 * 0.5);
}

TEST_F(IslandHatch, DensePatternIsRefusedWithItsStatus) {
  // Starts with one segment so that the check for an empty result shows the refusal clearing it.
  std::vector<HatchSegment> segments{HatchSegment{}};
  // At this scale the lines are 0.0000125 apart, some 800000 of them across the square for each
  // family.
  EXPECT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"NET"), 1e-4, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eHatchTooDense);
  EXPECT_TRUE(segments.empty());
  // Fixes the number itself, which comparing by name would not notice changing.
  EXPECT_EQ(static_cast<int>(Acad::eHatchTooDense), 420);
  EXPECT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"AR-SAND"), 1e-3, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eHatchTooDense);
  // A scale of 0 is wrong input, not a dense pattern, and has its own status.
  EXPECT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"NET"), 0, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eInvalidInput);
}

// Evaluations one after another, of many families, many lines, few and refused, each give what
// they give alone, at their size: nothing of an earlier one is left in or beside a later one.
TEST_F(IslandHatch, EachEvaluationStandsAloneAndIsHandedOutAtItsSize) {
  const struct {
    const wchar_t* pattern;
    double scale;
    Acad::ErrorStatus status;
  } runs[] = {{L"AR-HBONE", 0.05, Acad::eOk}, {L"NET", 8, Acad::eOk},
              {L"NET", 1e-4, Acad::eHatchTooDense}, {L"AR-B816", 0.02, Acad::eOk},
              {L"LINE", 3, Acad::eOk}};
  std::vector<std::vector<HatchSegment>> alone;
  for (const auto& run : runs) {
    std::vector<HatchSegment> segments;
    ASSERT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, run.pattern), run.scale, 0.3,
                                   AcGePoint2d::kOrigin, segments),
              run.status);
    // No spare capacity may be handed out; for the refused run this means none at all.
    EXPECT_EQ(segments.capacity(), segments.size());
    alone.push_back(segments);
  }
  // Makes sure the runs really differ in size, so that a small one after a large one would show
  // leftovers.
  EXPECT_GT(alone[0].size(), 10 * alone[1].size());
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = std::size(runs); i-- > 0;) {
      std::vector<HatchSegment> segments{HatchSegment{}};
      EXPECT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, runs[i].pattern),
                                     runs[i].scale, 0.3, AcGePoint2d::kOrigin, segments),
                runs[i].status);
      ASSERT_EQ(segments.size(), alone[i].size()) << i;
      for (std::size_t k = 0; k < segments.size(); ++k) {
        const HatchSegment& got = segments[k];
        const HatchSegment& want = alone[i][k];
        // Compared without a tolerance: equal input must give the very same numbers, whatever ran
        // before.
        EXPECT_TRUE(got.start.x == want.start.x && got.start.y == want.start.y &&
                    got.end.x == want.end.x && got.end.y == want.end.y)
            << i << " " << k;
      }
    }
}

// A pattern origin so far away that its line numbers overflow (a damaged drawing) is too dense.
TEST_F(IslandHatch, AnOriginFarAwayIsRefusedAsTooDense) {
  std::vector<HatchSegment> segments{HatchSegment{}};
  EXPECT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"NET"), 1, 0,
                                 AcGePoint2d(0, 1e300), segments),
            Acad::eHatchTooDense);
  EXPECT_TRUE(segments.empty());
}

TEST_F(IslandHatch, SolidAndDotsAndArcs) {
  std::vector<HatchSegment> segments;
  // Solid filling succeeds without a single segment, so an empty result alone is no sign of
  // failure.
  ASSERT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"SOLID"), 1, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eOk);
  EXPECT_TRUE(segments.empty());

  ASSERT_EQ(evaluateHatchPattern(loops, *findHatchPattern(patterns, L"DOTS"), 8, 0,
                                 AcGePoint2d::kOrigin, segments),
            Acad::eOk);
  ASSERT_FALSE(segments.empty());
  // A dot comes out as a segment without any extent in x.
  for (const HatchSegment& s : segments) EXPECT_EQ(s.start.x, s.end.x);

  // A round loop: every line ends on the circle itself, not on a chord of it.
  const AcGePoint2d c(kSurvey.x + 3.3, kSurvey.y + 2.7);
  ASSERT_EQ(evaluateHatchPattern({outlineFromCircle(c, 5)}, *findHatchPattern(patterns, L"LINE"), 2,
                                 0.3, AcGePoint2d::kOrigin, segments),
            Acad::eOk);
  EXPECT_GT(segments.size(), 30u);
  for (const HatchSegment& s : segments) {
    EXPECT_NEAR(s.start.distanceTo(c), 5, 1e-8);
    EXPECT_NEAR(s.end.distanceTo(c), 5, 1e-8);
  }
}

TEST(HatchGradient, NamesByNumber) {
  EXPECT_STREQ(gradientName(0), L"LINEAR");
  EXPECT_STREQ(gradientName(8), L"INVCURVED");
  // Numbers outside the table, above or below, fall back to the first name.
  EXPECT_STREQ(gradientName(9), L"LINEAR");
  EXPECT_STREQ(gradientName(-1), L"LINEAR");
  EXPECT_TRUE(isGradientName(L"invhemispherical"));
  EXPECT_FALSE(isGradientName(L"RADIAL"));
}

}  // namespace

namespace {

TEST(HatchArea, IslandsAndIslandsWithinThemByOddEven) {
  Outline hole = square(4, 4, 6, 6);
  reverseOutline(hole);  // the way a hole runs does not matter
  const std::vector<Outline> loops{square(0, 0, 10, 10), hole,
                                   outlineFromCircle({kSurvey.x + 5, kSurvey.y + 5}, 0.5)};
  // Each loop turns inside into outside again: 100 for the square, less 4 for the hole, plus pi /
  // 4 for the disc of radius 0.5 within the hole.
  EXPECT_NEAR(hatchLoopsArea(loops), 100 - 4 + M_PI / 4, 1e-9);
  // Loops side by side simply add up, 100 + 4.
  EXPECT_NEAR(hatchLoopsArea({square(0, 0, 10, 10), square(20, 0, 22, 2)}), 104, 1e-9);
  EXPECT_EQ(hatchLoopsArea({}), 0.0);
}

TEST(HatchArea, WindingRoundArcs) {
  // A half disc bulging east of its chord: points between the chord and the arc are inside.
  Outline halfDisc;
  halfDisc.closed = true;
  // A bulge is the tangent of a quarter of the sweep, so 1 is a half circle. Positive runs
  // counter-clockwise, from (0, -1) by way of (1, 0) to (0, 1), which also gives the winding
  // number its sign.
  halfDisc.append({kSurvey.x, kSurvey.y - 1}, 1.0);
  halfDisc.append({kSurvey.x, kSurvey.y + 1}, 0.0);
  EXPECT_EQ(outlineWindingNumber(halfDisc, {kSurvey.x + 0.9, kSurvey.y}), 1);
  EXPECT_EQ(outlineWindingNumber(halfDisc, {kSurvey.x - 0.1, kSurvey.y}), 0);
  EXPECT_EQ(outlineWindingNumber(halfDisc, {kSurvey.x + 1.1, kSurvey.y}), 0);
}

}  // namespace
