#include "host/ge/boundary.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::kSurvey;
using ge_checks::V;

AcGePoint2d at(double x, double y) { return {kSurvey.x + x, kSurvey.y + y}; }

Outline line(double x0, double y0, double x1, double y1) {
  Outline o;
  o.append(at(x0, y0));
  o.append(at(x1, y1));
  return o;
}

Outline arc(double x0, double y0, double x1, double y1, double bulge) {
  Outline o;
  o.append(at(x0, y0), bulge);
  o.append(at(x1, y1));
  return o;
}

const double kQuarter = std::tan(M_PI / 8);

// Four streets each way, 100 apart, running past the grid's edge; the middle block has its
// corners cut by quarter circles of radius 10 about the crossings and a round pond of radius 5.
std::vector<Outline> streetGrid() {
  std::vector<Outline> curves;
  for (double v : {0.0, 100.0, 200.0, 300.0}) {
    curves.push_back(line(v, -50, v, 350));
    curves.push_back(line(-50, v, 350, v));
  }
  curves.push_back(arc(110, 100, 100, 110, kQuarter));
  curves.push_back(arc(190, 100, 200, 110, -kQuarter));
  curves.push_back(arc(200, 190, 190, 200, -kQuarter));
  curves.push_back(arc(100, 190, 110, 200, kQuarter));
  Outline pond = outlineFromCircle(at(170, 170), 5);
  curves.push_back(pond);
  return curves;
}

// The loop, turned to start at the vertex nearest `first`, against the expected vertices.
void expectLoop(const Outline& loop, const std::vector<V>& want) {
  ASSERT_EQ(loop.points.size(), want.size());
  size_t start = 0;
  for (size_t i = 0; i < loop.points.size(); ++i) {
    if (loop.points[i].distanceTo(at(want[0].x, want[0].y)) <
        loop.points[start].distanceTo(at(want[0].x, want[0].y)))
      start = i;
  }
  for (size_t k = 0; k < want.size(); ++k) {
    const size_t i = (start + k) % want.size();
    EXPECT_EQ(loop.points[i].x, kSurvey.x + want[k].x) << k;  // input vertices come back exact
    EXPECT_EQ(loop.points[i].y, kSurvey.y + want[k].y) << k;
    EXPECT_NEAR(loop.bulges[i], want[k].bulge, 1e-9) << k;
  }
}

TEST(Boundary, StreetBlockWithCutCornersAndAPond) {
  const BoundaryTracer tracer(streetGrid());
  const std::vector<V> block = {{110, 100, 0},         {190, 100, -kQuarter}, {200, 110, 0},
                                {200, 190, -kQuarter}, {190, 200, 0},         {110, 200, -kQuarter},
                                {100, 190, 0},         {100, 110, -kQuarter}};
  BoundaryLoops found;
  ASSERT_EQ(tracer.trace(at(130, 130), true, found), Acad::eOk);
  expectLoop(found.outer, block);
  ASSERT_EQ(found.islands.size(), 1u);
  expectLoop(found.islands[0], {{165, 170, -1}, {175, 170, -1}});

  ASSERT_EQ(tracer.trace(at(130, 130), false, found), Acad::eOk);
  expectLoop(found.outer, block);
  EXPECT_TRUE(found.islands.empty());

  // Inside the pond: the pond itself.
  ASSERT_EQ(tracer.trace(at(171, 171), true, found), Acad::eOk);
  expectLoop(found.outer, {{165, 170, 1}, {175, 170, 1}});

  // The next block east: a plain square, the touching arc ends leave no vertex on its side.
  ASSERT_EQ(tracer.trace(at(250, 150), true, found), Acad::eOk);
  expectLoop(found.outer, {{200, 100, 0}, {300, 100, 0}, {300, 200, 0}, {200, 200, 0}});

  // A cut corner is an area of its own.
  ASSERT_EQ(tracer.trace(at(102, 102), true, found), Acad::eOk);
  EXPECT_NEAR(outlineSignedArea(found.outer), M_PI * 100 / 4, 1e-9);
}

// An arc of the circle of radius r about the offset (cx, cy), between two angles in degrees.
Outline arcOf(double cx, double cy, double r, double fromDegrees, double toDegrees) {
  const double a = fromDegrees * M_PI / 180, b = toDegrees * M_PI / 180;
  return arc(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b),
             std::tan((b - a) / 4));
}

TEST(Boundary, ArcsLyingOnEachOtherStayExactArcs) {
  // A quarter disc of radius 40 about (100, 100): two straight sides, and its arc drawn as the
  // cases say, over and over itself.
  struct Case {
    const char* name;
    std::vector<Outline> arcs;
  };
  const Case cases[] = {
      {"the arc alone", {arcOf(100, 100, 40, 0, 90)}},
      {"the arc inside a longer one", {arcOf(100, 100, 40, 0, 90), arcOf(100, 100, 40, -30, 120)}},
      {"the arc and its circle", {arcOf(100, 100, 40, 0, 90), outlineFromCircle(at(100, 100), 40)}},
      {"two arcs overlapping", {arcOf(100, 100, 40, 0, 60), arcOf(100, 100, 40, 30, 90)}},
      {"three arcs and the circle",
       {arcOf(100, 100, 40, 0, 50), arcOf(100, 100, 40, 90, 20), arcOf(100, 100, 40, 10, 170),
        outlineFromCircle(at(100, 100), 40)}},
  };
  for (const Case& c : cases) {
    std::vector<Outline> curves = c.arcs;
    curves.push_back(line(100, 100, 150, 100));
    curves.push_back(line(100, 100, 100, 150));
    const BoundaryTracer tracer(curves);
    BoundaryLoops found;
    ASSERT_EQ(tracer.trace(at(110, 110), true, found), Acad::eOk) << c.name;
    const double quarter = M_PI * 1600 / 4;
    EXPECT_NEAR(outlineSignedArea(found.outer), quarter, quarter * 1e-9) << c.name;
  }
}

TEST(Boundary, PointsOutsideEveryAreaFindNothing) {
  const BoundaryTracer tracer(streetGrid());
  for (const AcGePoint2d& p : {at(-100, -100), at(-25, 150), at(1000, 1000)}) {
    BoundaryLoops found;
    EXPECT_EQ(tracer.trace(p, true, found), Acad::eNotApplicable)
        << p.x - kSurvey.x << "," << p.y - kSurvey.y;
    EXPECT_TRUE(found.outer.points.empty());
  }
  const BoundaryTracer empty({});
  BoundaryLoops found;
  EXPECT_EQ(empty.trace(at(0, 0), true, found), Acad::eNotApplicable);
}

}  // namespace
