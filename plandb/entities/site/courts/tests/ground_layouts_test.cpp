// The football field with its track, the tennis and the volleyball court: plan markings against
// the layouts' tables, and the shells of their 3D models.
#include <cmath>

#include "plandb/entities/site/courts/tests/courts_fixture.h"

namespace {

using namespace courts_test;
using GroundLayouts = CourtsTest;

// The tennis table with the defaults but for the posts' spacing n, service distance v and
// singles distance g.
std::vector<Row> tennisTable(double n, double v, double g) {
  // Half the width and half the length, since coordinates run from the court's centre. Row order
  // and line direction both matter: expectMarkings pairs row k with the k-th exploded entity and
  // compares a line's start with the row's first point.
  const double x = 5.485, y = 11.885;
  std::vector<Row> t = boundary(x, y, 3.2, 1.83);
  // Net, centre service line, two service lines, two singles lines. Degenerate rows stay in the
  // table because the court must still draw them: v = 0 puts both service lines on the net and
  // shrinks the centre line to a point, and g = 6 gives -5.485 + 6 = 0.515, so the left singles
  // line lies right of centre.
  t.insert(t.end(),
           {line(-n / 2, 0, n / 2, 0), line(0, v, 0, -v), line(-x + g, v, x - g, v),
            line(-x + g, -v, x - g, -v), line(-x + g, y, -x + g, -y), line(x - g, y, x - g, -y)});
  return t;
}

// Eight boundary rows, then the centre line and the front zone lines at p and -p, which makes 11.
// The distance p is not limited by the half length of 9.
std::vector<Row> volleyballTable(double p) {
  std::vector<Row> t = boundary(4.5, 9, 1.8, 1.8);
  t.insert(t.end(), {line(-4.5, 0, 4.5, 0), line(-4.5, p, 4.5, p), line(-4.5, -p, 4.5, -p)});
  return t;
}

// Inner and outer bend radius (37.898 and 47.658), the y of the bend centres, and the y where a
// run-up of 47.5 ends (40 + 47.5). The lower end stays at kEnd whatever run-up a case sets, as
// only the upper one varies.
constexpr double kR = 37.898, kO = 37.898 + 9.76, kHalfStraight = 40, kEnd = 87.5;

// The track of the default field with a start-side run-up u: its twelve (or eleven) edges.
std::vector<Row> trackTable(double u) {
  // Height above the bend centre at which the outer arc crosses x = -kR: the root of 47.658² -
  // 37.898² is about 28.897.
  const double reach = std::sqrt(kO * kO - kR * kR), yT = kHalfStraight + u, yB = -kEnd;
  std::vector<Row> t;
  // A run-up at least that long sticks out past the outer arc, so its inner edge drops from yT to
  // the arc at 40 + 28.897 and the arc starts there.
  if (u >= reach) {
    t = {line(-kO, yT, -kR, yT), line(-kR, yT, -kR, kHalfStraight + reach),
         arc(-kR, kHalfStraight + reach, 0, kHalfStraight + kO, kO, kHalfStraight)};
  } else {
    // A shorter run-up ends inside the bend, so its top edge stops on the outer arc and has no
    // inner edge. With u = 10, x is about -46.597.
    const double x = -std::sqrt(kO * kO - u * u);
    t = {line(-kO, yT, x, yT), arc(x, yT, 0, kHalfStraight + kO, kO, kHalfStraight)};
  }
  t.insert(t.end(), {line(-kO, yB, -kR, yB), line(-kR, yB, -kR, -kHalfStraight - reach),
                     arc(-kR, -kHalfStraight - reach, 0, -kHalfStraight - kO, kO, -kHalfStraight),
                     line(-kO, yT, -kO, yB), line(-kR, 40, -kR, -40), line(kR, 40, kR, -40),
                     line(kO, 40, kO, -40), arc(-kR, 40, 0, 40 + kR, kR, 40),
                     arc(-kR, -40, 0, -40 - kR, kR, -40)});
  return t;
}

// The default pitch with a penalty arc radius k.
std::vector<Row> pitchTable(double k) {
  // Half sizes of the pitch, half widths and depths of the two areas before each goal, and the
  // centre circle's radius.
  const double x = 33, y = 50.1, p = 20.16, g = 9.16, d = 16.5, h = 5.5, c = 9.15;
  std::vector<Row> t = {line(-x, 0, x, 0), line(-x, y, x, y), line(-x, -y, x, -y),
                        line(-x, y, -x, -y), line(x, y, x, -y)};
  for (auto [a, depth] : {std::pair{p, d}, std::pair{g, h}})
    for (double s : {1.0, -1.0})
      t.insert(t.end(), {line(-a, s * y, -a, s * (y - depth)), line(a, s * y, a, s * (y - depth)),
                         line(-a, s * (y - depth), a, s * (y - depth))});
  // The penalty arc is centred 11 inside the goal line (50.1 - 11 = 39.1), and the area's front
  // edge lies at 50.1 - 16.5 = 33.6, which is 5.5 away. For k = 9.15 the half chord is the root of
  // 53.4725, about 7.312; for k = 5.5 the square is 0 and no arc is expected.
  const double square = k * k - 5.5 * 5.5;
  if (square > 0) {
    const double half = std::sqrt(square);
    for (double s : {1.0, -1.0})
      t.push_back(arc(-half, s * 33.6, 0, s * (39.1 - k), half, s * 33.6));
  }
  t.insert(t.end(), {arc(-c, 0, 0, c, c, 0), arc(-c, 0, 0, -c, c, 0)});
  return t;
}

std::vector<Row> joined(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs each set of sizes at the origin and again turned a quarter, moved and raised by 7, so a
// marking that ignores the base point, height or angle fails.
TEST_F(GroundLayouts, TennisAndVolleyballMarkingsFollowTheirTables) {
  const Placement placements[] = {{{0, 0, 0}, 0}, {{100, 50, 7}, M_PI / 2}};
  struct Case {
    const char* what;
    std::vector<double> tennis;  // posts, service, singles
    double frontZone;
  };
  // The last case has a half net of 10 against a surround edge at 5.485 + 1.83 = 7.315, and front
  // zone lines at 10 against an end line at 9: neither may be clipped.
  const Case cases[] = {{"defaults", {12.8, 6.4, 1.37}, 2.25},
                        {"short net, no service, crossed singles", {8, 0, 6}, 0},
                        {"net past the surround, zones past the ends", {20, 6.4, 1.37}, 10}};
  for (const Placement& p : placements)
    for (const Case& c : cases) {
      AcdbPxaxgTnBall tennis;
      AcdbPxaxgVlBall volleyball;
      for (Court* court : {static_cast<Court*>(&tennis), static_cast<Court*>(&volleyball)}) {
        court->setBasePoint(p.base);
        court->setAng(p.angle);
      }
      tennis.setParm(5, c.tennis[0]);
      tennis.setParm(4, c.tennis[1]);
      tennis.setParm(3, c.tennis[2]);
      volleyball.setParm(3, c.frontZone);
      expectMarkings(tennis, tennisTable(c.tennis[0], c.tennis[1], c.tennis[2]), p,
                     std::string("tennis ") + c.what);
      expectMarkings(volleyball, volleyballTable(c.frontZone), p,
                     std::string("volleyball ") + c.what);
    }
}

TEST_F(GroundLayouts, FootballMarkingsFollowTheTrackThenThePitch) {
  struct Case {
    const char* what;
    int parm;
    double value;
    std::vector<Row> table;
  };
  // Each case changes one parameter and leaves the rest at their defaults. A zero straight or bend
  // radius removes the whole track, not just a part of it, while parameter 5 at zero removes the
  // pitch and keeps the track.
  const Case cases[] = {
      {"defaults", 0, 47.5, joined(trackTable(47.5), pitchTable(9.15))},
      {"short run-up", 0, 10, joined(trackTable(10), pitchTable(9.15))},
      {"no straight", 1, 0, pitchTable(9.15)},
      {"no bend radius", 4, 0, pitchTable(9.15)},
      {"no pitch", 5, 0, trackTable(47.5)},
      {"penalty arc within the area", 12, 5.5, joined(trackTable(47.5), pitchTable(5.5))},
  };
  const Placement placements[] = {{{0, 0, 0}, 0}, {{100, 50, 7}, M_PI / 2}};
  for (const Placement& p : placements)
    for (const Case& c : cases) {
      AcdbPxaxgFtBall field;
      field.setBasePoint(p.base);
      field.setAng(p.angle);
      field.setParm(c.parm, c.value);
      expectMarkings(field, c.table, p, c.what);
    }
  // The defaults' numbers as drawn: 25 lines and 8 arcs, the run-up's edge where the bend meets.
  AcdbPxaxgFtBall field;
  // The track gives 8 lines and 4 arcs, the pitch 17 lines and 4 arcs.
  int lines = 0, arcs = 0;
  const auto entities = exploded(field);
  for (const auto& e : entities) {
    lines += AcDbLine::cast(e.get()) ? 1 : 0;
    arcs += AcDbArc::cast(e.get()) ? 1 : 0;
  }
  EXPECT_EQ(lines, 25);
  EXPECT_EQ(arcs, 8);
  // Entity 1 is the inner edge of the upper run-up, which ends on the outer bend at 40 + 28.897.
  EXPECT_NEAR(AcDbLine::cast(entities[1].get())->endPoint().y, 68.897, 1e-3);
}

// Shells of the field: track (marker 100), grass (101), then the pitch's bands.
TEST_F(GroundLayouts, FootballModelIsTrackGrassThenBands) {
  struct Case {
    const char* what;
    int parm;
    double value;
    std::vector<std::size_t> vertices;  // 0: a sampled arc band, not counted
    std::vector<int> markers;
  };
  // Vertex counts and markers of the ten pitch shells, in drawing order; the two lists must stay
  // the same length, as the loop indexes both by shell.
  const std::vector<std::size_t> bands = {6, 30, 18, 18, 18, 18, 0, 0, 0, 0};
  const std::vector<int> bandMarkers = {102, 102, 103, 103, 103, 103, 102, 102, 102, 102};
  auto with = [](std::vector<std::size_t> a, const std::vector<std::size_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto withMarkers = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Half rings of 74 outer and 59 inner samples; the grass between the two inner arcs.
  const Case cases[] = {
      {"defaults", 0, 47.5, with({12 + 2 * (74 + 59), 2 * 59}, bands),
       withMarkers({100, 101}, bandMarkers)},
      {"no straight", 1, 0, with({6}, bands), withMarkers({101}, bandMarkers)},
      {"no pitch", 6, 0, {12 + 2 * (74 + 59), 2 * 59}, {100, 101}},
  };
  // A half ring is about 149.7 long outside and 119.1 inside, so 74 and 59 samples mean roughly
  // one for every 2 units of arc. The "no pitch" case zeroes parameter 6, where the markings test
  // zeroes 5; either one drops the bands.
  for (const Case& c : cases) {
    AcdbPxaxgFtBall field;
    field.setBasePoint(AcGePoint3d(0, 0, 2));
    field.setParm(c.parm, c.value);
    const AcGiDisplayList list = drawn(field, kAcGiHideOrShadeCommand);
    const auto shells = primitivesOf<AcGiShellPrimitive>(list);
    ASSERT_EQ(shells.size(), c.vertices.size()) << c.what;
    for (std::size_t s = 0; s < shells.size(); ++s) {
      EXPECT_EQ(shells[s]->traits->marker, c.markers[s]) << c.what << " shell " << s;
      if (c.vertices[s]) {
        EXPECT_EQ(shellOf(shells[s]).vertices.size(), c.vertices[s]) << c.what << " shell " << s;
      }
      // Track and grass lie at the base height of 2, and the pitch's bands 0.12 above them.
      const double z = c.markers[s] >= 102 ? 2.12 : 2;
      for (const AcGePoint3d& v : shellOf(shells[s]).vertices) EXPECT_NEAR(v.z, z, 1e-9);
    }
  }
  // Without a track the grass reaches 2 beyond the pitch lines: 70 by 104.2.
  AcdbPxaxgFtBall pitch;
  pitch.setParm(1, 0);
  const AcGiDisplayList list = drawn(pitch, kAcGiHideOrShadeCommand);
  const auto shells = primitivesOf<AcGiShellPrimitive>(list);
  double maxX = 0, maxY = 0;
  // With no track the first shell is the grass: 33 + 2 = 35 and 50.1 + 2 = 52.1 from the centre.
  for (const AcGePoint3d& v : shellOf(shells[0]).vertices) {
    maxX = std::max(maxX, std::abs(v.x));
    maxY = std::max(maxY, std::abs(v.y));
  }
  EXPECT_NEAR(maxX, 35, 1e-9);
  EXPECT_NEAR(maxY, 52.1, 1e-9);
}

// At the spacing of the default field these arcs would get one sample or none, which makes no
// ring. The minimum of two keeps the track at 12 + 8 = 20 vertices and the grass at 2 * 2 = 4.
TEST_F(GroundLayouts, ATinyTrackStillGivesWellFormedRingsAndGrass) {
  AcdbPxaxgFtBall field;
  field.setParm(4, 0.5);  // bend radius: inner arcs about 1.6 long
  field.setParm(3, 0.2);  // track width
  field.setParm(5, 0);    // no pitch
  const AcGiDisplayList list = drawn(field, kAcGiHideOrShadeCommand);
  const auto shells = primitivesOf<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 2u);
  // Four triangles, then two rings of at least two samples on each arc.
  const AcGiShellPrimitive& track = shellOf(shells[0]);
  EXPECT_EQ(track.vertices.size(), 12u + 2 * (2 + 2));
  EXPECT_EQ(shellOf(shells[1]).vertices.size(), 4u);
}

}  // namespace
