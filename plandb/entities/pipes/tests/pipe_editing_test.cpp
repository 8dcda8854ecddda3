// Inserting, deleting, reversing and breaking wells, the flat well list, a segment's length and
// slope, and the annotations' scale.
#include <cmath>

#include "plandb/entities/pipes/tests/pipe_fixture.h"

namespace {

using namespace pipetest;
using PipeEditing = PipeTest;
using Wells = std::vector<plandb::pipes::Well>;

TEST_F(PipeEditing, InsertPtAcceptsAPointOnASegmentMoreThanTwoFromBothEnds) {
  struct Case {
    AcGePoint3d point;
    int result;
  };
  // Wells at x 0, 10 and 20.
  const Case cases[] = {
      {{2, 0, 0}, 0},      // exactly 2 from the first end
      {{2.001, 0, 5}, 1},  // just past it; z is not used
      {{10, 0, 0}, 0},     // the common end of both segments
      {{5, 0.5, 0}, 0},    // beside the segment
      {{17, 0, 0}, 1},     // on the second segment
      {{30, 0, 0}, 0},     // past the end
  };
  for (const Case& c : cases) {
    auto run = runThrough<AcdbPxaxgDrain>(pipe_sample::eastward(3, 0, 0, 10));
    const Wells before = run->record().wells;
    EXPECT_EQ(run->insertPt(c.point), c.result) << c.point.x;
    if (c.result == 0) {
      EXPECT_EQ(run->record().wells, before) << c.point.x;
    } else {
      EXPECT_EQ(run->record().wells.size(), 4u) << c.point.x;
    }
  }
  auto single = runThrough<AcdbPxaxgRain>(points({{0, 0, 0}}));
  EXPECT_EQ(single->insertPt(AcGePoint3d(0, 0, 0)), 0);
}

TEST_F(PipeEditing, AnInsertedWellKeepsTheGradeAndGroundOfItsSegment) {
  auto run = runThrough<AcdbPxaxgRain>(points({{0, 0, 20}, {40, 0, 16}}));
  run->setWellData(2, 0, 10.0);  // outflow of well 0
  run->setWellData(1, 1, 9.0);   // inflow of well 1
  run->setWellData(3, 1, 600);
  run->setWellData(11, 1, 800);
  run->setWellData(5, 1, 12);   // concentration time
  run->setWellData(4, 1, 500);  // area: not copied
  run->setWellData(0, 0, 65500);
  ASSERT_EQ(run->insertPt(AcGePoint3d(10, 0, 0)), 1);
  const Wells& w = run->record().wells;
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[1].position, AcGePoint3d(10, 0, 19));
  EXPECT_DOUBLE_EQ(w[1].inInvert, 9.75);
  EXPECT_DOUBLE_EQ(w[1].outInvert, 9.75);
  EXPECT_EQ(w[1].number, 64);  // 65500 + 100 in 16 bits
  EXPECT_EQ(w[1].dimDist, 5);
  EXPECT_EQ(w[2].dimDist, 15);
  EXPECT_EQ(w[1].diameter, 600);
  EXPECT_EQ(w[1].width, 800);
  EXPECT_EQ(w[1].concTime, 12);
  EXPECT_EQ(w[1].area, 0);
  EXPECT_EQ(w[1].dimOffset, w[2].dimOffset);
}

TEST_F(PipeEditing, OverlappingSegmentsGiveTheWellToTheFirstInRunOrder) {
  // East to 20, back west to 0: both segments hold (15, 0).
  auto run = runThrough<AcdbPxaxgDrain>(points({{0, 0, 0}, {20, 0, 0}, {0, 0.0, 0}}));
  run->setWellData(3, 1, 400);
  run->setWellData(3, 2, 500);
  ASSERT_EQ(run->insertPt(AcGePoint3d(15, 0, 0)), 1);
  EXPECT_EQ(run->record().wells[1].position.x, 15);
  EXPECT_EQ(run->record().wells[1].diameter, 400);
}

TEST_F(PipeEditing, BreakAndDeleteKeepTheWellsTheirIndexesName) {
  struct Case {
    int index, mode, result;
    std::vector<int> kept;  // the original wells left, by index
  };
  const Case breaks[] = {{0, 1, 0, {0, 1, 2}},
                         {2, 0, 0, {0, 1, 2}},
                         {1, 1, 1, {0, 1}},
                         {1, 0, 1, {1, 2}},
                         {1, 7, 1, {1, 2}}};
  for (const Case& c : breaks) {
    auto run = runThrough<AcdbPxaxgDrain>(pipe_sample::eastward(3));
    run->setLeftblock(3);
    run->setRighblock(2);
    const Wells before = run->record().wells;
    const auto fields = run->record().fields;
    EXPECT_EQ(run->M_Break(c.index, c.mode), c.result) << c.index << " " << c.mode;
    Wells want;
    for (int i : c.kept) want.push_back(before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(run->record().wells, want) << c.index << " " << c.mode;
    // Both parts keep the facilities and the profile origin of the whole run.
    EXPECT_EQ(run->record().fields.leftblock, fields.leftblock);
    EXPECT_EQ(run->record().fields.righblock, fields.righblock);
    EXPECT_EQ(run->record().fields.sectpt, fields.sectpt);
  }
  const Case deletes[] = {{-1, 0, 0, {0, 1, 2}}, {3, 0, 0, {0, 1, 2}}, {1, 0, 1, {0, 2}}};
  for (const Case& c : deletes) {
    auto run = runThrough<AcdbPxaxgSupwt>(pipe_sample::eastward(3));
    const Wells before = run->record().wells;
    EXPECT_EQ(run->delPoint(c.index), c.result) << c.index;
    Wells want;
    for (int i : c.kept) want.push_back(before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(run->record().wells, want) << c.index;
  }
}

TEST_F(PipeEditing, ReverseMovesOnlyThePositionsAndTwiceRestoresTheRun) {
  auto run = runThrough<AcdbPxaxgRain>(points({{0, 0, 5}, {10, 0, 6}, {10, 10, 7}}));
  run->setWellData(3, 2, 800);
  run->setLeftblock(3);
  const Wells before = run->record().wells;
  run->M_Reverse();
  const Wells& w = run->record().wells;
  EXPECT_EQ(w[0].position, before[2].position);
  EXPECT_EQ(w[2].position, before[0].position);
  EXPECT_EQ(w[2].diameter, 800);
  EXPECT_EQ(w[0].number, 1);
  EXPECT_EQ(run->record().fields.leftblock, 3);
  run->M_Reverse();
  EXPECT_EQ(run->record().wells, before);
}

TEST_F(PipeEditing, WellsOfOneRunAppendedToAnotherKeepEveryValue) {
  auto from = runThrough<AcdbPxaxgSupwt>(pipe_sample::eastward(3, 100));
  from->setWellData(11, 1, 7);
  from->setWellData(12, 2, 1);
  from->setWellData(7, 1, 2.5);
  from->setWellData(3, 0, 0.25);
  AcGeDoubleArray list;
  from->getWells(list);
  EXPECT_EQ(list.length(), 3 * 16);

  struct Case {
    double lastX;       // the receiving run's last well
    std::size_t added;  // the first group is dropped when it lies within 1 of that well
  };
  for (Case c : {Case{0, 3}, Case{99.5, 2}, Case{98.5, 3}}) {
    auto to = runThrough<AcdbPxaxgSupwt>(points({{-50, 0, 9}, {c.lastX, 0, 9}}));
    to->apendWells(list);
    const Wells& w = to->record().wells;
    ASSERT_EQ(w.size(), 2 + c.added) << c.lastX;
    const Wells& src = from->record().wells;
    EXPECT_TRUE(std::equal(w.end() - static_cast<long>(c.added), w.end(),
                           src.end() - static_cast<long>(c.added)))
        << c.lastX;
  }
  // Numbers that do not fill a well are left; a run without wells takes the first group.
  AcdbPxaxgDrain empty;
  AcGeDoubleArray twenty;
  for (int i = 0; i < 20; ++i) twenty.append(i);
  empty.apendWells(twenty);
  ASSERT_EQ(empty.record().wells.size(), 1u);
  EXPECT_EQ(empty.record().wells[0].transFlow, 12);
}

TEST_F(PipeEditing, SetPipeLenMovesTheDownstreamWellAlongItsSegment) {
  auto run = runThrough<AcdbPxaxgDrain>(points({{100, 50, 9}, {60, 50, 8}, {60, 10, 7}}));
  const Wells before = run->record().wells;
  EXPECT_EQ(run->setPipeLen(1, 30), 1);
  const Wells& w = run->record().wells;
  EXPECT_NEAR(w[1].position.x, 70, 1e-9);
  EXPECT_NEAR(w[1].position.y, 50, 1e-9);
  EXPECT_EQ(w[1].position.z, 8);
  EXPECT_EQ(w[1].dimDist, before[1].dimDist);
  EXPECT_EQ(w[2], before[2]);
  for (int k : {0, 3}) EXPECT_EQ(run->setPipeLen(k, 30), 0);
}

TEST_F(PipeEditing, SetPipePoduSetsTheSlopeOrRefuses) {
  struct Case {
    int segment, mode;
    double slope;
    int result;
    double outInvert, inInvert;  // of wells k - 1 and k
  };
  // Wells 50 apart; well 1 takes a 300 mm pipe in at 10.0 and sends a 400 mm one on.
  const Case cases[] = {
      {2, 1, 5, 1, 9.9, 9.65},    // crowns aligned
      {2, 2, 5, 1, 10.0, 9.75},   // inverts aligned
      {2, 0, 5, 1, 9.8, 9.55},    // invert kept
      {1, 9, 5, 1, 11.0, 10.75},  // the first segment keeps its invert whatever the mode
      {2, 3, 5, 0, 9.8, 9.6},     // no such mode after the first segment
      {2, 0, 0, 0, 9.8, 9.6},     // no slope
      {3, 0, 5, 0, 0, 0},         // no such segment
  };
  for (const Case& c : cases) {
    auto run = runThrough<AcdbPxaxgSewage>(pipe_sample::eastward(3, 0, 0, 50));
    run->setWellHeights(
        AcGePoint2dArray{AcGePoint2d(11.2, 11.0), AcGePoint2d(10.0, 9.8), AcGePoint2d(9.6, 9.0)});
    run->setDias(reals({300, 300, 400}));
    const Wells before = run->record().wells;
    EXPECT_EQ(run->setPipePodu(c.segment, c.mode, c.slope), c.result) << c.segment << c.mode;
    if (c.result == 0) {
      EXPECT_EQ(run->record().wells, before);
      continue;
    }
    const Wells& w = run->record().wells;
    EXPECT_NEAR(w[c.segment - 1].outInvert, c.outInvert, 1e-12) << c.segment << c.mode;
    EXPECT_NEAR(w[c.segment].inInvert, c.inInvert, 1e-12) << c.segment << c.mode;
  }
  auto stacked = runThrough<AcdbPxaxgDrain>(points({{0, 0, 5}, {0, 0, 6}}));
  EXPECT_EQ(stacked->setPipePodu(1, 0, 5), 0);
}

TEST_F(PipeEditing, SetScaleScalesOrSetsOneTextHeight) {
  struct Case {
    int mode;
    double value;
    double texthgt, linewith, lnscale, dimOffset;
  };
  const Case cases[] = {
      {0, 7, 7, 1.6, 12, 7}, {1, 2, 4, 1.0, 8, 4}, {1, 0, 2, 0.5, 4, 2}, {0, -3, 2, 0.5, 4, 2}};
  for (const Case& c : cases) {
    auto run = runThrough<AcdbPxaxgRain>(pipe_sample::eastward(2), 2.0);
    run->setLinewith(0.5);
    run->setLnscale(4);
    EXPECT_EQ(run->setScale(c.mode, c.value), Acad::eOk);
    const auto& f = run->record().fields;
    EXPECT_NEAR(f.texthgt, c.texthgt, 1e-12) << c.mode << " " << c.value;
    EXPECT_NEAR(f.linewith, c.linewith, 1e-12) << c.mode << " " << c.value;
    EXPECT_NEAR(f.lnscale, c.lnscale, 1e-12) << c.mode << " " << c.value;
    for (const auto& w : run->record().wells) EXPECT_NEAR(w.dimOffset, c.dimOffset, 1e-12);
  }
}

}  // namespace
