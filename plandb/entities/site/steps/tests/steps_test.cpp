// The steps entity: setters, record, listing, grips, stretch, transformation, extents, snaps,
// intersections, the plan and its explode, and the 3D model.
#include "plandb/entities/site/steps/steps.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/extents.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/polyline3d.h"
#include "host/gi/displaylist.h"
#include "host/gi/mapper.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using areas_test::row;
using T = AcDbDwgItemType;

// gtest constructs the fixture anew for each test, so the drawing lives exactly as long as one
// test and the steps made in it.
class Steps : public ::testing::Test {
 protected:
  drafting_test::Drawing drawing;
};

AcGePoint2dArray centre(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : points) out.append(p);
  return out;
}

// Pairs a shell with the primitive that carries its marker, material and mapper. Both pointers
// reach into the display list and own nothing, so the list must outlive them.
struct Shell {
  const AcGiShellPrimitive* shell;
  const AcGiPrimitive* primitive;
};

// Keeps the drawing order, which the tests rely on when they pick a shell by its index. Pass a
// named list if the result is used beyond the same expression, because the pointers dangle once
// the list is gone.
std::vector<Shell> shellsOf(const AcGiDisplayList& list) {
  std::vector<Shell> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* s = acgiShapeIf<AcGiShellPrimitive>(p.shape)) out.push_back({s, &p});
  return out;
}

std::size_t faceCount(const AcGiShellPrimitive& s) {
  std::size_t n = 0;
  // A face is stored as its corner count followed by that many indices, so a four-cornered face at
  // 0 puts the next count at 5. The walk relies on positive counts.
  for (std::size_t i = 0; i < s.faceList.size(); i += static_cast<std::size_t>(s.faceList[i]) + 1)
    ++n;
  return n;
}

// Width stops at 0.001 and stepwid at 0.01, while the other sizes stop at 0. The elevation has no
// floor, and numsteps accepts 0, which later means that no treads can be drawn.
TEST_F(Steps, SettersKeepTheirFloors) {
  AcdbPxaxgStep steps;
  steps.setWidth(0);
  steps.setSidewid(-1);
  steps.setSidehgt(-1);
  steps.setStepwid(0.001);
  steps.setStephgt(-1);
  steps.setNumwid(-1);
  steps.setNumsteps(0);
  steps.setElev(-3);
  double v = 0;
  // Pairs each getter with the value its setter must have left, so one loop can check all seven
  // doubles.
  const std::pair<Acad::ErrorStatus (AcdbPxaxgStep::*)(double&) const, double> cases[] = {
      {&AcdbPxaxgStep::width, 0.001},  {&AcdbPxaxgStep::sidewid, 0}, {&AcdbPxaxgStep::sidehgt, 0},
      {&AcdbPxaxgStep::stepwid, 0.01}, {&AcdbPxaxgStep::stephgt, 0}, {&AcdbPxaxgStep::numwid, 0},
      {&AcdbPxaxgStep::elev, -3}};
  for (const auto& [get, want] : cases) {
    (steps.*get)(v);
    EXPECT_EQ(v, want);
  }
  Adesk::UInt16 n = 9;
  steps.numsteps(n);
  EXPECT_EQ(n, 0);
  // Starts with a point in it, so that a length of 2 below shows that getVertexs replaces the
  // contents and does not append to them.
  AcGePoint2dArray got = centre({{7, 7}});
  steps.setVertexs(centre({{0, 0}, {1, 0}}));
  EXPECT_EQ(steps.getVertexs(got), 1);
  EXPECT_EQ(got.length(), 2);
}

TEST_F(Steps, RecordsRoundTripAndShortOrOverlongOnesAreRefused) {
  AcdbPxaxgStep written;
  written.setVertexs(centre({{0, 0}, {4, 0}, {4, 3}}));
  written.setElev(1);
  written.setNumsteps(7);
  // Set away from its default of 1, as numsteps is from 18, so that the read below cannot pass on
  // a fresh object's own values.
  written.setSolidwall(0);
  // The record's order is fixed: a number, the vertex count, the points, seven doubles, the step
  // count, the wall flag and two material ids. A change in the writer must be matched in the
  // reader.
  std::vector<T> items = {T::kUInt16, T::kUInt32, T::kPoint2d, T::kPoint2d, T::kPoint2d};
  drafting_test::repeat(items, {T::kDouble}, 7);
  items.insert(items.end(), {T::kUInt16, T::kBoolean, T::kHardPointerId, T::kHardPointerId});
  EXPECT_EQ(drafting_test::recordItems(written), items);

  RecordingDwgFiler out;
  written.dwgOutFields(&out);
  AcdbPxaxgStep read;
  AcDbBufferFiler in = out.reader();
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  AcGePoint2dArray vertices;
  read.getVertexs(vertices);
  EXPECT_EQ(vertices.length(), 3);
  int solid = 1;
  Adesk::UInt16 n = 0;
  read.solidwall(solid);
  read.numsteps(n);
  EXPECT_EQ(solid, 0);
  EXPECT_EQ(n, 7);

  // A count beyond the record, and a record cut short: nothing taken.
  for (Adesk::UInt32 count : {1000000u, 2u}) {
    RecordingDwgFiler f;
    // The qualified call writes just the base entity's part, so that the steps' own fields can be
    // written by hand after it.
    AcdbPxaxgStep().AcDbEntity::dwgOutFields(&f);
    f.writeUInt16(1);
    f.writeUInt32(count);
    // A single point follows either count, so even a count of 2 runs out of record at the second
    // point.
    f.writePoint2d({1, 1});
    AcdbPxaxgStep steps;
    AcDbBufferFiler reader = f.reader();
    EXPECT_NE(steps.dwgInFields(&reader), Acad::eOk) << count;
    // vertices still holds the three points of the earlier read, so a length of 0 also proves that
    // the getter empties it.
    steps.getVertexs(vertices);
    EXPECT_EQ(vertices.length(), 0) << count;
  }
}

// These rows also pin the defaults that the other tests calculate with: 3 wide, walls of 0.25,
// treads of 0.3 by 0.15, and 18 steps to a flight, which makes the flight limit 5.4.
TEST_F(Steps, ListsSixRows) {
  AcdbPxaxgStep steps;
  drafting_test::expectListingEndsWith(
      steps, row(L"台阶标高", L"0.00", L"台阶总宽度", L"3.00") +
                 row(L"扶手宽度", L"0.25", L"扶手高度", L"0.00") +
                 row(L"踏步宽度", L"0.30", L"踏步高度", L"0.15") +
                 row(L"休息步级数", L"18", L"休息步宽度", L"1.80") +
                 row(L"踏步材质", L"\"\"", L"阶边材质", L"\"\"") + row(L"显示挡墙", L"是") + L"\n");
}

// The width is twice the dragged grip's signed distance from the centre line. The left grip starts
// at y 1.5: moved up by 1 it gives 2 * 2.5 = 5, moved down by 2 it gives 2 * -0.5 = -1. Movement
// along the run does not count.
TEST_F(Steps, GripsAreTheVerticesAndTwoWidthGrips) {
  struct Case {
    const char* what;
    AcGePoint2dArray vertices;
    int grip;
    AcGeVector3d offset;
    double width;
    AcGePoint2d first;
  };
  const Case cases[] = {
      {"vertex", centre({{0, 0}, {4, 0}}), 0, {1, 2, 3}, 3, {1, 2}},
      {"left width grip outwards", centre({{0, 0}, {4, 0}}), 2, {5, 1, 0}, 5, {0, 0}},
      {"right width grip outwards", centre({{0, 0}, {4, 0}}), 3, {0, -1, 0}, 5, {0, 0}},
      {"left grip past the centre line", centre({{0, 0}, {4, 0}}), 2, {0, -2, 0}, -1, {0, 0}},
      {"one vertex has no width grips", centre({{0, 0}}), 1, {0, 1, 0}, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgStep steps;
    steps.setVertexs(c.vertices);
    steps.setElev(2);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    steps.getGripPoints(grips, modes, ids);
    // Two width grips follow the vertices, but a single vertex has no direction to set them off
    // from. In that case the test moves index 1, which does not exist, and expects no change.
    ASSERT_EQ(grips.length(), c.vertices.length() > 1 ? c.vertices.length() + 2 : 1) << c.what;
    // The grips lie in the plan at 0 although the elevation is 2.
    for (const AcGePoint3d& g : grips) EXPECT_EQ(g.z, 0) << c.what;
    if (grips.length() > 2) EXPECT_TRUE(grips[2].isEqualTo({0, 1.5, 0}));
    AcDbIntArray indices;
    indices.append(c.grip);
    steps.moveGripPointsAt(indices, c.offset);
    double width = 0;
    steps.width(width);
    EXPECT_NEAR(width, c.width, 1e-12) << c.what;
    AcGePoint2dArray vertices;
    steps.getVertexs(vertices);
    // The vertices are flat points, so the z of 3 in the first case's offset has nowhere to go.
    EXPECT_TRUE(vertices[0].isEqualTo(c.first)) << c.what;
  }
}

// The steps below build on each other: the 3D drawing changes the extents, and the scale sets the
// centre line that the snap and the intersection are checked against.
TEST_F(Steps, StretchTransformExtentsSnapsAndIntersections) {
  AcdbPxaxgStep steps;
  steps.setVertexs(centre({{0, 0}, {2, 0}}));
  steps.setElev(1);
  AcGePoint3dArray stretch;
  steps.getStretchPoints(stretch);
  EXPECT_EQ(stretch[1], AcGePoint3d(2, 0, 1));
  AcDbExtents extents;
  steps.getGeomExtents(extents);
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(2, 0, 1));  // flat before a 3D drawing
  // Drawing in 3D is what stores the riser count. A run of 2 has 7 risers, so the top moves from 1
  // to 1 + 7 * 0.15 = 2.05, and the extents must be asked for again afterwards.
  drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
  EXPECT_EQ(steps.riserCount(), 7);
  steps.getGeomExtents(extents);
  EXPECT_NEAR(extents.maxPoint().z, 1 + 7 * 0.15, 1e-12);

  // A scale moves the centre line only.
  steps.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
  AcGePoint2dArray vertices;
  steps.getVertexs(vertices);
  EXPECT_EQ(vertices[1], AcGePoint2d(4, 0));
  double width = 0, z = 0;
  steps.width(width);
  steps.elev(z);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(z, 1);

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  // The pick point lies near the scaled end at (4, 0). The snap point comes back at z 0, not at
  // the elevation of 1.
  steps.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(3.9, 0.1, 0), AcGePoint3d::kOrigin,
                       AcGeMatrix3d(), snaps, ids);
  ASSERT_FALSE(snaps.isEmpty());
  EXPECT_TRUE(snaps.contains(AcGePoint3d(4, 0, 0)));
  AcDbLine across(AcGePoint3d(1, -5, 0), AcGePoint3d(1, 5, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(steps.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  // The crossing line runs from y -5 to 5 and so passes both side lines at 1.5 as well. A single
  // point shows that the centre line alone is intersected.
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo({1, 0, 0}));
}

// Plan markers of what a plan draws, in order.
std::vector<int> planMarkers(AcdbPxaxgStep& steps) {
  std::vector<int> out;
  for (const AcGiPrimitive& p : drafting_test::displayList(&steps).primitives)
    out.push_back(static_cast<int>(p.traits->marker));
  return out;
}

// The expected markers are four side lines (0 to 3), then the tread lines (4), then four end lines
// (5). The default run of 2 gives 4 + 7 + 4 = 15 primitives. Without a flight limit the 8 others
// remain, and walls of 1.5 on a width of 3 leave no room between them, so nothing is drawn.
TEST_F(Steps, ThePlanIsSideLinesTreadLinesAndEndLines) {
  struct Case {
    const char* what;
    void (*set)(AcdbPxaxgStep&);
    int treadLines;  // -1: nothing at all
  };
  const Case cases[] = {
      {"defaults", [](AcdbPxaxgStep&) {}, 7},
      {"no flight limit", [](AcdbPxaxgStep& s) { s.setNumsteps(0); }, 0},
      {"walls fill the width", [](AcdbPxaxgStep& s) { s.setSidewid(1.5); }, -1},
  };
  for (const Case& c : cases) {
    AcdbPxaxgStep steps;
    steps.setVertexs(centre({{0, 0}, {2, 0}}));
    steps.setElev(4);
    c.set(steps);
    const std::vector<int> markers = planMarkers(steps);
    std::vector<int> want;
    if (c.treadLines >= 0) {
      want = {0, 1, 2, 3};
      want.insert(want.end(), static_cast<std::size_t>(c.treadLines), 4);
      want.insert(want.end(), 4, 5);
    }
    EXPECT_EQ(markers, want) << c.what;
    // Explode must give the same parts in the same order as the drawing: four 3D polylines for the
    // sides, then plain lines for the treads and ends.
    drafting_test::Exploded made(steps);
    // Must be fatal, because the type check in the loop depends on the position of each item.
    ASSERT_EQ(made.items.size(), want.size()) << c.what;
    for (std::size_t i = 0; i < made.items.size(); ++i) {
      EXPECT_EQ(AcDb3dPolyline::cast(made.items[i].get()) != nullptr, i < 4) << c.what << i;
      AcDbExtents e;
      made.items[i]->getGeomExtents(e);
      EXPECT_EQ(e.maxPoint().z, 0) << c.what << i;  // the plan lies at 0 whatever the elevation
    }
  }
}

TEST_F(Steps, AStraightRunRisesFromItsFirstVertexToItsLast) {
  // A solid wall reaches down to the foot of the flight, and the other kind hangs below the
  // treads, so the two differ in the bottom height checked at the end.
  for (int solid : {1, 0}) {
    AcdbPxaxgStep steps;
    steps.setVertexs(centre({{0, 0}, {2, 0}}));
    steps.setElev(1);
    steps.setSolidwall(solid);
    const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
    const auto shells = shellsOf(list);
    ASSERT_EQ(shells.size(), 8u);  // seven tread lines, then the flight's walls
    for (const Shell& s : shells) EXPECT_EQ(s.primitive->traits->marker, 4);
    // First riser: at x 0 from 1 to 1.15, no tread; last at x 2 with the tread before it.
    const auto& first = shells[0].shell->vertices;
    ASSERT_EQ(first.size(), 4u);
    // The riser spans the space between the walls, 1.25 to each side of the centre line: 1.5 less
    // the wall's 0.25.
    EXPECT_TRUE(first[0].isEqualTo({0, 1.25, 1}));
    EXPECT_TRUE(first[2].isEqualTo({0, -1.25, 1.15}));
    const auto& last = shells[6].shell->vertices;
    // Four corners for the riser and four for the tread.
    ASSERT_EQ(last.size(), 8u);
    EXPECT_NEAR(last[0].x, 2, 1e-12);
    EXPECT_NEAR(last[2].z, 1 + 7 * 0.15, 1e-12);
    // The walls: ten faces, their bottom at the foot or 0.4 below the first riser's top.
    const AcGiShellPrimitive& walls = *shells[7].shell;
    EXPECT_EQ(faceCount(walls), 10u);
    double bottom = 99;
    for (const AcGePoint3d& v : walls.vertices) bottom = std::min(bottom, v.z);
    // With the foot at 1, the wall that is not solid ends at 1.15 - 0.4 = 0.75, which is below the
    // foot.
    EXPECT_NEAR(bottom, solid ? 1 : 1 + 0.15 - 0.4, 1e-12);
  }
}

TEST_F(Steps, ABendHasWallPiecesOutsideAndACornerLanding) {
  AcDbHardPointerId treads, sides;
  // Two different materials, so that the checks below can tell walls from treads.
  ASSERT_EQ(M_AddNonMat(CString(L"石材"), 0x999999, treads), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"挡墙"), 0x666666, sides), 1);
  AcdbPxaxgStep steps;
  steps.setVertexs(centre({{0, 0}, {5, 0}, {5, 5}}));
  steps.setMaterialId(treads);
  steps.setSidestepId(sides);
  const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
  const auto shells = shellsOf(list);
  // Each run: 13 tread lines and its walls; between them the corner's walls and landing.
  ASSERT_EQ(shells.size(), 30u);
  EXPECT_EQ(steps.riserCount(), 26);
  const AcGiShellPrimitive& pieces = *shells[14].shell;
  EXPECT_EQ(shells[14].primitive->traits->materialId, sides);
  EXPECT_EQ(faceCount(pieces), 6u);  // two pieces on the outside (right), none inside
  // The second run starts at y 1.25, so the corner's walls must end there. The extra 0.01 is
  // slack.
  for (const AcGePoint3d& v : pieces.vertices) EXPECT_LT(v.y, 1.26);
  const AcGiShellPrimitive& landing = *shells[15].shell;
  EXPECT_EQ(shells[15].primitive->traits->materialId, treads);
  ASSERT_EQ(landing.vertices.size(), 6u);
  // The landing lies level with the top of the first run's 13 risers, at 1.95.
  for (const AcGePoint3d& v : landing.vertices) EXPECT_NEAR(v.z, 13 * 0.15, 1e-12);
}

TEST_F(Steps, CollinearAndTurnedBackRunsDrawNoCornerPieces) {
  // The second path doubles back on itself. In both cases the offset lines of the two runs are
  // parallel and never cross.
  for (auto vertices : {centre({{0, 0}, {5, 0}, {10, 0}}), centre({{0, 0}, {5, 0}, {1, 0}})}) {
    AcdbPxaxgStep steps;
    steps.setVertexs(vertices);
    const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
    for (const Shell& s : shellsOf(list)) {
      // Six faces is the mark of corner walls and six vertices that of a corner landing, as the
      // bend test shows. Flight walls have ten faces.
      EXPECT_NE(faceCount(*s.shell), 6u);       // no corner wall pieces
      EXPECT_NE(s.shell->vertices.size(), 6u);  // no corner landing without an area
      for (const AcGePoint3d& v : s.shell->vertices) {
        // A crossing worked out for parallel lines would divide by zero and show up here as an
        // infinite or undefined coordinate.
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_LE(std::abs(v.y), 1.5 + 1e-9);
      }
    }
  }
}

// The first drawing stores 7 risers. A drawing that gives up early must leave that count alone,
// since the extents depend on it.
TEST_F(Steps, ImpossibleValuesDrawNothingAndKeepTheRiserCount) {
  AcdbPxaxgStep steps;
  steps.setVertexs(centre({{0, 0}, {2, 0}}));
  drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
  ASSERT_EQ(steps.riserCount(), 7);
  steps.setNumsteps(0);
  EXPECT_TRUE(shellsOf(drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand)).empty());
  EXPECT_EQ(steps.riserCount(), 7);
  // Render: the box mapper only, untiled, and the model from the viewport draw.
  steps.setNumsteps(18);
  const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiRenderCommand);
  const auto shells = shellsOf(list);
  ASSERT_FALSE(shells.empty());
  // Fatal, because the next lines read through the mapper pointer.
  ASSERT_TRUE(shells[0].primitive->traits->mapper);
  EXPECT_EQ(shells[0].primitive->traits->mapper->projection(), AcGiMapper::kBox);
  // A newly made mapper supplies the untiled setting to compare with.
  EXPECT_EQ(shells[0].primitive->traits->mapper->uTiling(), AcGiMapper().uTiling());
}

// With landings, each flight has 13 tread lines and one wall shell, so 4 * 14 + 3 landing walls =
// 59 shells and 4 * 13 = 52 risers. Without them, 20 / 4 = 5 holds 16 spaces and 17 lines, so 4 *
// 18 = 72 shells and 68 risers.
TEST_F(Steps, ALongRunSplitsIntoFlightsWithLandingsAndTheirWalls) {
  struct Case {
    const char* what;
    double landing;
    std::size_t shells;  // per flight its tread lines and walls, plus landing walls
    int risers;
    std::size_t landingFaces;
  };
  // 20 long: four flights of 3.65 (13 tread lines each), three landings of 1.8.
  const Case cases[] = {{"landings", 1.8, 4 * 14 + 3, 52, 3},
                        // Flights of 5 meet: two risers one above the other, no landing.
                        {"no landing depth", 0, 4 * 18, 68, 0}};
  for (const Case& c : cases) {
    AcdbPxaxgStep steps;
    steps.setVertexs(centre({{0, 0}, {20, 0}}));
    steps.setNumwid(c.landing);
    const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
    const auto shells = shellsOf(list);
    EXPECT_EQ(shells.size(), c.shells) << c.what;
    EXPECT_EQ(steps.riserCount(), c.risers) << c.what;
    std::size_t landingWalls = 0;
    // Landing walls are recognised by their six faces. This works because a straight run has no
    // corner walls, which have six as well.
    for (const Shell& sh : shells) landingWalls += faceCount(*sh.shell) == 6 ? 1 : 0;
    EXPECT_EQ(landingWalls, c.landingFaces) << c.what;
  }
  // The first landing lies at the 13th riser's top, from 3.65 to 5.45.
  AcdbPxaxgStep steps;
  steps.setVertexs(centre({{0, 0}, {20, 0}}));
  const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
  const auto shells = shellsOf(list);
  const AcGiShellPrimitive& walls = *shells[14].shell;  // after the first flight's 13 and walls
  ASSERT_EQ(faceCount(walls), 6u);
  double lowX = 99, highX = -99;
  for (const AcGePoint3d& v : walls.vertices) {
    lowX = std::min(lowX, v.x);
    highX = std::max(highX, v.x);
  }
  EXPECT_NEAR(lowX, 3.65, 1e-9);
  EXPECT_NEAR(highX, 5.45, 1e-9);
  // The next flight's first shell holds both its riser and the landing in front of it, hence two
  // faces. It starts at 13 * 0.15 = 1.95, where the first flight ended.
  const AcGiShellPrimitive& front = *shells[15].shell;  // riser and landing of the next flight
  EXPECT_EQ(faceCount(front), 2u);
  EXPECT_NEAR(front.vertices[0].z, 13 * 0.15, 1e-12);
}

// Without side width the wall shell is still drawn, giving 7 + 1 shells. At 1.5 the walls take up
// the whole width of 3, and not even they are drawn.
TEST_F(Steps, ThinOrMissingWallsBySideWidth) {
  for (auto [sidewid, shells] : {std::pair{0.0, std::size_t{8}}, std::pair{1.5, std::size_t{0}}}) {
    AcdbPxaxgStep steps;
    steps.setVertexs(centre({{0, 0}, {2, 0}}));
    steps.setSidewid(sidewid);
    const AcGiDisplayList list = drafting_test::displayList(&steps, false, kAcGiHideOrShadeCommand);
    EXPECT_EQ(shellsOf(list).size(), shells) << sidewid;
  }
}

}  // namespace
