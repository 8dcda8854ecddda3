// The road in 3D: the stored shells, the line view under the block-view flag, the dashes of the
// centre line, the pillars and the edge walls.
#include <algorithm>
#include <cmath>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/road/tests/road_drawing.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace roadtest;

// The block-view flag outlives a single test, so the destructor switches it off again. That also
// happens after a failed ASSERT, and later tests start from the same view.
class Road3d : public RoadDrawing {
 protected:
  ~Road3d() override { M_LoadOrSaveBlockView(1, 0); }
};

// A road of one straight centre line of that length along x at height 5, its flags off.
std::unique_ptr<TestRoad> centreOnly(double length, double angle = 0) {
  auto road = std::make_unique<TestRoad>();
  // The line starts at (3, 4), away from the origin, so a drawing that forgot the start point
  // would show; the tests take the 3 off again or add it to what they expect.
  road->fields().cenpts =
      points({{3, 4, 5}, {3 + length * std::cos(angle), 4 + length * std::sin(angle), 5}});
  road->fields().cenbugs = zeros(2);
  return road;
}

struct Range {
  double lo, hi;
};

// The x ranges of the shells, touching ones joined.
std::vector<Range> xRanges(const AcGiDisplayList& list) {
  std::vector<Range> out;
  for (const AcGiShellPrimitive* s : shells(list)) {
    // The limits start inverted so that the first vertex sets both.
    Range r{1e300, -1e300};
    for (const AcGePoint3d& v : s->vertices) r.lo = std::min(r.lo, v.x), r.hi = std::max(r.hi, v.x);
    if (!out.empty() && std::fabs(out.back().hi - r.lo) < 1e-9)
      out.back().hi = r.hi;
    else
      out.push_back(r);
  }
  return out;
}

TEST_F(Road3d, ShellsAreDrawnWhateverTheFlagsAndNothingWithoutThem) {
  auto road = sample(road_sample::straightLayout());
  // With the centre line off, its dashes add no shells to the three counted below.
  road->setViewcenflg(0);
  const AcGiDisplayList list = drawn3d(*road);
  const D& d = road->data();
  ASSERT_EQ(list.primitives.size(), 3u);
  // The order matters: the primitives are compared by index, first the zx shell, then bx, then hx.
  const AcDbObjectId materials[] = {d.roadzxId, d.roadbxId, d.roadhxId};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list.primitives[i].traits->materialId, AcGiObjectId(materials[i]));
    EXPECT_EQ(list.primitives[i].traits->marker, 0);
    const auto& shell = acgiShapeAs<AcGiShellPrimitive>(list.primitives[i].shape);
    EXPECT_TRUE(std::all_of(shell.edgeVisibility.begin(), shell.edgeVisibility.end(),
                            [](std::uint8_t v) { return v == 0; }));
  }
  // A default road has no stored shells, so its drawing must be empty.
  TestRoad bare;
  EXPECT_TRUE(drawn3d(bare).primitives.empty());
}

TEST_F(Road3d, BlockViewShowsTheFlatLinesAndArcsOnTheirLayers) {
  auto road = sample(road_sample::junctionLayout());
  road->setViewcenflg(0);
  road->fields().arcshow = 0x81;  // arcs 0 and 7
  M_LoadOrSaveBlockView(1, 1);
  const AcGiDisplayList list = drawn(*road, kAcGiHideOrShadeCommand);
  const D& d = road->data();
  // The first four entries are the side lines, from one outer line across to the other; the last
  // two are the arcs shown, which go on the hx layer.
  const AcDbObjectId layers[] = {d.layerhxId, d.layerbxId, d.layerbxId,
                                 d.layerhxId, d.layerhxId, d.layerhxId};
  ASSERT_EQ(list.primitives.size(), std::size(layers));
  for (size_t i = 0; i < list.primitives.size(); ++i) {
    const AcGiPrimitive& p = list.primitives[i];
    EXPECT_EQ(p.traits->layerId, AcGiObjectId(layers[i])) << i;
    EXPECT_TRUE(p.traits->color.isByLayer());
    const auto& pline = acgiShapeAs<AcGiPlinePrimitive>(p.shape);
    for (const AcGePoint3d& v : pline.points) EXPECT_EQ(v.z, 0);
  }
}

TEST_F(Road3d, LineViewDrawsEveryArcCounterClockwiseAndWhole) {
  TestRoad road;
  straightLines(road);
  D& d = road.fields();
  // Arc 2 clockwise from (0,10) over (10,0) to (0,-10); arc 3 collinear.
  d.arcpts[6] = {0, 10, 0}, d.arcpts[7] = {10, 0, 0}, d.arcpts[8] = {0, -10, 0};
  d.arcpts[9] = {0, 0, 0}, d.arcpts[10] = {1, 1, 0}, d.arcpts[11] = {2, 2, 0};
  // Bits 2 and 3 show both arcs, but the collinear one has no circle through its points and yields
  // nothing. That leaves four side lines and one arc.
  d.arcshow = 0x0C;
  M_LoadOrSaveBlockView(1, 1);
  const AcGiDisplayList list = drawn(road, kAcGiHideOrShadeCommand);
  ASSERT_EQ(list.primitives.size(), 4u + 1u);
  const auto& arc = acgiShapeAs<AcGiPlinePrimitive>(list.primitives.back().shape);
  // The ends are swapped against the stored order: clockwise from (0, 10) through (10, 0) is the
  // same curve as counter-clockwise from (0, -10).
  EXPECT_EQ(arc.points[0], AcGePoint3d(0, -10, 0));
  EXPECT_EQ(arc.points[1], AcGePoint3d(0, 10, 0));
  // A bulge is the tangent of a quarter of the arc's angle: 180 / 4 = 45 degrees, which gives 1.
  EXPECT_NEAR(arc.bulges[0], 1.0, 1e-9);  // a half circle, counter-clockwise
}

TEST_F(Road3d, CentreLineDashesAndItsDrawnEnd) {
  struct Case {
    double length;
    std::vector<std::pair<double, double>> drawn;
  };
  // Dashes and gaps are 10 long, and the end is always drawn. At 35, the dash from 20 to 30 is
  // joined by the last 5, giving 20 to 35. At 25, only 15 remain after the first dash, so no gap
  // is left and the whole line shows. At 50, the 20 remaining after the second dash are drawn
  // through as well.
  for (const Case& c : {Case{35, {{0, 10}, {20, 35}}}, Case{25, {{0, 25}}},
                        Case{50, {{0, 10}, {20, 50}}}, Case{8, {{0, 8}}}}) {
    auto road = centreOnly(c.length);
    road->setViewcenflg(1);
    std::vector<std::pair<double, double>> got;
    // Taking off the start x of 3 turns drawing coordinates into distances along the line, and
    // rounding lets the pairs be compared exactly.
    for (const Range& r : xRanges(drawn3d(*road)))
      got.emplace_back(std::round(r.lo - 3), std::round(r.hi - 3));
    EXPECT_EQ(got, c.drawn) << c.length;
  }
  // A dash is a strip 0.5 wide, 0.1 above the line.
  auto road = centreOnly(35);
  road->setViewcenflg(1);
  const AcGiDisplayList list = drawn3d(*road);
  const AcGiShellPrimitive* dash = shells(list).front();
  for (const AcGePoint3d& v : dash->vertices) {
    // Half the strip's width of 0.5 lies on each side of the line at y 4.
    EXPECT_NEAR(std::fabs(v.y - 4), 0.25, 1e-9);
    EXPECT_NEAR(v.z, 5.1, 1e-9);
  }
}

TEST_F(Road3d, PillarsStandAtTheSpacingSquareToTheDrawingAxes) {
  // The cases cover a pillar at the very end (100 / 20 gives 5), a length just short of one (99
  // gives 4), a slanted line, and a spacing and a width too small for pillars to be drawn.
  struct Case {
    double length, angle, dist, wid;
    int pillars;
  };
  for (const Case& c :
       {Case{100, 0, 20, 0.5, 5}, Case{100, M_PI / 4, 20, 0.5, 5}, Case{99, 0, 20, 0.5, 4},
        Case{100, 0, 0.5, 0.5, 0}, Case{100, 0, 20, 0.005, 0}}) {
    auto road = centreOnly(c.length, c.angle);
    road->setViewpillarflg(1);
    road->setPillarDist(c.dist);
    road->setPillarWid(c.wid);
    road->setPillarElv(-3);
    const AcGiDisplayList list = drawn3d(*road);
    const auto found = shells(list);
    if (c.pillars == 0) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    // All the pillars share one shell, so they are told apart by their place in its vertex list,
    // 24 vertices each.
    ASSERT_EQ(found.size(), 1u);
    const auto& v = found[0]->vertices;
    // Four walls of two triangles a pillar.
    ASSERT_EQ(v.size(), static_cast<size_t>(c.pillars * 8 * 3));
    for (int k = 0; k < c.pillars; ++k) {
      double lox = 1e300, hix = -1e300, loz = 1e300, hiz = -1e300;
      for (int i = 0; i < 24; ++i) {
        const AcGePoint3d& p = v[static_cast<size_t>(24 * k + i)];
        lox = std::min(lox, p.x), hix = std::max(hix, p.x);
        loz = std::min(loz, p.z), hiz = std::max(hiz, p.z);
      }
      // The width given is half the side: 0.5 makes a pillar 1.0 across. The slanted case expects
      // the same extent in x, which a pillar turned with the road would exceed.
      EXPECT_NEAR(hix - lox, 1.0, 1e-9);
      // The first pillar stands one spacing along the line, not at its start; on the 45 degree
      // line its x is 3 + 20 * cos 45, about 17.14.
      EXPECT_NEAR((lox + hix) / 2, 3 + 20 * (k + 1) * std::cos(c.angle), 1e-6);
      EXPECT_NEAR(loz, -3, 1e-9);
      // The top ends 0.25 below the centre line's elevation of 5.
      EXPECT_NEAR(hiz, 4.75, 1e-9);
    }
  }
}

TEST_F(Road3d, EdgeWallIsMitredAtCornersAndStraightThroughCollinearSegments) {
  TestRoad road;
  straightLines(road);
  D& d = road.fields();
  d.viewbordflg = 1;
  // Half of this width lies on each side of the red line, which gives the offsets of 0.2 checked
  // below.
  d.borderwid = 0.4;
  // Left red line: right angle at (50, 10); right red line: three collinear points.
  d.lhxpts = points({{10, 10, 0}, {50, 10, 0}, {50, 50, 0}});
  d.rhxpts = points({{10, -10, 0}, {30, -10, 0}, {50, -10, 0}});
  const AcGiDisplayList list = drawn3d(road);
  const auto walls = shells(list);
  ASSERT_EQ(walls.size(), 2u);
  auto has = [](const AcGiShellPrimitive* s, const AcGePoint3d& p) {
    return std::any_of(s->vertices.begin(), s->vertices.end(),
                       [&](const AcGePoint3d& v) { return v.distanceTo(p) < 1e-9; });
  };
  // At the right angle both faces are moved by 0.2 in x and in y, so the corner (50, 10) gives
  // (49.8, 10.2) on one side and (50.2, 9.8) on the other.
  EXPECT_TRUE(has(walls[0], {49.8, 10.2, 0}));
  EXPECT_TRUE(has(walls[0], {50.2, 9.8, 0}));
  // The height is not set here, so the wall rises by the default border height of 0.5.
  EXPECT_TRUE(has(walls[0], {50.2, 9.8, 0.5}));
  // The middle point of the straight line must add no bend: each vertex stays exactly 0.2 from y
  // -10.
  for (const AcGePoint3d& v : walls[1]->vertices) EXPECT_NEAR(std::fabs(v.y + 10), 0.2, 1e-9);
}

TEST_F(Road3d, HiddenArcsWithTheirPointsSetAreStillWalled) {
  auto road = sample(road_sample::junctionLayout());
  road->setViewcenflg(0);
  road->setViewbordflg(1);
  // Only the show bits are cleared; the arc points stay stored, and the walls are built from
  // those.
  road->fields().arcshow = 0;
  // Three shells, two red-line walls and four arc walls.
  EXPECT_EQ(shells(drawn3d(*road)).size(), 3u + 2u + 4u);
}

}  // namespace

namespace {

using namespace roadtest;
using Road3dExplode = RoadDrawing;

// Counts every entity in the model space, so a test needs a drawing that starts with none there.
int modelSpaceCount(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  return static_cast<int>(space->entityIds().size());
}

// Without a slot every shell becomes a polyface mesh in the drawing; with one nothing is made.
TEST_F(Road3dExplode, ShellsBecomeMeshesOnlyWithoutASlot) {
  auto road = sample(road_sample::straightLayout());
  road->setViewcenflg(0);
  // A null slot sends the meshes straight into the drawing, one for each of the three shells.
  road->M_Explode(nullptr);
  EXPECT_EQ(modelSpaceCount(drawing.db), 3);
  AcDbVoidPtrArray slot;
  road->M_Explode(&slot);
  // Still the three from the first call: the second explode added nothing.
  EXPECT_EQ(modelSpaceCount(drawing.db), 3);
  EXPECT_TRUE(slot.isEmpty());
}

}  // namespace
