// The plan and 3D primitives of the courts: dashes, arcs and their entities, bands and faces.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/entities/site/courts/tests/courts_fixture.h"

namespace {

using namespace courts_test;
using CourtPrimitives = CourtsTest;
namespace courts = plandb::courts;

// Leaves coordinates as they are, so the expected points below can be read straight from the
// arguments.
const AcGeMatrix3d kIdentity;

std::vector<std::vector<AcGePoint3d>> polylinesOf(const AcGiDisplayList& list) {
  return drafting_test::polylines(list);
}

// The cases fit one rule: gaps are 0.5, dashes are at least 1 long, and as many as fit are
// stretched to fill the line. Length 2.9 gives two dashes of (2.9 - 0.5) / 2 = 1.2, length 10
// gives seven of (10 - 6 * 0.5) / 7 = 1, and 0.8 is too short for one.
TEST_F(CourtPrimitives, DashedLinesFollowTheRuleAndAlwaysTakeTheirMarker) {
  AcdbPxaxgBdBall court;
  struct Case {
    double length;
    int dashes;
    double dash;
  };
  for (const Case& c : {Case{0.8, 0, 0}, Case{1.0, 1, 1.0}, Case{2.4, 1, 2.4}, Case{2.9, 2, 1.2},
                        Case{10, 7, 1.0}}) {
    // Passed by reference and moved on by one for the whole line, however many dashes it has. Even
    // the line with no dashes uses up its number, otherwise all later markings would be numbered
    // one too low.
    int marker = 5;
    AcDbVoidPtrArray none;
    // With a draw the dashes go to it as primitives; the array serves the explode, where the draw
    // is null.
    const AcGiDisplayList list = worldDrawn([&](AcGiWorldDraw* draw) {
      court.M_ShowHideLine(draw, none, kIdentity, 0, 2, 0, 2 + c.length, marker);
    });
    EXPECT_EQ(marker, 6) << c.length;
    const auto lines = polylinesOf(list);
    ASSERT_EQ(static_cast<int>(lines.size()), c.dashes) << c.length;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_NEAR(lines[k][0].distanceTo(lines[k][1]), c.dash, 1e-9) << c.length;
      EXPECT_EQ(list.primitives[k].traits->marker, 5);
      // Measured from the end of one dash to the start of the next, along y because the line runs
      // up from (0, 2).
      if (k > 0) { EXPECT_NEAR(lines[k][0].y - lines[k - 1][1].y, 0.5, 1e-9) << c.length; }
    }
    // The shortest case has no dashes, and front and back may not be called on an empty vector.
    if (c.dashes > 0) {
      expectNear(lines.front()[0], {0, 2, 0}, "first dash starts at P1");
      expectNear(lines.back()[1], {0, 2 + c.length, 0}, "last dash ends at P2");
    }
  }
}

TEST_F(CourtPrimitives, ADashedArcIsAlwaysFiveDashesFromEndToEnd) {
  AcdbPxaxgBkBall court;
  // Unlike a line, an arc's dash count does not depend on its length: a very small and a very
  // large radius give the same five.
  for (double r : {0.3, 50.0}) {
    int marker = 0;
    AcDbVoidPtrArray none;
    const AcGiDisplayList list = worldDrawn([&](AcGiWorldDraw* draw) {
      court.M_ShowHideArc(draw, none, kIdentity, -r, 0, 0, r, r, 0, marker);
    });
    EXPECT_EQ(marker, 1);
    const auto arcs = primitivesOf<AcGiArcPrimitive>(list);
    ASSERT_EQ(arcs.size(), 5u) << r;
    const auto& first = acgiShapeAs<AcGiArcPrimitive>(arcs.front()->shape);
    const auto& last = acgiShapeAs<AcGiArcPrimitive>(arcs.back()->shape);
    // The tolerance grows with the radius, as rounding errors in the coordinates do.
    expectNear(first.center + first.startVector, {-r, 0, 0}, "starts at P1", 1e-9 * r);
    // Five dashes of two parts and four gaps of one part make 14 parts, so on a half circle each
    // dash sweeps 2/14 of pi. The sign depends on the normal, hence the absolute value.
    EXPECT_NEAR(std::abs(first.sweepAngle), M_PI * 2 / 14, 1e-9);
    // An arc primitive has no stored end point: it is found by turning the start vector through
    // the sweep about the arc's own normal.
    AcGeVector3d end = last.startVector;
    end.rotateBy(last.sweepAngle, last.normal);
    expectNear(last.center + end, {r, 0, 0}, "ends at P3", 1e-9 * r);
  }
}

TEST_F(CourtPrimitives, ArcsExplodeCounterClockwiseAndLinesWhole) {
  AcdbPxaxgBkBall court;
  AcDbVoidPtrArray made;
  int marker = 3;
  // A null draw switches the same calls to making entities, appended to the array in call order.
  court.M_ShowArc(nullptr, made, kIdentity, -1, 0, 0, 1, 1, 0, marker);       // clockwise
  court.M_ShowHideArc(nullptr, made, kIdentity, -1, 0, 0, -1, 1, 0, marker);  // counter-clockwise
  // At length 0.5 this line would be drawn with no dash at all, yet it must still explode to one
  // whole line.
  court.M_ShowHideLine(nullptr, made, kIdentity, 0, 0, 0.5, 0, marker);
  // Markers number drawn primitives only, so exploding leaves the counter alone.
  EXPECT_EQ(marker, 3);
  const auto entities = plandb::ownedEntities(made);
  ASSERT_EQ(entities.size(), 3u);
  auto* cw = AcDbArc::cast(entities[0].get());
  auto* ccw = AcDbArc::cast(entities[1].get());
  ASSERT_TRUE(cw && ccw);
  // An AcDbArc runs counter-clockwise from its start angle to its end angle. The first arc goes
  // from (-1, 0) over the top to (1, 0), which is clockwise, so its ends are swapped: start 0, end
  // pi. The second goes underneath and keeps its order.
  EXPECT_NEAR(cw->startAngle(), 0, 1e-9);  // towards P3
  EXPECT_NEAR(cw->endAngle(), M_PI, 1e-9);
  EXPECT_NEAR(ccw->startAngle(), M_PI, 1e-9);  // towards P1
  EXPECT_NEAR(ccw->endAngle(), 0, 1e-9);
  EXPECT_NEAR(cw->radius(), 1, 1e-9);
  auto* line = AcDbLine::cast(entities[2].get());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(0.5, 0, 0));
}

// A radius of 0 puts all three points of an arc in one place: the arc is the line from its first
// point to its last, with one marker and one entity.
TEST_F(CourtPrimitives, AnArcWithoutACircleIsItsChord) {
  AcdbPxaxgBkBall court;
  int marker = 0;
  AcDbVoidPtrArray none;
  const AcGiDisplayList list = worldDrawn([&](AcGiWorldDraw* draw) {
    // All three points are equal, which gives a line of no length; it is still drawn and still
    // takes its marker.
    court.M_ShowArc(draw, none, kIdentity, 0, 0, 0, 0, 0, 0, marker);
    court.M_ShowArc(draw, none, kIdentity, 0, 0, 1, 0, 4, 0, marker);  // on one line
    court.M_ShowHideArc(draw, none, kIdentity, 0, 0, 2, 0, 10, 0, marker);
  });
  EXPECT_EQ(marker, 3);
  EXPECT_TRUE(primitivesOf<AcGiArcPrimitive>(list).empty());
  const auto lines = polylinesOf(list);
  // One line for each plain arc, then seven dashes for the dashed one, whose chord of 10 follows
  // the dashed line rule.
  ASSERT_EQ(lines.size(), 2u + 7u);
  expectNear(lines[1][1], {4, 0, 0}, "chord");

  AcDbVoidPtrArray made;
  court.M_ShowArc(nullptr, made, kIdentity, 0, 0, 1, 0, 4, 0, marker);
  // No dash would fit on this chord, but the explode still gives it an entity.
  court.M_ShowHideArc(nullptr, made, kIdentity, 3, 3, 3, 3, 3, 3, marker);
  const auto entities = plandb::ownedEntities(made);
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_TRUE(AcDbLine::cast(entities[0].get()) && AcDbLine::cast(entities[1].get()));

  // The model takes the same way out: one straight segment, so a band of six vertices instead of a
  // sampled arc.
  const AcGiDisplayList bands = viewportDrawn(
      [&](AcGiViewportDraw* draw) { court.M_DrawArc(draw, kIdentity, 0, 0, 1, 0, 4, 0); });
  const auto shells = primitivesOf<AcGiShellPrimitive>(bands);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shellOf(shells[0]).vertices.size(), 6u);
}

TEST_F(CourtPrimitives, TheSegmentMeetsTheArcOnlyWhenItCrossesItOnce) {
  AcdbPxaxgFtBall field;
  // The upper half of a circle of radius 5 about the origin.
  const AcGePoint3d s(-5, 0, 0), on(0, 5, 0), e(5, 0, 0);
  struct Case {
    AcGePoint3d from, to;
    int found;
    AcGePoint3d point;
  };
  // The first segment crosses at (0, 5). The second, at y 3, cuts the arc at x -4 and x 4, and two
  // crossings count as none found. The third passes above it.
  const Case cases[] = {
      {{0, 0, 0}, {0, 10, 0}, 1, {0, 5, 0}},
      {{-10, 3, 0}, {10, 3, 0}, 0, {9, 9, 9}},
      {{-10, 9, 0}, {10, 9, 0}, 0, {9, 9, 9}},
  };
  for (const Case& c : cases) {
    // A value that no crossing can give, so the cases without a result also show that the point is
    // left untouched.
    AcGePoint3d point(9, 9, 9);
    EXPECT_EQ(field.M_GetInterPt(c.from, c.to, s, on, e, point), c.found);
    expectNear(point, c.point, "intersection", 1e-9);
  }
}

TEST_F(CourtPrimitives, ABandOverTwoPointsIsTwoUpwardTriangles) {
  AcdbPxaxgBdBall court;
  AcGePoint3dArray points;
  // The z of 7 is not used: the band takes its height from the elevation argument, 1.0, plus 0.02.
  points.append(AcGePoint3d(0, 0, 7));
  points.append(AcGePoint3d(10, 0, 7));
  const AcGiDisplayList list = viewportDrawn(
      [&](AcGiViewportDraw* draw) { court.M_Draw3dPLine(draw, points, 1.0, 0.1, 102); });
  const auto shells = primitivesOf<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 1u);
  const AcGiShellPrimitive& band = shellOf(shells[0]);
  // Seen along the segment, the left side is +y. Each triangle runs counter-clockwise from above,
  // so its normal points up; changing this order would turn the band's face down.
  const std::vector<AcGePoint3d> want = {{10, 0.1, 1.02}, {0, 0.1, 1.02},  {0, -0.1, 1.02},
                                         {10, 0.1, 1.02}, {0, -0.1, 1.02}, {10, -0.1, 1.02}};
  ASSERT_EQ(band.vertices.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) expectNear(band.vertices[i], want[i], "vertex");
  // Each triangle is a count of 3 and its own three indices. The corners on the diagonal are
  // repeated, not shared.
  EXPECT_EQ(band.faceList, (std::vector<std::int32_t>{3, 0, 1, 2, 3, 3, 4, 5}));
  // All six edges are hidden, so neither the diagonal nor the joints between segments show as
  // lines.
  EXPECT_EQ(band.edgeVisibility, std::vector<std::uint8_t>(6, 0));
  EXPECT_EQ(shells[0]->traits->marker, 102);

  // A single point makes no segment, and nothing at all is drawn, not even an empty shell.
  points.setLogicalLength(1);
  EXPECT_TRUE(viewportDrawn([&](AcGiViewportDraw* draw) {
                court.M_Draw3dPLine(draw, points, 1.0, 0.1, 102);
              }).primitives.empty());
}

TEST_F(CourtPrimitives, ARectangleBandIsMitredAtItsCornersAndSeamedOnItsLeftSide) {
  AcdbPxaxgBdBall court;  // half-width 0.1
  court.setElev(2);
  const AcGiDisplayList list =
      viewportDrawn([&](AcGiViewportDraw* draw) { court.M_DrawRect(draw, kIdentity, 4, 2); });
  const auto shells = primitivesOf<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 1u);
  const AcGiShellPrimitive& band = shellOf(shells[0]);
  // Five segments of six vertices: three full sides and the left side in two halves. The face list
  // has ten triangles of four entries, 40.
  ASSERT_EQ(band.vertices.size(), 30u);
  EXPECT_EQ(band.faceList.size(), 40u);
  auto has = [&](double x, double y) {
    for (const AcGePoint3d& v : band.vertices)
      if (v.isEqualTo(AcGePoint3d(x, y, 2.12))) return true;
    return false;
  };
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      // The rectangle's corner is at (2, 1). With a half-width of 0.1 both neighbouring edges move
      // out by 0.1, so they meet at (2.1, 1.1), and on the inside at (1.9, 0.9).
      EXPECT_TRUE(has(sx * 2.1, sy * 1.1)) << sx << sy;  // outer mitre
      EXPECT_TRUE(has(sx * 1.9, sy * 0.9)) << sx << sy;  // inner mitre
    }
  // The seam: the first segment starts and the last ends square across the left side's middle.
  EXPECT_TRUE(has(-2.1, 0) && has(-1.9, 0));
  // Within a segment's six vertices, 1 is its left start and 3 its left end. The last segment
  // begins at 24, so its left end is 27, and both fall on the same point and close the ring.
  expectNear(band.vertices[1], {-2.1, 0, 2.12}, "first segment's left start");
  expectNear(band.vertices[27], {-2.1, 0, 2.12}, "last segment's left end");
}

TEST_F(CourtPrimitives, StraightOnSegmentsKeepTheirPointsAndChainsStayOpen) {
  struct Case {
    // Points come in pairs, a start and an end for each segment, and are changed in place.
    std::vector<AcGePoint3d> points, joined;
  };
  const Case cases[] = {
      // parallel neighbours
      {{{0, 1, 0}, {5, 1, 0}, {5, 1, 0}, {10, 1, 0}},
       {{0, 1, 0}, {5, 1, 0}, {5, 1, 0}, {10, 1, 0}}},
      // an L: the corner joined, the last segment's end and the first's start left alone
      {{{0, 1, 0}, {9, 1, 0}, {10, 0, 0}, {10, -9, 0}},
       {{0, 1, 0}, {10, 1, 0}, {10, 1, 0}, {10, -9, 0}}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : c.points) points.append(p);
    // In the L case the lines y = 1 and x = 10 meet at (10, 1), which replaces both the first
    // segment's end (9, 1) and the second's start (10, 0). Parallel lines have no such meeting
    // point, so theirs stay.
    courts::M_DrawGetExtendPts(points);
    for (int i = 0; i < points.length(); ++i)
      expectNear(points[i], c.joined[static_cast<std::size_t>(i)], std::to_string(i));
  }
}

TEST_F(CourtPrimitives, ArcBandsArePiecesOfAboutTwoTenthsAtMostAHundred) {
  AcdbPxaxgBkBall court;
  struct Case {
    double radius;
    std::size_t triangles;
  };
  // Half circles: lengths 31.4, 1.1 and 0.157.
  for (const Case& c : {Case{10, 200}, Case{0.35, 10}, Case{0.05, 0}}) {
    // Pieces are the length over 0.2, cut to a whole number: 31.4 gives 157, held at 100; 1.1
    // gives 5; 0.157 gives none, and then no shell is drawn. Each piece is two triangles.
    const double r = c.radius;
    const AcGiDisplayList list = viewportDrawn(
        [&](AcGiViewportDraw* draw) { court.M_DrawArc(draw, kIdentity, -r, 0, 0, -r, r, 0); });
    const auto shells = primitivesOf<AcGiShellPrimitive>(list);
    ASSERT_EQ(shells.size(), c.triangles ? 1u : 0u) << r;
    if (!c.triangles) continue;
    const AcGiShellPrimitive& band = shellOf(shells[0]);
    EXPECT_EQ(band.vertices.size(), 3 * c.triangles) << r;
    // Every vertex lies about the band's half-width from the circle (mitres reach a little
    // further at the coarse pieces of a short arc).
    for (const AcGePoint3d& v : band.vertices)
      EXPECT_NEAR(AcGePoint3d(v.x, v.y, 0).distanceTo(AcGePoint3d::kOrigin), r, 0.22) << r;
  }
}

TEST_F(CourtPrimitives, FaceBuildersFaceUp) {
  struct Case {
    AcGePoint3d p1, p2, p3;
    std::vector<AcGePoint3d> stored;
  };
  // The first triangle is counter-clockwise and kept. The second is clockwise, so its last two
  // points are swapped. The third has no area and gets the same swap, as it does not face up
  // either.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {{0, 0, 0}, {2, 2, 0}, {1, 1, 0}}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    AcGeIntArray faces;
    // A point already in the array makes the new indices start at 1, which shows that they are
    // offset by what was there before.
    points.append(AcGePoint3d(9, 9, 9));
    courts::M_AddPoint(c.p1, c.p2, c.p3, points, faces);
    ASSERT_EQ(points.length(), 4);
    for (int i = 0; i < 3; ++i)
      expectNear(points[i + 1], c.stored[static_cast<std::size_t>(i)], "");
    EXPECT_EQ(faces.length(), 4);
    EXPECT_EQ(faces[0], 3);
    EXPECT_EQ(faces[1], 1);
    EXPECT_EQ(faces[3], 3);
  }

  auto list = [](std::initializer_list<AcGePoint3d> l) {
    AcGePoint3dArray out;
    for (const AcGePoint3d& p : l) out.append(p);
    return out;
  };
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // Lists of different lengths are refused whole: no face is added, and no points either, as the
  // next call's first point lands at index 0.
  courts::M_AddPoint(list({{0, 0, 0}}), list({{1, 0, 0}, {1, 1, 0}}), points, faces);
  EXPECT_EQ(faces.length(), 0);
  // Clockwise as given (up then right): stored reversed.
  courts::M_AddPoint(list({{0, 0, 0}, {0, 1, 0}}), list({{1, 1, 0}, {1, 0, 0}}), points, faces);
  // The first list followed by the second forms the outline, stored as one face: a count of 4 and
  // four indices.
  ASSERT_EQ(faces.length(), 5);
  EXPECT_EQ(faces[0], 4);
  expectNear(points[0], {1, 0, 0}, "reversed");
  expectNear(points[3], {0, 0, 0}, "reversed");
}

TEST_F(CourtPrimitives, ArcSamplesAreTwoApart) {
  AcGePoint3dArray points;
  // A leftover point that must be gone afterwards: the function starts its output afresh and does
  // not append.
  points.append(AcGePoint3d(9, 9, 9));
  // A half circle of radius 10: length 31.4, 15 samples.
  courts::M_GetPoint({-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, points);
  ASSERT_EQ(points.length(), 15);
  expectNear(points[0], {-10, 0, 0}, "start");
  expectNear(points[14], {10, 0, 0}, "end");
}

TEST_F(CourtPrimitives, TheModelBecomesMeshesOnlyWithoutATarget) {
  auto* court = new AcdbPxaxgBdBall;
  const AcDbObjectId id = drawing.add(court);
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  {
    // The inner scope closes the court again before the drawing's entities are counted.
    Opened<AcdbPxaxgBdBall> open(id, AcDb::kForRead);
    open->M_Explode(&target);
  }
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  {
    Opened<AcdbPxaxgBdBall> open(id, AcDb::kForRead);
    open->M_Explode(nullptr);
  }
  // Surround, court and ten bands.
  const auto ids = drawing.entityIds(drawing.db);
  // The meshes are added beside the court, which stays in the drawing, so the count grows by the
  // full twelve.
  ASSERT_EQ(ids.size(), before + 12);
  Opened<AcDbEntity> mesh(ids.back(), AcDb::kForRead);
  EXPECT_TRUE(AcDbPolyFaceMesh::cast(mesh.get()));
}

}  // namespace
