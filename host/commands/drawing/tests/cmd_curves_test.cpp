/*
 * Runs PLINE, ARC and RECTANG by name with scripted answers, then opens the objects they made and
 * compares their geometry with tables of expected numbers. A test hands its answers to the run
 * helper, which queues them before the command starts and checks that none is left over. The
 * result is then looked up by type with all(), and the table loops take the last object found,
 * since the results of earlier cases stay in the same drawing. Polylines go through one shared
 * vertex comparison, while arcs are compared by centre and angles in degrees.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class CurveCommands : public SelectionDrawing {
 protected:
  // Runs a command with the answers; all of them must be used.
  void run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    // The queue must exist before the command runs, as the prompts read from it. An answer left
    // over means the command ended, or skipped a prompt, earlier than the case expects.
    ScriptedAnswers queue(answers);
    EXPECT_TRUE(pxaRunCommandLine(command)) << command;
    EXPECT_EQ(queue.remaining(), 0u) << command;
  }
};

// The answers in one line, to tell the cases apart.
std::wstring joined(std::initializer_list<std::wstring> answers) {
  // The bar follows each answer, so an empty one still shows: 0,0 then A then Enter gives
  // "0,0|A||".
  std::wstring line;
  for (const std::wstring& a : answers) line += a + L"|";
  return line;
}

// The bulge belongs to the segment that leaves this vertex. It is the tangent of a quarter of the
// included angle, positive for counter-clockwise, so 1 is a half circle and 0 a straight line.
struct Vertex {
  double x, y, bulge;
};
// A quarter of 90 degrees is 22.5 degrees, or pi/8, which gives about 0.4142.
const double kQuarter = std::tan(M_PI / 8);  // the bulge of a quarter circle

// A failed ASSERT here leaves only this helper, and the calling test goes on with its next case.
// The vertex count is asserted before the loop so that the indexes used below exist.
void expectVertices(AcDbObjectId id, const std::vector<Vertex>& expected, bool closed,
                    const std::wstring& what) {
  Opened<AcDbPolyline> pline(id, AcDb::kForRead);
  ASSERT_TRUE(pline) << what;
  ASSERT_EQ(pline->numVerts(), expected.size()) << what;
  EXPECT_EQ(pline->isClosed(), closed) << what;
  for (unsigned i = 0; i < expected.size(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    pline->getPointAt(i, p);
    pline->getBulgeAt(i, bulge);
    EXPECT_NEAR(p.x, expected[i].x, 1e-9) << what << " vertex " << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-9) << what << " vertex " << i;
    EXPECT_NEAR(bulge, expected[i].bulge, 1e-9) << what << " vertex " << i;
  }
}

TEST_F(CurveCommands, PlineDrawsArcsByEachOptionAndClosesTangentially) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    std::vector<Vertex> vertices;
    bool closed;
  };
  // Closing tangentially from 10,10 starts upward at 90 degrees, while the chord to 0,0 points at
  // 225. The arc turns through twice that difference, 270 degrees, hence the bulge tan(270/4).
  // Arcs through 5,5 or starting in direction 90 run over the top to 10,0, so they are clockwise
  // with bulge -1. In the last case U drops 20,0 and length 5 goes on from 10,0 in the same
  // direction to 15,0.
  const Case cases[] = {
      // An arc that goes on tangent to the line, then a line again.
      {{L"0,0", L"10,0", L"A", L"20,10", L"L", L"20,20", L""},
       {{0, 0, 0}, {10, 0, kQuarter}, {20, 10, 0}, {20, 20, 0}},
       false},
      {{L"0,0", L"10,0", L"10,10", L"A", L"CL"},
       {{0, 0, 0}, {10, 0, 0}, {10, 10, std::tan(3 * M_PI / 8)}},
       true},
      {{L"0,0", L"A", L"A", L"90", L"10,0", L""}, {{0, 0, kQuarter}, {10, 0, 0}}, false},
      {{L"0,0", L"A", L"CE", L"5,0", L"10,0", L""}, {{0, 0, 1}, {10, 0, 0}}, false},
      {{L"0,0", L"A", L"CE", L"5,0", L"A", L"90", L""}, {{0, 0, kQuarter}, {5, -5, 0}}, false},
      {{L"0,0", L"A", L"R", L"5", L"10,0", L""}, {{0, 0, 1}, {10, 0, 0}}, false},
      {{L"0,0", L"A", L"S", L"5,5", L"10,0", L""}, {{0, 0, -1}, {10, 0, 0}}, false},
      {{L"0,0", L"A", L"D", L"90", L"10,0", L""}, {{0, 0, -1}, {10, 0, 0}}, false},
      {{L"0,0", L"10,0", L"20,0", L"U", L"L", L"5", L""},
       {{0, 0, 0}, {10, 0, 0}, {15, 0, 0}},
       false},
  };
  for (const Case& c : cases) {
    const std::wstring what = joined(c.answers);
    run(L"PLINE", c.answers);
    AcDbObjectIdArray plines = all(L"LWPOLYLINE");
    ASSERT_FALSE(plines.isEmpty()) << what;
    expectVertices(plines[plines.length() - 1], c.vertices, c.closed, what);
  }
}

TEST_F(CurveCommands, PlineWidthsCarryOnAsTheEndWidth) {
  CapturedOutput out;
  run(L"PLINE", {L"0,0", L"W", L"1", L"2", L"10,0", L"20,0", L"H", L"", L"3", L"30,0", L""});
  Opened<AcDbPolyline> pline(all(L"LWPOLYLINE")[0], AcDb::kForRead);
  ASSERT_TRUE(pline);
  // W gives 1 to 2 for the first segment, and the second keeps the end width 2 throughout. H then
  // works in halves: Enter takes the offered 1 and 3 is typed, so the third runs from 2 to 6.
  const double expected[][2] = {{1, 2}, {2, 2}, {2, 6}};
  for (unsigned i = 0; i < 3; ++i) {
    double start = 0, end = 0;
    pline->getWidthsAt(i, start, end);
    EXPECT_DOUBLE_EQ(start, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(end, expected[i][1]) << i;
  }
  EXPECT_NE(out.text().find(L"Current line-width is 0.0000"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Specify starting half-width <1.0000>: "), std::wstring::npos)
      << out.text();
}

TEST_F(CurveCommands, ArcFromEachSetOfDefiningValues) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    double cx, cy, radius, start, end;  // angles in degrees
  };
  // A stored arc runs counter-clockwise from start to end, so one drawn clockwise comes back with
  // its ends exchanged: 0,0 over 5,5 to 10,0 is stored as 0 to 180. The chord length 5 equals the
  // radius and therefore spans 60 degrees, from 180 to 240.
  const Case cases[] = {
      {{L"0,0", L"5,5", L"10,0"}, 5, 0, 5, 0, 180},   // three points, clockwise
      {{L"0,0", L"5,-5", L"10,0"}, 5, 0, 5, 180, 0},  // three points, counter-clockwise
      {{L"0,0", L"C", L"5,0", L"10,0"}, 5, 0, 5, 180, 0},
      {{L"C", L"5,0", L"0,0", L"A", L"90"}, 5, 0, 5, 180, 270},
      {{L"C", L"5,0", L"0,0", L"A", L"-90"}, 5, 0, 5, 90, 180},
      {{L"0,0", L"C", L"5,0", L"L", L"5"}, 5, 0, 5, 180, 240},
      {{L"0,0", L"E", L"10,0", L"5,0"}, 5, 0, 5, 180, 0},
      {{L"0,0", L"E", L"10,0", L"R", L"5"}, 5, 0, 5, 180, 0},
      {{L"0,0", L"E", L"10,0", L"A", L"180"}, 5, 0, 5, 180, 0},
      {{L"0,0", L"E", L"10,0", L"D", L"90"}, 5, 0, 5, 0, 180},
  };
  for (const Case& c : cases) {
    const std::wstring what = joined(c.answers);
    run(L"ARC", c.answers);
    AcDbObjectIdArray arcs = all(L"ARC");
    ASSERT_FALSE(arcs.isEmpty()) << what;
    Opened<AcDbArc> arc(arcs[arcs.length() - 1], AcDb::kForRead);
    EXPECT_NEAR(arc->center().x, c.cx, 1e-9) << what;
    EXPECT_NEAR(arc->center().y, c.cy, 1e-9) << what;
    EXPECT_NEAR(arc->radius(), c.radius, 1e-9) << what;
    EXPECT_NEAR(arc->startAngle() * 180 / M_PI, c.start, 1e-7) << what;
    EXPECT_NEAR(arc->endAngle() * 180 / M_PI, std::fmod(c.end, 360), 1e-7) << what;
  }
}

// An included angle past 180 degrees is the clockwise angle below zero in every arc option:
// 270 makes the same clockwise quarter as -90.
TEST_F(CurveCommands, IncludedAnglesPast180TurnClockwiseInEveryArcOption) {
  const double cw = -kQuarter;
  struct Case {
    std::initializer_list<std::wstring> answers;
    std::vector<Vertex> vertices;
  };
  // About centre 5,0 the start lies at 180 degrees, and a clockwise quarter ends at 90, which is
  // 5,5. With radius 5 and no end point given, the arc leaves 0,0 along X about centre 0,-5 and
  // ends at 5,-5.
  const Case plines[] = {
      {{L"0,0", L"A", L"A", L"270", L"10,0", L""}, {{0, 0, cw}, {10, 0, 0}}},
      {{L"0,0", L"A", L"A", L"270", L"CE", L"5,0", L""}, {{0, 0, cw}, {5, 5, 0}}},
      {{L"0,0", L"A", L"A", L"270", L"R", L"5", L"", L""}, {{0, 0, cw}, {5, -5, 0}}},
      {{L"0,0", L"A", L"R", L"5", L"A", L"270", L"", L""}, {{0, 0, cw}, {5, -5, 0}}},
      {{L"0,0", L"A", L"R", L"5", L"A", L"-90", L"", L""}, {{0, 0, cw}, {5, -5, 0}}},
      {{L"0,0", L"A", L"CE", L"5,0", L"A", L"270", L""}, {{0, 0, cw}, {5, 5, 0}}},
  };
  for (const Case& c : plines) {
    const std::wstring what = joined(c.answers);
    run(L"PLINE", c.answers);
    AcDbObjectIdArray made = all(L"LWPOLYLINE");
    ASSERT_FALSE(made.isEmpty()) << what;
    expectVertices(made[made.length() - 1], c.vertices, false, what);
  }
  struct ArcCase {
    std::initializer_list<std::wstring> answers;
    double cx, cy, start, end;  // degrees
  };
  // The second arc has a chord of 10 across a quarter turn, so its centre lies 5 below the middle
  // of the chord. It is drawn from 135 to 45 degrees and stored as 45 to 135.
  const ArcCase arcs[] = {
      {{L"C", L"5,0", L"0,0", L"A", L"270"}, 5, 0, 90, 180},
      {{L"0,0", L"E", L"10,0", L"A", L"270"}, 5, -5, 45, 135},
  };
  for (const ArcCase& c : arcs) {
    run(L"ARC", c.answers);
    AcDbObjectIdArray made = all(L"ARC");
    ASSERT_FALSE(made.isEmpty());
    Opened<AcDbArc> arc(made[made.length() - 1], AcDb::kForRead);
    EXPECT_NEAR(arc->center().x, c.cx, 1e-9) << c.start;
    EXPECT_NEAR(arc->center().y, c.cy, 1e-9) << c.start;
    EXPECT_NEAR(arc->startAngle() * 180 / M_PI, c.start, 1e-7);
    EXPECT_NEAR(arc->endAngle() * 180 / M_PI, c.end, 1e-7);
  }
}

TEST_F(CurveCommands, ArcThroughPointsInALineIsRefused) {
  CapturedOutput out;
  // Three points in a line have no circle through them. The command still counts as run and takes
  // all three answers, but only prints the refusal.
  run(L"ARC", {L"0,0", L"5,0", L"10,0"});
  EXPECT_TRUE(all(L"ARC").isEmpty());
  EXPECT_NE(out.text().find(L"*Invalid*"), std::wstring::npos);
}

TEST_F(CurveCommands, RectangByCornersDimensionsAndFillet) {
  // The corners are given from the upper right, yet the vertices start at the lower left and go
  // counter-clockwise. In the next call the point -1,-1 only chooses the side on which the 4 by 3
  // rectangle lies.
  run(L"RECTANG", {L"10,5", L"0,0"});
  run(L"RECTANG", {L"0,0", L"D", L"4", L"3", L"-1,-1"});
  run(L"RECTANG", {L"F", L"1", L"0,0", L"10,5"});
  run(L"RECTANG", {L"F", L"0", L"0,0", L"0,5"});  // no area: refused
  AcDbObjectIdArray plines = all(L"LWPOLYLINE");
  ASSERT_EQ(plines.length(), 3);
  expectVertices(plines[0], {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}, true, L"corners");
  expectVertices(plines[1], {{-4, -3, 0}, {0, -3, 0}, {0, 0, 0}, {-4, 0, 0}}, true, L"dimensions");
  // A rounded corner takes two vertices, each 1 away from it, and the bulge sits on the first of
  // the pair. The outline starts on the left side at 0,1.
  expectVertices(plines[2],
                 {{0, 1, kQuarter},
                  {1, 0, 0},
                  {9, 0, kQuarter},
                  {10, 1, 0},
                  {10, 4, kQuarter},
                  {9, 5, 0},
                  {1, 5, kQuarter},
                  {0, 4, 0}},
                 true, L"fillet");
}

TEST_F(CurveCommands, RectangChamfersItsCornersByTwoDistances) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    std::vector<Vertex> vertices;
  };
  // A cut is made at both ends of a side. Twice 2.5 uses up the height of 5, so the third case has
  // six vertices. Twice 6 exceeds the length of 10, so the fourth stays a plain rectangle. In the
  // last case a fillet of 0 given after the chamfer also leaves square corners.
  const Case cases[] = {
      // The first distance cuts along the X sides, the second along the Y sides.
      {{L"C", L"1", L"2", L"0,0", L"10,5"},
       {{0, 2, 0}, {1, 0, 0}, {9, 0, 0}, {10, 2, 0}, {10, 3, 0}, {9, 5, 0}, {1, 5, 0}, {0, 3, 0}}},
      // The second distance offers the first; cuts that take whole sides leave a diamond.
      {{L"C", L"5", L"2.5", L"0,0", L"10,5"}, {{0, 2.5, 0}, {5, 0, 0}, {10, 2.5, 0}, {5, 5, 0}}},
      {{L"C", L"2.5", L"", L"10,5", L"0,0"},
       {{0, 2.5, 0}, {2.5, 0, 0}, {7.5, 0, 0}, {10, 2.5, 0}, {7.5, 5, 0}, {2.5, 5, 0}}},
      {{L"C", L"6", L"1", L"0,0", L"10,5"},
       {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}},  // too large
      {{L"C", L"1", L"1", L"F", L"0", L"0,0", L"10,5"},
       {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}},
  };
  for (const Case& c : cases) {
    run(L"RECTANG", c.answers);
    AcDbObjectIdArray made = all(L"LWPOLYLINE");
    ASSERT_FALSE(made.isEmpty());
    expectVertices(made[made.length() - 1], c.vertices, true, joined(c.answers));
  }
}

}  // namespace
