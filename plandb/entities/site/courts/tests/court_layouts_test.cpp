// The badminton and basketball courts: their plan markings against the layouts' tables, their
// explode, and their 3D models.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "plandb/entities/site/courts/tests/courts_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace courts_test;
using CourtLayouts = CourtsTest;

// The badminton table with the defaults and surround depths e and s.
std::vector<Row> badmintonTable(double e, double s) {
  // Half the default sizes, 6.1 / 2 by 13.4 / 2. These boundary rows come first, so the first line
  // added below is row 8.
  std::vector<Row> t = boundary(3.05, 6.7, e, s);
  // The other coordinates are worked from the defaults: 5.938 is 6.7 - 0.762 and 2.5928 is 3.05 -
  // 0.4572, while v is measured straight from y 0.
  const double x = 3.05, v = 1.9812;
  t.insert(t.end(),
           {line(-x, 0, x, 0), line(-x, v, x, v), line(-x, -v, x, -v), line(-x, 5.938, x, 5.938),
            line(-x, -5.938, x, -5.938), line(0, 6.7, 0, v), line(0, -6.7, 0, -v),
            line(-2.5928, 6.7, -2.5928, -6.7), line(2.5928, 6.7, 2.5928, -6.7)});
  return t;
}

// The basketball table with the defaults and surround depths e and s.
std::vector<Row> basketballTable(double e, double s) {
  std::vector<Row> t = boundary(7.5, 14.1, e, s);
  // Two values are derived: ft = 14.1 - 5.8 = 8.3, and the 6.28 in the large arcs' middle points
  // is y - d - r = 14.1 - 1.57 - 6.25.
  const double y = 14.1, d = 1.57, r = 6.25, b = 3, f = 1.8, ft = 8.3, c = 1.8;
  t.insert(t.end(),
           {line(-7.5, 0, 7.5, 0), arc(-c, 0, 0, -c, c, 0), arc(-c, 0, 0, c, c, 0),
            line(-r, y, -r, y - d), line(r, y, r, y - d), line(-r, -y, -r, -y + d),
            line(r, -y, r, -y + d), line(-b, y, -f, ft), line(b, y, f, ft), line(-b, -y, -f, -ft),
            line(b, -y, f, -ft), line(-f, ft, f, ft), line(-f, -ft, f, -ft),
            arc(-r, y - d, 0, 6.28, r, y - d), arc(-r, -y + d, 0, -6.28, r, -y + d),
            arc(-f, ft, 0, ft - f, f, ft), arc(-f, ft, 0, ft + f, f, ft),
            arc(-f, -ft, 0, -ft + f, f, -ft), arc(-f, -ft, 0, -ft - f, f, -ft)});
  return t;
}

// Every pairing of two placements with two surround depths is checked for both courts. A depth of
// 0 must still give the full set of rows, with the surround lying on the court's own edge.
TEST_F(CourtLayouts, MarkingsFollowTheTablesTurnedAboutTheBasePoint) {
  const Placement placements[] = {{{0, 0, 0}, 0}, {{100, 50, 7}, M_PI / 2}};
  for (const Placement& p : placements) {
    for (double depth : {1.0, 0.0}) {
      AcdbPxaxgBdBall badminton;
      AcdbPxaxgBkBall basketball;
      for (Court* c : {static_cast<Court*>(&badminton), static_cast<Court*>(&basketball)}) {
        c->setBasePoint(p.base);
        c->setAng(p.angle);
      }
      // The surround depths sit at different indices in the two courts, 2 and 3 here but 9 and 10
      // for basketball, so they cannot be set through the shared loop above.
      badminton.setParm(2, depth);
      badminton.setParm(3, depth);
      basketball.setParm(9, depth);
      basketball.setParm(10, depth);
      const std::string what =
          "angle " + std::to_string(p.angle) + " depth " + std::to_string(depth);
      expectMarkings(badminton, badmintonTable(depth, depth), p, "badminton " + what);
      expectMarkings(basketball, basketballTable(depth, depth), p, "basketball " + what);
    }
  }
  // Turned a quarter: the +y end line lies at X - L/2.
  AcdbPxaxgBkBall court;
  court.setBasePoint(AcGePoint3d(100, 50, 7));
  court.setAng(M_PI / 2);
  const auto entities = exploded(court);
  auto* end = AcDbLine::cast(entities[4].get());
  // A quarter turn takes a local (x, y) to (-y, x), so the line at y = 14.1 lands at 100 - 14.1 =
  // 85.9. Turning the wrong way would give 114.1.
  EXPECT_NEAR(end->startPoint().x, 100 - 14.1, 1e-9);
}

TEST_F(CourtLayouts, ExplodeGivesLinesAndArcsOnTheCourtsLayer) {
  struct Case {
    std::unique_ptr<Court> court;
    int lines, arcs;
  };
  // Eight boundary lines are in each count: badminton adds nine lines, basketball eleven lines and
  // eight arcs. Dashed markings count once, because explode gives them whole.
  Case cases[] = {{std::make_unique<AcdbPxaxgBdBall>(), 17, 0},
                  {std::make_unique<AcdbPxaxgBkBall>(), 19, 8}};
  for (Case& c : cases) {
    c.court->setLayer(drawing.db.layerZero());
    int lines = 0, arcs = 0;
    for (const auto& e : exploded(*c.court)) {
      // The cast gives null for any other class, so an entity of an unexpected kind adds to
      // neither count and the totals come out short.
      lines += AcDbLine::cast(e.get()) ? 1 : 0;
      arcs += AcDbArc::cast(e.get()) ? 1 : 0;
      EXPECT_EQ(e->layerId(), c.court->layerId());
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(arcs, c.arcs);
  }
}

// Ties the two outputs together: what is drawn under marker k must lie on exploded entity k, so a
// picked marking and its exploded curve agree. Adding a marking to one route and not the other
// shifts the numbers and fails here.
TEST_F(CourtLayouts, MarkerKIsTheKthExplodedMarking) {
  AcdbPxaxgBkBall court;
  // An odd angle makes both routes apply the same turn; at 0 a forgotten rotation would go
  // unnoticed.
  court.setAng(0.3);
  const AcGiDisplayList list = drawn(court);
  const auto entities = exploded(court);
  std::vector<int> seen(entities.size(), 0);
  for (const AcGiPrimitive& p : list.primitives) {
    const auto k = static_cast<std::size_t>(p.traits->marker);
    // Stops before seen and entities are indexed. A negative marker also fails, since the cast to
    // an unsigned type makes it huge.
    ASSERT_LT(k, entities.size());
    ++seen[k];
    AcGePoint3d first;
    // Any point of the primitive would do for the check; the first is the easiest to get. An arc
    // stores its start as a vector from the centre, so the two are added.
    if (auto* l = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) first = l->points[0];
    if (auto* a = acgiShapeIf<AcGiArcPrimitive>(p.shape)) first = a->center + a->startVector;
    AcDbCurve* curve = AcDbCurve::cast(entities[k].get());
    AcGePoint3d onCurve;
    // The closest point on the entity coincides with the drawn point just when that point is on
    // the curve. This works for single dashes too, which cover only a part of their entity.
    ASSERT_EQ(curve->getClosestPointTo(first, onCurve), Acad::eOk);
    EXPECT_NEAR(onCurve.distanceTo(first), 0, 1e-6) << k;
  }
  // Every entity needs at least one primitive, so no marking explodes without having been drawn.
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_GT(seen[k], 0) << k;
  EXPECT_EQ(seen[24], 5);  // a dashed half circle
  EXPECT_TRUE(primitivesOf<AcGiShellPrimitive>(list).empty());
}

TEST_F(CourtLayouts, ThreePointLinesAndRestrictedAreasMeetAtTheirPoints) {
  AcdbPxaxgBkBall court;
  // Values other than the defaults show that the joints follow the parameters: with radius 7 and
  // distance 2 the first straight piece must end at (-7, 14.1 - 2), which is (-7, 12.1).
  court.setParm(4, 7);  // radius
  court.setParm(3, 2);  // distance
  const auto e = exploded(court);
  auto end = [&](int k) {
    return AcDbLine::cast(e[static_cast<std::size_t>(k)].get())->endPoint();
  };
  auto start = [&](int k) {
    return AcDbLine::cast(e[static_cast<std::size_t>(k)].get())->startPoint();
  };
  // Either end of the arc is accepted, because exploded arcs run counter-clockwise and may have
  // their start and end swapped against the order in which the marking was given.
  for (auto [straight, arc] : {std::pair{11, 21}, std::pair{12, 21}, std::pair{13, 22}}) {
    AcGePoint3d a, b;
    auto* curve = AcDbArc::cast(e[static_cast<std::size_t>(arc)].get());
    curve->getStartPoint(a);
    curve->getEndPoint(b);
    EXPECT_TRUE(end(straight).isEqualTo(a) || end(straight).isEqualTo(b)) << straight;
  }
  // Each slanted line ends where the cross line begins or ends. The cross line's start is on the
  // -x side, so 15 meets its start and 16 its end.
  EXPECT_TRUE(end(15).isEqualTo(start(19)));
  EXPECT_TRUE(end(16).isEqualTo(end(19)));
  EXPECT_TRUE(end(17).isEqualTo(start(20)));
  EXPECT_NEAR(end(11).x, -7, 1e-12);
  EXPECT_NEAR(end(11).y, 12.1, 1e-12);
}

// The shells of the model: surround, court, then the bands; their vertex counts and half-widths.
TEST_F(CourtLayouts, ModelsAreTheSurfacesThenTheBandsInMarkingOrder) {
  struct Case {
    std::unique_ptr<Court> court;
    // A 0 entry means that the count is not checked for that band.
    std::vector<std::size_t> bandVertices;  // after the two surfaces
    double halfWidth;
  };
  const std::size_t arcBand = 0;  // sampled: checked apart
  // A band has six vertices for each straight segment, two triangles sharing none. A plain line is
  // one segment; the outline has five, because its left side is split at the seam, which makes 30.
  Case cases[] = {
      {std::make_unique<AcdbPxaxgBdBall>(), {30, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 0.1},
      {std::make_unique<AcdbPxaxgTnBall>(), {30, 6, 6, 6, 6, 6, 6}, 0.2},
      {std::make_unique<AcdbPxaxgVlBall>(), {30, 6, 6, 6}, 0.2},
      {std::make_unique<AcdbPxaxgBkBall>(),
       {30, 6, arcBand, arcBand, 6,       6,       6,       6,       6,       6,
        6,  6, 6,       6,       arcBand, arcBand, arcBand, arcBand, arcBand, arcBand},
       0.2},
  };
  // Three different materials, so that a surface or band drawn with another part's material is
  // caught.
  AcDbHardPointerId outside, inside, white;
  ASSERT_EQ(M_AddNonMat(CString(L"外"), 0xFF, outside), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"内"), 0xFF00, inside), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"线"), 0xFFFFFF, white), 1);
  for (Case& c : cases) {
    c.court->setBasePoint(AcGePoint3d(0, 0, 3));
    c.court->setMaterialId(outside);
    c.court->setGrassId(inside);
    c.court->setWhiteLineId(white);
    // The block-view switch does not change what a court shows.
    M_LoadOrSaveBlockView(1, 1);
    const AcGiDisplayList list = drawn(*c.court, kAcGiHideOrShadeCommand);
    // Put back before the first check, since a failing ASSERT leaves the test at once and would
    // carry the switch into later ones.
    M_LoadOrSaveBlockView(1, 0);
    EXPECT_TRUE(drafting_test::polylines(list).empty());
    const auto shells = primitivesOf<AcGiShellPrimitive>(list);
    ASSERT_EQ(shells.size(), 2 + c.bandVertices.size());
    // Eight separate triangles for the surround and two for the court, three vertices each.
    EXPECT_EQ(shellOf(shells[0]).vertices.size(), 24u);
    EXPECT_EQ(shellOf(shells[1]).vertices.size(), 6u);
    EXPECT_EQ(shells[0]->traits->materialId, outside);
    EXPECT_EQ(shells[1]->traits->materialId, inside);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(shells[s]->traits->marker, 101);
      for (const AcGePoint3d& v : shellOf(shells[s]).vertices) EXPECT_NEAR(v.z, 3, 1e-12);
    }
    for (std::size_t b = 0; b < c.bandVertices.size(); ++b) {
      const AcGiPrimitive* band = shells[2 + b];
      EXPECT_EQ(band->traits->marker, 102);
      EXPECT_EQ(band->traits->materialId, white);
      if (c.bandVertices[b]) { EXPECT_EQ(shellOf(band).vertices.size(), c.bandVertices[b]) << b; }
      // The bands float 0.12 above the surfaces at z 3, which keeps the two from lying in one
      // plane.
      for (const AcGePoint3d& v : shellOf(band).vertices) EXPECT_NEAR(v.z, 3.12, 1e-12);
    }
    // The first line band after the outline is the net or the centre line, on y 0.
    for (const AcGePoint3d& v : shellOf(shells[3]).vertices)
      EXPECT_NEAR(std::abs(v.y), c.halfWidth, 1e-12);
  }
}

TEST_F(CourtLayouts, SurroundDepthsOfZeroStillDrawEveryShell) {
  AcdbPxaxgBdBall court;
  court.setParm(2, 0);
  court.setParm(3, 0);
  const AcGiDisplayList list = drawn(court, kAcGiHideOrShadeCommand);
  const auto shells = primitivesOf<AcGiShellPrimitive>(list);
  // Two surfaces, the outline and nine lines. The surround has no area here but is still sent, so
  // the shells keep their positions.
  ASSERT_EQ(shells.size(), 12u);
  // Eight triangles, each written as a count followed by three indices: 8 * 4 = 32.
  EXPECT_EQ(shellOf(shells[0]).faceList.size(), 32u);
}

TEST_F(CourtLayouts, WorldDrawByRegenerationType) {
  AcdbPxaxgBdBall court;
  struct Case {
    AcGiRegenType type;
    bool plan, model;
  };
  // A display is either plan or model and never a mixture: plan types must give polylines and no
  // shells, model types the reverse. Explode and proxy graphics take the plan.
  for (const Case& c :
       {Case{kAcGiStandardDisplay, true, false}, Case{kAcGiHideOrShadeCommand, false, true},
        Case{kAcGiShadedDisplay, false, true}, Case{kAcGiForExplode, true, false},
        Case{kAcGiSaveWorldDrawForProxy, true, false}}) {
    const AcGiDisplayList list = drawn(court, c.type);
    EXPECT_EQ(!drafting_test::polylines(list).empty(), c.plan) << c.type;
    const auto shells = primitivesOf<AcGiShellPrimitive>(list);
    EXPECT_EQ(!shells.empty(), c.model) << c.type;
    if (c.type == kAcGiShadedDisplay) {
      // An ASSERT, because the mapper is dereferenced in the lines that follow.
      ASSERT_TRUE(shells[0]->traits->mapper);
      EXPECT_EQ(shells[0]->traits->mapper->projection(), AcGiMapper::kBox);
      EXPECT_EQ(static_cast<int>(shells[0]->traits->mapper->uTiling()), 4);
      EXPECT_EQ(static_cast<int>(shells[0]->traits->mapper->vTiling()), 4);
    }
  }
}

}  // namespace
