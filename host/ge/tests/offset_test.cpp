/*
 * Checks curve offsetting against hand-worked results, measured distances and a second way of
 * computing the same offset. A positive distance moves a curve to the right of its direction of
 * travel, which is outwards for a counter-clockwise outline; a negative one moves it to the left.
 * The table cases compare vertices and bulges by index, while the ellipse, spline, random and
 * zigzag tests sample the result and measure back to the input. The last test requires
 * offsetOutline and trimmedOffset to agree exactly on status and geometry. Outlines are built near
 * a large survey corner, so rounding at such coordinates is part of what is tested.
 */
#include "host/ge/offset.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "host/ge/nurbcurve3d.h"
#include "host/ge/offset_units.h"
#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::V;

// Survey coordinates: every case runs relative to this corner.
const AcGePoint2d kOddSurvey(500000.37, 3500000.81);

// Cases are written near the origin and shifted here, so the tables stay readable while the code
// under test sees coordinates in the millions. A vertex's bulge describes the segment that starts
// at that vertex.
Outline outline(std::initializer_list<V> vertices, bool closed) {
  Outline o;
  o.closed = closed;
  for (const V& v : vertices) o.append({kOddSurvey.x + v.x, kOddSurvey.y + v.y}, v.bulge);
  return o;
}

// A bulge is the tangent of a quarter of the sweep: 180 degrees gives tan(45) = 1 and 90 degrees
// gives about 0.414. A negative sweep gives a negative bulge, which means a clockwise arc.
double bulgeOf(double sweepDegrees) { return std::tan(sweepDegrees * M_PI / 180 / 4); }

const double kT = bulgeOf(90);                // a quarter circle
// At 1 below the centre the circle of radius 6 is sqrt(36 - 1) = 5.916 wide to each side, so x is
// about 9.084. The right-hand crossing is its mirror image, 30 - kNotchX.
const double kNotchX = 15 - std::sqrt(35.0);  // y = -1 meets the circle r 6 at (15, 0)
// The line cuts asin(1/6), about 9.6 degrees, off each end of the half circle, which leaves about
// 160.8 degrees.
const double kTrimSweep = 180 - 2 * std::asin(1.0 / 6) * 180 / M_PI;
// The inner circle has radius 5 - 1 = 4, so the crossing is at 15 - sqrt(16 - 1), about 11.127.
const double kExtendX = 15 - std::sqrt(15.0);  // y = 1 meets the circle r 4
// Here the arc runs on past the half circle by asin(1/4), about 14.5 degrees, at each end, for
// about 209 degrees in total.
const double kExtendSweep = 180 + 2 * std::asin(1.0 / 4) * 180 / M_PI;
// By symmetry they meet at x = 15, which is 5 from either centre, so y = sqrt(36 - 25), about
// 3.317.
const double kMeetY = std::sqrt(11.0);  // circles r 6 about (10,0), (20,0) meet
// The arc about (10, 0) starts straight above its centre at 90 degrees and ends at atan2(3.317,
// 5), about 33.6 degrees. The sweep is therefore about -56.4 degrees, clockwise.
const double kRoundSweep = std::atan2(kMeetY, 5) * 180 / M_PI - 90;

// One row of the table: an input, a signed distance and the exact outlines wanted back.
struct Case {
  const char* name;
  Outline input;
  double distance;
  // Vertices are compared by index, so these lists must begin at the vertex where the result
  // begins, not just describe the same shape.
  std::vector<std::vector<V>> expected;  // each result curve's vertices
  bool closed;
};

// An open polyline: line, a half circle bulging south (centre (15, 0), radius 5), line.
Outline hump() { return outline({{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {30, 0, 0}}, false); }

// A 10 x 10 square with corners rounded at radius 1, counter-clockwise.
Outline roundedSquare() {
  // Each kT sits on the vertex where a corner arc begins; the 0 entries start the straight sides.
  return outline({{1, 0, 0},
                  {9, 0, kT},
                  {10, 1, 0},
                  {10, 9, kT},
                  {9, 10, 0},
                  {1, 10, kT},
                  {0, 9, 0},
                  {0, 1, kT}},
                 true);
}

// A 20 x 20 square with a 2 wide, 3 deep notch in its bottom edge, counter-clockwise.
Outline notched() {
  // The notch walls are 2 apart and both move by the distance, so an outward offset of more than 1
  // closes the notch. Offsetting inwards by 2 moves the walls from 9 and 11 to 7 and 13 and the
  // notch's end from 3 to 5.
  return outline({{0, 0, 0},
                  {9, 0, 0},
                  {9, 3, 0},
                  {11, 3, 0},
                  {11, 0, 0},
                  {20, 0, 0},
                  {20, 20, 0},
                  {0, 20, 0}},
                 true);
}

std::vector<Case> cases() {
  // The path runs east and then north, so its right side is the outside of the corner: +1 puts the
  // corner at (11, -1) and -1 puts it at (9, 1).
  const Outline ell = outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  const Outline square = outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  // The ends are half circles of radius 5. Offsets of 2 and -2 change the radius to 7 and 3 but
  // not the sweep, so the bulge stays 1.
  const Outline stadium = outline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 1}}, true);
  // An arc disappears once the inward distance exceeds its radius. For the rounded square 1 - 3 is
  // negative, so the sides at 3 and 7 meet in sharp corners. For the hump 5 - 6 is negative too,
  // but there arcs of radius 6 about the line ends (10, 0) and (20, 0) fill the gap and meet at
  // (15, 3.317).
  return {
      {"open corner, outside: extended", ell, 1, {{{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}}, false},
      {"open corner, inside: trimmed", ell, -1, {{{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}}, false},
      {"square outward", square, 1, {{{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}}}, true},
      {"square inward", square, -1, {{{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}}, true},
      {"stadium outward: arcs stay arcs",
       stadium,
       2,
       {{{0, -2, 0}, {10, -2, 1}, {10, 12, 0}, {0, 12, 1}}},
       true},
      {"stadium inward", stadium, -2, {{{0, 2, 0}, {10, 2, 1}, {10, 8, 0}, {0, 8, 1}}}, true},
      {"rounded corners outward",
       roundedSquare(),
       2,
       {{{1, -2, 0},
         {9, -2, kT},
         {12, 1, 0},
         {12, 9, kT},
         {9, 12, 0},
         {1, 12, kT},
         {-2, 9, 0},
         {-2, 1, kT}}},
       true},
      {"rounded corners inward past their radius: arcs removed",
       roundedSquare(),
       -3,
       {{{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}}},
       true},
      {"notch swallowed",
       notched(),
       2,
       {{{-2, -2, 0}, {22, -2, 0}, {22, 22, 0}, {-2, 22, 0}}},
       true},
      {"notch widened inward",
       notched(),
       -2,
       {{{2, 2, 0},
         {7, 2, 0},
         {7, 5, 0},
         {13, 5, 0},
         {13, 2, 0},
         {18, 2, 0},
         {18, 18, 0},
         {2, 18, 0}}},
       true},
      {"hump, outer side: line trimmed on the arc",
       hump(),
       1,
       {{{0, -1, 0}, {kNotchX, -1, bulgeOf(kTrimSweep)}, {30 - kNotchX, -1, 0}, {30, -1, 0}}},
       false},
      {"hump, inner side: line extended to the arc",
       hump(),
       -1,
       {{{0, 1, 0}, {kExtendX, 1, bulgeOf(kExtendSweep)}, {30 - kExtendX, 1, 0}, {30, 1, 0}}},
       false},
      {"hump, inner side past the radius: arc swallowed, corners rounded",
       hump(),
       -6,
       {{{0, 6, 0},
         {10, 6, bulgeOf(kRoundSweep)},
         {15, kMeetY, bulgeOf(kRoundSweep)},
         {20, 6, 0},
         {30, 6, 0}}},
       false},
  };
}

// The counts are asserted before anything is indexed, so a result with too few curves or vertices
// stops the test instead of reading past the end.
TEST(Offset, CasesPointByPointAtSurveyCoordinates) {
  for (const Case& c : cases()) {
    std::vector<Outline> result;
    ASSERT_EQ(offsetOutline(c.input, c.distance, result), Acad::eOk) << c.name;
    ASSERT_EQ(result.size(), c.expected.size()) << c.name;
    for (size_t k = 0; k < result.size(); ++k) {
      const Outline& got = result[k];
      const std::vector<V>& want = c.expected[k];
      EXPECT_EQ(got.closed, c.closed) << c.name;
      ASSERT_EQ(got.points.size(), want.size()) << c.name;
      for (size_t i = 0; i < want.size(); ++i) {
        // Neighbouring doubles near 3,500,000 are about 4.7e-10 apart, so 1e-8 allows some twenty
        // rounding steps. Bulges do not carry the survey offset and get a tighter limit.
        EXPECT_NEAR(got.points[i].x, kOddSurvey.x + want[i].x, 1e-8) << c.name << " vertex " << i;
        EXPECT_NEAR(got.points[i].y, kOddSurvey.y + want[i].y, 1e-8) << c.name << " vertex " << i;
        EXPECT_NEAR(got.bulges[i], want[i].bulge, 1e-9) << c.name << " bulge " << i;
      }
    }
  }
}

// A square of side 10 has nothing left beyond 5 inwards, and a circle of radius 5 is already
// refused at -5, where the radius would be zero.
TEST(Offset, DistancesThatSwallowTheWholeCurveGiveNothing) {
  const Outline square = outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  const Outline circle = outlineFromCircle({kOddSurvey.x + 3, kOddSurvey.y}, 5);
  for (const auto& [input, d] : {std::pair{square, -6.0}, {circle, -5.0}, {circle, -7.0}}) {
    // Starts with one outline in it, so the emptiness check proves that a failed call clears old
    // results.
    std::vector<Outline> result{Outline()};
    EXPECT_EQ(offsetOutline(input, d, result), Acad::eInvalidInput) << d;
    EXPECT_TRUE(result.empty());
  }
  // The same circle outwards: radius 5 + 2 = 7 gives 49 pi. The area is signed, so this also
  // requires a counter-clockwise result.
  std::vector<Outline> result;
  ASSERT_EQ(offsetOutline(circle, 2, result), Acad::eOk);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_NEAR(outlineSignedArea(result[0]), M_PI * 49, 1e-6);
}

TEST(Offset, SingleCurves) {
  AcGePoint2d s, e;
  offsetLine({kOddSurvey.x, kOddSurvey.y}, {kOddSurvey.x + 10, kOddSurvey.y}, 2, s,
             e);  // right of east is south
  // Compared exactly, without a tolerance: an axis-parallel line must not pick up rounding in
  // either coordinate.
  EXPECT_EQ(s.y, kOddSurvey.y - 2);
  EXPECT_EQ(e.x, kOddSurvey.x + 10);
  double r = 0;
  EXPECT_EQ(offsetRadius(5, 2, r), Acad::eOk);
  EXPECT_EQ(r, 7);
  // A radius of exactly zero is refused just like a negative one.
  EXPECT_EQ(offsetRadius(5, -5, r), Acad::eInvalidInput);
  EXPECT_EQ(offsetRadius(5, -6, r), Acad::eInvalidInput);
}

// Shortest distance from p to the ellipse, by dense sampling.
double distanceToEllipse(const AcGePoint2d& p, const AcGePoint2d& c, double a, double b) {
  // The result is never below the true distance by more than rounding, since the samples lie on
  // the ellipse. For semi-axes 10 and 5 the samples are at most 2 * pi * 10 / 50000, about 0.0013,
  // apart. At a distance of 1 that adds well under 1e-5, far below the tolerance of 1e-3 being
  // tested.
  double best = INFINITY;
  constexpr int kSamples = 50000;
  for (int i = 0; i < kSamples; ++i) {
    const double t = 2 * M_PI * i / kSamples;
    best = std::min(best, p.distanceTo({c.x + a * std::cos(t), c.y + b * std::sin(t)}));
  }
  return best;
}

// The semi-major axis is 10 and the ratio 0.5 makes the other 5. The tightest radius of curvature
// is 25 / 10 = 2.5, so an inward offset of 1 stays one smooth closed curve.
TEST(Offset, EllipseWithinTheStatedTolerance) {
  const AcGePoint2d c(kOddSurvey.x + 20, kOddSurvey.y + 10);
  const double tolerance = 1e-3;
  for (double d : {1.0, -1.0}) {
    std::vector<Outline> result;
    ASSERT_EQ(offsetEllipse(c, {10, 0}, 0.5, 0, 2 * M_PI, d, tolerance, result), Acad::eOk);
    ASSERT_EQ(result.size(), 1u);
    const Outline& o = result[0];
    EXPECT_TRUE(o.closed);
    // Only every 13th segment is measured, because each measurement walks 50,000 samples.
    for (int i = 0; i < o.segmentCount(); i += 13) {
      const AcGePoint2d a = o.points[i], b = o.segmentEnd(i);
      // The middle of the chord is about where a straight segment strays furthest from the curve
      // it stands for, so testing vertices alone would miss a flattening that is too coarse.
      const AcGePoint2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
      for (const AcGePoint2d& p : {a, mid}) {
        EXPECT_NEAR(distanceToEllipse(p, c, 10, 5), std::fabs(d), tolerance) << d << " at " << i;
      }
    }
  }
}

}  // namespace

namespace {

// The same check for an open curve, a wave fitted through five points. Here the spline's own
// distanceTo does the measuring, so a failure can come from that method as well as from the
// offset.
TEST(Offset, SplineWithinTheStatedTolerance) {
  AcGePoint3dArray fit;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 6.0}, {20.0, 0.0}, {30.0, -6.0}, {40.0, 0.0}}) {
    fit.append(AcGePoint3d(kOddSurvey.x + x, kOddSurvey.y + y, 0));
  }
  const AcGeNurbCurve3d spline(fit);
  const double tolerance = 1e-3;
  for (double d : {2.0, -2.0}) {
    std::vector<Outline> result;
    ASSERT_EQ(offsetPlaneCurve(spline, d, tolerance, result), Acad::eOk);
    ASSERT_EQ(result.size(), 1u);
    const Outline& o = result[0];
    EXPECT_FALSE(o.closed);
    for (int i = 0; i < o.segmentCount(); i += 5) {
      const AcGePoint2d a = o.points[i], b = o.segmentEnd(i);
      for (const AcGePoint2d& p : {a, AcGePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2)}) {
        EXPECT_NEAR(spline.distanceTo(AcGePoint3d(p.x, p.y, 0)), std::fabs(d), tolerance)
            << d << " at " << i;
      }
    }
  }
}

}  // namespace

namespace {

// The outline's segments as lines and arcs.
std::vector<offset_units::Unit> pieces(const Outline& o) {
  std::vector<offset_units::Unit> out;
  for (int i = 0; i < o.segmentCount(); ++i) {
    OutlineArc a;
    // A false return means that the segment is treated as straight.
    if (bulgeArc(o.points[i], o.segmentEnd(i), o.bulges[i], a)) {
      out.push_back(
          offset_units::Unit::circular(a.center, a.radius, o.points[i], o.segmentEnd(i), a.sweep));
    } else {
      out.push_back(offset_units::Unit::line(o.points[i], o.segmentEnd(i)));
    }
  }
  return out;
}

TEST(Offset, RandomOutlinesKeepTheDistanceEverywhere) {
  // Star-shaped outlines, open and closed, some edges bulged, offset both ways by distances up
  // to about their smallest radius: every result point keeps at least the distance.
  std::mt19937 random(3);
  // The generator's sequence is fixed by the seed, but it is drawn from in order: adding, removing
  // or moving a draw changes each case after it. The distributions may also differ between
  // standard libraries.
  std::uniform_real_distribution<double> coordinate(0, 100), bulge(-1.2, 1.2), distance(-15, 15);
  int offsets = 0;
  for (int t = 0; t < 3000; ++t) {
    Outline o;
    o.closed = t % 2;
    const int n = 3 + t % 9;
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(coordinate(random) * 2 * M_PI / 100);
    // Sorted angles make the vertices go round the centre once.
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < n; ++i) {
      // Radii run from 20 to 60.
      const double r = 20 + coordinate(random) * 0.4;
      o.append({kOddSurvey.x + r * std::cos(angles[i]), kOddSurvey.y + r * std::sin(angles[i])},
               random() % 3 == 0 ? bulge(random) * 0.3 : 0.0);
    }
    const double d = distance(random);
    std::vector<Outline> result;
    // Some distances leave nothing, and those cases are skipped. The count after the loop keeps
    // the test from passing when most of them fail.
    if (offsetOutline(o, d, result) != Acad::eOk) continue;
    ++offsets;
    const std::vector<offset_units::Unit> input = pieces(o);
    for (const Outline& r : result) {
      for (const offset_units::Unit& u : pieces(r)) {
        // 1.0 is left out, since within an outline a piece ends where the next one starts.
        for (double at : {0.0, 0.25, 0.5, 0.75}) {
          const AcGePoint2d p = u.pointAt(at);
          double nearest = INFINITY;
          for (const offset_units::Unit& s : input) nearest = std::min(nearest, s.distanceTo(p));
          // One-sided on purpose of the rule being tested: an extended corner lies further away
          // than the distance, for example sqrt(2) for a right angle offset by 1.
          EXPECT_GE(nearest, std::fabs(d) - 1e-6) << "case " << t << " d " << d;
        }
      }
    }
  }
  EXPECT_GT(offsets, 2500);
}

TEST(Offset, ALongThinZigzagKeepsTheDistanceEverywhere) {
  // Teeth higher than the distance across a line 2,000 units long: the trimming looks for the
  // near segments in cells along the line's length.
  Outline o;
  // Vertices are 1 apart in x and alternate between 0 and 3 in y. The small i % 7 term makes
  // neighbouring teeth slightly unequal.
  for (int i = 0; i < 2000; ++i)
    o.append({kOddSurvey.x + i, kOddSurvey.y + (i % 2 ? 3.0 : 0.0) + 0.001 * (i % 7)});
  for (double d : {2.5, -2.5, 0.4}) {
    std::vector<Outline> result;
    ASSERT_EQ(offsetOutline(o, d, result), Acad::eOk);
    const std::vector<offset_units::Unit> input = pieces(o);
    size_t checked = 0;
    for (const Outline& r : result)
      for (const offset_units::Unit& u : pieces(r))
        for (double at : {0.0, 0.5}) {
          const AcGePoint2d p = u.pointAt(at);
          double nearest = INFINITY;
          for (const offset_units::Unit& s : input) nearest = std::min(nearest, s.distanceTo(p));
          // Asserted rather than expected, so the first bad point ends the test instead of
          // reporting thousands.
          ASSERT_GE(nearest, std::fabs(d) - 1e-6) << "d " << d << " at " << p.x - kOddSurvey.x;
          ++checked;
        }
    // Two points are taken per piece, so this needs more than 1,000 pieces and an almost empty
    // result cannot pass.
    EXPECT_GT(checked, 2000u) << d;
  }
}

// Offsets of convex outlines of lines come out as the general trimming makes them, bit for bit:
// rectangles (a building's walls), both ways round and both sides, thin and many-sided ones,
// distances that swallow a short edge, a star whose turns all go one way, random polygons.
TEST(Offset, ConvexOutlinesGiveWhatTrimmingGives) {
  std::vector<std::pair<Outline, double>> inputs;
  const Outline rectangle = outline({{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {0, 20, 0}}, true);
  const Outline clockwise = outline({{0, 0, 0}, {0, 20, 0}, {40, 20, 0}, {40, 0, 0}}, true);
  // Only 0.5 high, so the inward distances swallow it.
  const Outline sliver = outline({{0, 0, 0}, {100, 0, 0}, {50, 0.5, 0}}, true);
  // The cut edge is 0.283 long and loses 2 * tan(22.5 degrees), about 0.83, per unit of inward
  // offset. At 0.24 about 0.08 of it is left; at 3 it is gone.
  const Outline cutCorner =
      outline({{0, 0, 0}, {10, 0, 0}, {10.2, 0.2, 0}, {10.2, 10, 0}, {0, 10, 0}}, true);
  // Each step turns left by 144 degrees, 720 in total, so the path goes round twice. Turns of one
  // sign alone do not make an outline convex.
  const Outline star = outline(
      {{10, 0, 0}, {-8.09, 5.88, 0}, {3.09, -9.51, 0}, {3.09, 9.51, 0}, {-8.09, -5.88, 0}}, true);
  // These give cases 0 to 34: k / 5 picks the distance and k % 5 the outline. The rectangle is 20
  // high, so -9.9 leaves a strip 0.2 high, -10 leaves no height and -12 goes past that.
  for (double d : {0.24, -0.24, 3.0, -3.0, -9.9, -10.0, -12.0})
    for (const Outline& o : {rectangle, clockwise, sliver, cutCorner, star})
      inputs.push_back({o, d});
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int t = 0; t < 500; ++t) {
    const int n = 3 + t % 12;
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(unit(random) * 2 * M_PI);
    std::sort(angles.begin(), angles.end());
    // The vertices lie on one circle in angular order, so the polygon is convex; every second one
    // is turned clockwise.
    if (t % 2) std::reverse(angles.begin(), angles.end());
    Outline o;
    o.closed = true;
    for (double a : angles)
      o.append({kOddSurvey.x + 30 * std::cos(a), kOddSurvey.y + 30 * std::sin(a)});
    inputs.push_back({o, (unit(random) - 0.5) * 40});
  }
  for (size_t k = 0; k < inputs.size(); ++k) {
    const auto& [input, d] = inputs[k];
    std::vector<Outline> got, trimmed;
    // The statuses must match too, so a distance that fails has to fail the same way on both
    // paths.
    ASSERT_EQ(offsetOutline(input, d, got), offset_units::trimmedOffset(input, d, trimmed))
        << "case " << k;
    ASSERT_EQ(got.size(), trimmed.size()) << "case " << k;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].closed, trimmed[i].closed) << "case " << k;
      ASSERT_EQ(got[i].points.size(), trimmed[i].points.size()) << "case " << k;
      for (size_t v = 0; v < got[i].points.size(); ++v) {
        // Exact equality: even a reordered sum in one of the two computations can break this.
        EXPECT_EQ(got[i].points[v].x, trimmed[i].points[v].x) << "case " << k << " vertex " << v;
        EXPECT_EQ(got[i].points[v].y, trimmed[i].points[v].y) << "case " << k << " vertex " << v;
      }
      EXPECT_EQ(got[i].bulges, trimmed[i].bulges) << "case " << k;
    }
  }
}

}  // namespace
