// Grips, stretching, transforms, extents, snaps, intersections and explode of the pipe runs.
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"

namespace {

using namespace pipedraw;
using Geometry = PipeDrawingTest;

// Field codes under which setWellData stores, and wellValue reads, a well's dimension distance and
// offset.
constexpr int kDimDist = 5, kDimOffset = 6;

AcGePoint3dArray gripsOf(const AcDbEntity& e) {
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(e.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(modes.isEmpty());
  return grips;
}

// Expects success even for an index that names no grip, because such indices are ignored rather
// than reported.
void moveGrip(AcDbEntity& e, int index, const AcGeVector3d& offset) {
  AcDbIntArray indices;
  indices.append(index);
  EXPECT_EQ(e.moveGripPointsAt(indices, offset), Acad::eOk);
}

// A run with one segment due west and its dimension 10 along and 3.5 across.
template <class Run>
std::unique_ptr<Run> westward() {
  auto run = runOf<Run>({{{0, 0, 10}, 0, 8}, {{-20, 0, 10}, 7.8, 7.8}});
  run->setWellData(kDimDist, 1, 10);
  run->setWellData(kDimOffset, 1, 3.5);
  return run;
}

// For the pipe due west, the drag (3, 4) runs 3 against the flow, hence -3, while across is still
// measured to the north, hence 4. For the pipes due north and south, across points west, so the
// eastward 3 becomes -3 in both. The drag's own z passes through.
TEST(DistByVector, SplitsAlongAndAcrossTurnedToTheReadingSide) {
  const struct {
    AcGePoint3d b;
    AcGeVector3d v;
    AcGePoint3d expected;
  } cases[] = {
      {{10, 0, 0}, {3, 4, 5}, {3, 4, 5}},
      {{-10, 0, 0}, {3, 4, 5}, {-3, 4, 5}},
      {{0, 10, 7}, {3, 4, 0}, {4, -3, 0}},    // north: z of the ends ignored
      {{0, -10, 0}, {3, 4, 0}, {-4, -3, 0}},  // south: 3pi/2 flips across
  };
  for (const auto& c : cases) {
    const AcGePoint3d got = plandb::PipeRun::M_GetDistByVector({0, 0, 3}, c.b, c.v);
    EXPECT_TRUE(near(got, c.expected, 1e-12)) << text(got);
  }
}

TEST_F(Geometry, PlanGripsAreTheWellsThenTheDimensionAnchors) {
  auto run =
      runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{30, 0, 9}, 7.8, 7.7}, {{30, 40, 8}, 7.5, 7.5}});
  run->setWellData(kDimDist, 1, 10);
  run->setWellData(kDimOffset, 1, 2);
  run->setWellData(kDimDist, 2, 20);
  run->setWellData(kDimOffset, 2, 1);
  const AcGePoint3dArray grips = gripsOf(*run);
  // Three wells and the anchors of two segments.
  ASSERT_EQ(grips.length(), 5);
  EXPECT_EQ(grips[0], AcGePoint3d(0, 0, 10));
  EXPECT_EQ(grips[2], AcGePoint3d(30, 40, 8));
  // Along the 3D segment, then square to it in plan.
  const double along = 10 / std::hypot(30.0, 1.0);
  // The distance is measured on the slope: 10 of a length of about 30.017 is a share of 0.333. The
  // same share applies to the 30 in plan and to the fall of 1, while the offset of 2 is purely in
  // plan.
  EXPECT_TRUE(near(grips[3], {30 * along, 2, 10 - along}, 1e-9)) << text(grips[3]);
  const double up = 20 / std::hypot(40.0, 1.0);
  // This segment runs north, so its offset of 1 goes west, from x 30 to 29.
  EXPECT_TRUE(near(grips[4], {30 - 1, 40 * up, 9 - up}, 1e-9)) << text(grips[4]);

  auto west = westward<AcdbPxaxgDrain>();
  EXPECT_TRUE(near(gripsOf(*west)[2], {-10, 3.5, 10}, 1e-9));  // 10 west, 3.5 north
  // A run without wells has neither well grips nor anchors.
  EXPECT_TRUE(gripsOf(AcdbPxaxgDrain()).isEmpty());
}

TEST_F(Geometry, DimensionGripsMoveAlongAndAcrossTheirSegment) {
  const struct {
    AcGeVector3d drag;
    double dist, offset;
  } cases[] = {
      {{-4, 0, 0}, 14, 3.5},   // along: only the distance
      {{0, 2, 0}, 10, 5.5},    // across: only the offset
      {{-30, 0, 0}, 20, 3.5},  // past the downstream well: stops at the segment's length
      {{15, 0, 0}, 0, 3.5},    // back past the upstream well: stops at 0
  };
  for (const auto& c : cases) {
    // A fresh run for each case, so that the drags do not add up.
    auto run = westward<AcdbPxaxgDrain>();
    // Wells take indices 0 and 1, so 2 is the anchor of the only segment.
    moveGrip(*run, 2, c.drag);
    EXPECT_NEAR(pipetest::wellValue(*run, kDimDist, 1), c.dist, 1e-9)
        << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(pipetest::wellValue(*run, kDimOffset, 1), c.offset, 1e-9);
  }
  // A rain run's anchor follows the drag beyond both ends.
  for (const AcGeVector3d drag : {AcGeVector3d(-60, 0, 0), AcGeVector3d(45, 0, 0)}) {
    auto rain = runOf<AcdbPxaxgRain>({{{0, 0, 10}, 0, 8}, {{-20, 0, 10}, 7.8, 7.8}});
    const AcGePoint3d before = gripsOf(*rain)[2];
    // The segment is 20 long, so from an anchor between the wells either drag overshoots an end; a
    // clamp as on the drain run would make the anchor lag behind the drag.
    moveGrip(*rain, 2, drag);
    EXPECT_TRUE(near(gripsOf(*rain)[2], before + drag, 1e-9)) << drag.x;
  }
  auto run = westward<AcdbPxaxgDrain>();
  moveGrip(*run, 0, {1, 2, 3});
  // Two wells end the numbering at 2 * 2 - 2 = 2, so 3 is the first index past it.
  moveGrip(*run, 3, {5, 5, 5});  // names no grip
  moveGrip(*run, -1, {5, 5, 5});
  // A well grip takes the whole offset, z included: 10 + 3 = 13.
  EXPECT_EQ(gripsOf(*run)[0], AcGePoint3d(1, 2, 13));
  EXPECT_EQ(gripsOf(*run)[1], AcGePoint3d(-20, 0, 10));
}

// Four wells eastward shown as a profile at (100, 50).
std::unique_ptr<AcdbPxaxgSewage> profileRun() {
  // The middle wells have different inflow and outflow inverts, so a grip that picked the wrong
  // one would show in the coordinates.
  auto run = runOf<AcdbPxaxgSewage>({{{0, 0, 10}, 8.5, 8.5},
                                     {{30, 0, 10}, 8.2, 8.1},
                                     {{60, 0, 10}, 7.9, 7.8},
                                     {{100, 0, 10}, 7.5, 7.5}});
  run->setViewsectflg(1);
  run->setSectpt(AcGePoint3d(100, 50, 0));
  return run;
}

TEST_F(Geometry, ProfileGripsAreGroundInflowAndOutflowPoints) {
  auto run = profileRun();
  const AcGePoint3dArray grips = gripsOf(*run);
  // Four ground points, three inflow and three outflow points.
  ASSERT_EQ(grips.length(), 10);
  // Ground level 10 at ten units to the metre stands 100 above the anchor's y of 50.
  EXPECT_EQ(grips[0], AcGePoint3d(100, 150, 0));
  // Level 8.2 gives 50 + 82 = 132. The 0.7 to the left, and to the right for outflow, is the shift
  // that parts the two grips of a well.
  EXPECT_TRUE(near(grips[4], {130 - 0.7, 132, 0}));  // inflow of well 1
  EXPECT_TRUE(near(grips[7], {100 + 0.7, 135, 0}));  // outflow of well 0
  // The last grip is the outflow of well 2, level 7.8, as the last well has no outflow grip.
  EXPECT_TRUE(near(grips[9], {160 + 0.7, 128, 0}));

  // Only the 5 upwards counts, as 0.5 m on 8.2; the sideways 3 is ignored.
  moveGrip(*run, 4, {3, 5, 0});
  EXPECT_NEAR(pipetest::wellValue(*run, kInInvert, 1), 8.7, 1e-12);
  // Two units down is 0.2 m, so 8.5 falls to 8.3, and the first well's inflow invert has to follow
  // its outflow.
  moveGrip(*run, 7, {0, -2, 0});
  EXPECT_NEAR(pipetest::wellValue(*run, kOutInvert, 0), 8.3, 1e-12);
  EXPECT_NEAR(pipetest::wellValue(*run, kInInvert, 0), 8.3, 1e-12);
  // Index 3 is still a ground grip, so the well itself rises by 1 m and its inverts are left
  // alone.
  moveGrip(*run, 3, {0, 10, 0});
  AcGePoint3dArray wells;
  run->getWellPoints(wells);
  EXPECT_DOUBLE_EQ(wells[3].z, 11);
  // With four wells the last index is 3 * 4 - 3 = 9.
  moveGrip(*run, 10, {0, 10, 0});  // names no grip
  EXPECT_EQ(gripsOf(*run).length(), 10);

  auto supply = runOf<AcdbPxaxgSupwt>({{{0, 0, 10}, 0, 9}, {{40, 0, 10}, 8.8, 8.6}});
  supply->setViewsectflg(1);
  supply->setSectpt(AcGePoint3d(0, 0, 0));
  // With two wells, grip 2 is the inflow of well 1: level 8.8 gives y 88, and x stays exactly 40.
  EXPECT_EQ(gripsOf(*supply)[2], AcGePoint3d(40, 88, 0));  // no shift on a supply run

  auto lone = runOf<AcdbPxaxgRain>({{{0, 0, 10}, 0, 9}});
  lone->setViewsectflg(1);
  moveGrip(*lone, 0, {0, 10, 0});
  EXPECT_DOUBLE_EQ(pipetest::wellValue(*lone, 10, 0), 10);  // a rain run of one well keeps still
}

TEST_F(Geometry, StretchMovesPlanWellsOnly) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{30, 0, 9}, 7.8, 7.7}});
  AcGePoint3dArray points;
  EXPECT_EQ(run->getStretchPoints(points), Acad::eOk);
  EXPECT_EQ(points.length(), 2);
  AcDbIntArray indices;
  indices.append(1);
  // Names no well of this run; it must be skipped without spoiling the move of well 1.
  indices.append(2);
  EXPECT_EQ(run->moveStretchPointsAt(indices, {5, 0, 0}), Acad::eOk);
  AcGePoint3dArray wells;
  run->getWellPoints(wells);
  EXPECT_EQ(wells[1], AcGePoint3d(35, 0, 9));

  run->setViewsectflg(1);
  // Cleared because getStretchPoints appends; the old points would otherwise hide the empty
  // answer.
  points.setLogicalLength(0);
  run->getStretchPoints(points);
  EXPECT_TRUE(points.isEmpty());
  // The same move that shifted well 1 in plan must leave it at x 35 in profile.
  run->moveStretchPointsAt(indices, {5, 0, 0});
  run->getWellPoints(wells);
  EXPECT_EQ(wells[1], AcGePoint3d(35, 0, 9));
}

TEST_F(Geometry, TransformsMoveTheProfileOrTheWells) {
  auto run = profileRun();
  run->setWellData(kDimDist, 1, 10);
  run->setWellData(kDimOffset, 1, 3);
  AcGePoint3dArray before;
  run->getWellPoints(before);
  // In profile this shifts the anchor from (100, 50) to (110, 70) and must not touch a single
  // well.
  EXPECT_EQ(run->transformBy(AcGeMatrix3d::translation({10, 20, 0})), Acad::eOk);
  AcGePoint3d origin;
  run->sectpt(origin);
  EXPECT_EQ(origin, AcGePoint3d(110, 70, 0));
  AcGePoint3dArray after;
  run->getWellPoints(after);
  EXPECT_EQ(after, before);

  // A copy of the profile stands at the new place with the same wells.
  AcDbEntity* copy = nullptr;
  ASSERT_EQ(run->getTransformedCopy(AcGeMatrix3d::translation({0, -100, 0}), copy), Acad::eOk);
  // The copy is a new entity outside any database, so the test has to delete it.
  std::unique_ptr<AcDbEntity> owned(copy);
  auto* profileCopy = AcdbPxaxgSewage::cast(copy);
  ASSERT_NE(profileCopy, nullptr);
  profileCopy->sectpt(origin);
  EXPECT_EQ(origin, AcGePoint3d(110, -30, 0));
  profileCopy->getWellPoints(after);
  EXPECT_EQ(after, before);

  run->setViewsectflg(0);
  // Back in plan, the same call works on the wells: (30, 0, 10) doubles to (60, 0, 20), and the
  // dimension's 10 and 3 become 20 and 6.
  run->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(0, 0, 0)));
  run->getWellPoints(after);
  EXPECT_EQ(after[1], AcGePoint3d(60, 0, 20));
  EXPECT_DOUBLE_EQ(pipetest::wellValue(*run, kDimDist, 1), 20);
  EXPECT_DOUBLE_EQ(pipetest::wellValue(*run, kDimOffset, 1), 6);
}

TEST_F(Geometry, ExtentsHoldTheWellsGroundAndDepthsInEitherMode) {
  auto run = runOf<AcdbPxaxgDrain>({{{100, 200, 50}, 48.5, 48.4}});
  // Deliberately filled with a far-off box: if getGeomExtents only added to it, the minimum would
  // stay at -1000.
  AcDbExtents extents(AcGePoint3d(-1000, -1000, -1000), AcGePoint3d(-999, -999, -999));
  ASSERT_EQ(run->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(100, 200, 1.5));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(100, 200, 50));

  // A profile away from its wells: both the wells and the whole profile are inside.
  run->setViewsectflg(1);
  run->setSectpt(AcGePoint3d(0, -1000, 0));
  run->getGeomExtents(extents);
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(100, 200, 50));
  const AcGePoint3d lo = extents.minPoint();
  const AcGiDisplayList drawnProfile = drawn(*run);
  AcGePoint3d drawnLo, drawnHi;
  // Stops here when nothing was drawn, since the comparisons below would then have no bounds to
  // check.
  ASSERT_TRUE(acgiDisplayListExtents(drawnProfile, drawnLo, drawnHi));
  EXPECT_LE(lo.x, drawnLo.x);
  EXPECT_LE(lo.y, drawnLo.y);
  EXPECT_GE(extents.maxPoint().x, drawnHi.x);
  EXPECT_GE(extents.maxPoint().y, drawnHi.y);
}

// In plan the extents hold what the run draws beyond its wells, its well numbers, elevation
// labels, segment texts and end facilities too, so that ZOOM Extents shows them whole.
TEST_F(Geometry, PlanExtentsHoldEverythingTheRunDraws) {
  auto run =
      runOf<AcdbPxaxgRain>({{{0, 0, 10}, 0, 8}, {{30, 0, 9}, 7.8, 7.7}, {{30, 40, 8}, 7.5, 7.5}});
  // Labels, segment texts and an end facility are switched on so that the drawing reaches past the
  // wells; the wells' own box would not be enough to pass.
  run->setViewcodeflg(1);
  run->setViewtextflg(1);
  run->setLeftblock(3);
  AcDbExtents extents;
  ASSERT_EQ(run->getGeomExtents(extents), Acad::eOk);
  AcGePoint3d drawnLo, drawnHi;
  ASSERT_TRUE(acgiDisplayListExtents(drawn(*run), drawnLo, drawnHi));
  EXPECT_LE(extents.minPoint().x, drawnLo.x);
  EXPECT_LE(extents.minPoint().y, drawnLo.y);
  EXPECT_GE(extents.maxPoint().x, drawnHi.x);
  EXPECT_GE(extents.maxPoint().y, drawnHi.y);
  EXPECT_EQ(extents.maxPoint().z, 10) << "still the ground of the highest well";
}

TEST_F(Geometry, SnapsOfferTheWellsForEndNodeAndInsertion) {
  auto run =
      runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{30, 0, 9}, 7.8, 7.7}, {{30, 40, 8}, 7.5, 7.5}});
  const struct {
    AcDb::OsnapMode mode;
    int count;
  } cases[] = {{AcDb::kOsModeEnd, 3}, {AcDb::kOsModeNode, 3}, {AcDb::kOsModeIns, 3},
               {AcDb::kOsModeMid, 0}, {AcDb::kOsModeCen, 0},  {AcDb::kOsModeNear, 0}};
  // Modes that are not offered must still return eOk, with nothing appended.
  for (const auto& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    EXPECT_EQ(run->getOsnapPoints(c.mode, 0, {}, {}, AcGeMatrix3d(), snaps, ids), Acad::eOk);
    EXPECT_EQ(snaps.length(), c.count) << c.mode;
  }
  run->setViewsectflg(1);
  AcGePoint3dArray snaps, profile;
  AcDbIntArray ids;
  run->getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  run->M_getInterPoints(profile);
  // Compared with the profile's own point list, not fixed coordinates, so the test holds if the
  // layout changes.
  EXPECT_EQ(snaps, profile);
}

TEST_F(Geometry, AnEntityCrossingTwoSegmentsFindsBothCrossings) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 0}, 0, 0}, {{20, 0, 0}, 0, 0}, {{20, 20, 0}, 0, 0}});
  // The line is y = x - 15: it meets the first segment (y 0) at x 15 and the second (x 20) at y 5.
  // The points come in that order because the segments are asked from upstream to downstream.
  AcDbLine crossing(AcGePoint3d(10, -5, 0), AcGePoint3d(30, 15, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(run->intersectWith(&crossing, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(near(points[0], {15, 0, 0}, 1e-9));
  EXPECT_TRUE(near(points[1], {20, 5, 0}, 1e-9));
  EXPECT_EQ(run->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  run->setViewsectflg(1);
  // Emptied first, as intersectWith adds to the array and the two plan crossings are still in it.
  points.setLogicalLength(0);
  EXPECT_EQ(run->intersectWith(&crossing, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(Geometry, ExplodingAGravityRunOfOneWellGivesNothing) {
  auto run = runOf<AcdbPxaxgRain>({{{0, 0, 10}, 0, 8}});
  AcDbVoidPtrArray made;
  EXPECT_EQ(run->explode(made), Acad::eOk);
  // One well bounds no segment; the caller gets success with an empty array, not an error.
  EXPECT_EQ(made.length(), 0);
}

}  // namespace
