/*
 * Checks how AcdbPxaMLand keeps its outline, derives its figures from its member parcels and
 * places and moves its index block point. The figure tests put parcels into a drawing, hand their
 * ids to the block and read six figures back; resetAllData then sets the ranges that M_CheckValu
 * holds those figures against. The geometry tests work on a block outside a drawing. The listing
 * test needs both sides, since its rows mix values set on the block with figures worked out from
 * the members.
 */
#include <algorithm>

#include "host/rx/print.h"
#include "plandb/entities/street_block/tests/street_block_fixture.h"

namespace {

using namespace street_block_test;

TEST(StreetBlockModel, SetOutptsDropsTheClosingPointAndRefusesBadLists) {
  struct Case {
    const char* what;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    int stored;  // points kept; -1: the outline is left as it was
  };
  // The first list ends 0.00001 away from its start, so closeness within a tolerance counts as the
  // same point. The last has four points but only three bulges, and such a mismatch is refused.
  const Case cases[] = {
      {"closing point", points({{0, 0}, {10, 0}, {10, 10}, {0, 0.00001}}), zeros(4), 3},
      {"repeated point", points({{0, 0}, {10, 0}, {10, 0}, {10, 10}}), zeros(4), 3},
      {"one point", points({{5, 5}}), zeros(1), -1},
      {"three bulges", rectangle(0, 0, 10, 10), zeros(3), -1},
  };
  for (const Case& c : cases) {
    AcdbPxaMLand block;
    // An outline is set beforehand so that a refused list has something to leave in place.
    block.setOutpts(rectangle(0, 0, 50, 50), zeros(4));
    // The status is eOk even for a refused list, so only the stored outline tells the two outcomes
    // apart.
    EXPECT_EQ(block.setOutpts(c.points, c.bulges), Acad::eOk) << c.what;
    AcGePoint2dArray got;
    AcGeDoubleArray bulges;
    block.outpts(got, bulges);
    EXPECT_EQ(got.length(), c.stored < 0 ? 4 : c.stored) << c.what;
    EXPECT_EQ(bulges.length(), got.length()) << c.what;
    // The refused 10 × 10 rectangle has four points as well; the corner at (50, 50) proves that
    // the earlier outline stayed.
    if (c.stored < 0) { EXPECT_EQ(got[2], AcGePoint2d(50, 50)) << c.what; }
  }
}

TEST(StreetBlockModel, DefaultsAndAnErasedDefinitionStoredAsNull) {
  Drawing drawing;
  AcdbPxaMLand block;
  double patScale = 0, blockScale = 0;
  block.patScale(patScale);
  block.blockScale(blockScale);
  EXPECT_EQ(patScale, 1.0);
  EXPECT_EQ(blockScale, 1.0);
  const AcDbObjectId definition = addIndexBlock(drawing);
  block.setRgixBlockId(definition);
  EXPECT_EQ(block.rgixBlockId(), definition);
  {
    // The inner scope closes the definition again before its id is handed to the block a second
    // time.
    Opened<AcDbBlockTableRecord> gone(definition, AcDb::kForWrite);
    gone->erase();
  }
  block.setRgixBlockId(definition);
  EXPECT_TRUE(block.rgixBlockId().isNull());
}

// The six actual figures and the ranges resetAllData puts around them.
TEST(StreetBlockModel, FiguresOfTheMembersAndTheRangesAroundThem) {
  Drawing drawing;
  auto block = blockOver(drawing, {{.width = 50,
                                    .height = 20,
                                    .caseRate = 2.0,
                                    .maxHeight = 24,
                                    .buldRate = 30,
                                    .greenRate = 40},
                                   {.width = 60,
                                    .height = 50,
                                    .caseRate = 1.0,
                                    .code = L"R2",
                                    .second = L"B1",
                                    .share = 0.5,
                                    .maxHeight = 45,
                                    .buldRate = 20,
                                    .greenRate = 20}});
  // The order is floor area ratio, building density, green rate, total floor area, residential
  // floor area and height. The parcels measure 1000 and 3000, so the ratio is (2 × 1000 + 1 ×
  // 3000) / 4000 = 1.25. The rates are weighted by area in the same way, the floor area of 5000 is
  // given in units of 10,000, and the height is the largest of the members'.
  AcGeDoubleArray figures;
  block->M_GetValubyLandIds(figures);
  ASSERT_EQ(figures.length(), 6);
  EXPECT_DOUBLE_EQ(figures[0], 1.25);
  EXPECT_DOUBLE_EQ(figures[1], (300 + 600) * 100.0 / 4000);
  EXPECT_DOUBLE_EQ(figures[2], (400 + 600) * 100.0 / 4000);
  EXPECT_DOUBLE_EQ(figures[3], 0.5);
  EXPECT_DOUBLE_EQ(figures[4], 0);  // mixed with a share of business land
  EXPECT_EQ(figures[5], 45.0);

  EXPECT_EQ(block->M_CheckValu(), 0);  // ranges 0 to 0
  block->resetAllData();
  // The two areas start at -1 because the lower one is expected to be 0, which an unwritten
  // variable starting at 0 would also show.
  double minCase = 0, maxCase = 0, minArea = -1, maxArea = -1, minDensity = 0, maxDensity = 0;
  Adesk::UInt16 low = 0, high = 0;
  block->minCaseRate(minCase);
  block->maxCaseRate(maxCase);
  block->minZBudArea(minArea);
  block->maxZBudArea(maxArea);
  block->minBudRate(minDensity);
  block->maxBudRate(maxDensity);
  block->minBudHeight(low);
  block->maxBudHeight(high);
  EXPECT_DOUBLE_EQ(minCase, 1.125);
  EXPECT_DOUBLE_EQ(maxCase, 1.375);
  EXPECT_EQ(minArea, 0.0);      // 0.45 truncated
  EXPECT_EQ(maxArea, 1.0);      // 0.55 + 0.5 truncated
  EXPECT_EQ(minDensity, 20.0);  // 22.5 × 0.9
  EXPECT_EQ(maxDensity, 25.0);  // 22.5 × 1.1 + 0.5
  // The height follows the same pattern: 45 × 0.9 = 40.5 is cut to 40, and 45 × 1.1 + 0.5 gives
  // 50.
  EXPECT_EQ(low, 40);
  EXPECT_EQ(high, 50);
  EXPECT_EQ(block->M_CheckValu(), 1);
  // One figure out of range is enough to fail the check: the ratio of 1.25 now exceeds 1.2 while
  // the other ranges still fit.
  block->setMaxCaseRate(1.2);
  EXPECT_EQ(block->M_CheckValu(), 0);
}

TEST(StreetBlockModel, ResidentialFloorAreaOfMixedParcels) {
  struct Case {
    const wchar_t *code, *second;
    double share, residential;  // of a floor area of 1000
  };
  // With a second code, a residential first code counts only at a share of 1, while a residential
  // second code brings its share: 0.3 of 1000 is 300. Without a second code the first decides
  // alone and the share is ignored. Lower-case codes count like upper-case ones.
  const Case cases[] = {
      {L"R2", L"B1", 0.3, 0},  {L"B1", L"r1", 0.3, 300}, {L"R2", L"B1", 1.0, 1000},
      {L"r2", L"", 0.3, 1000}, {L"B1", L"", 0, 0},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    auto block = blockOver(drawing, {{.width = 10,
                                      .height = 100,
                                      .caseRate = 1.0,
                                      .code = c.code,
                                      .second = c.second,
                                      .share = c.share}});
    AcGeDoubleArray figures;
    block->M_GetValubyLandIds(figures);
    // The figure is in units of 10,000, so 300 is expected as 0.03.
    EXPECT_DOUBLE_EQ(figures[4], c.residential * 0.0001) << c.code << " " << c.second;
  }
}

TEST(StreetBlockModel, NoMembersOrMembersThatAreNoParcels) {
  Drawing drawing;
  auto block = blockOver(drawing, {});
  // Both ids are valid but open as something other than a parcel, so they must add nothing to the
  // sums.
  AcDbObjectIdArray notParcels{drawing.db.modelSpaceId(), drawing.add(new AcDbPolyline)};
  block->setLandIds(notParcels);
  AcGeDoubleArray figures;
  block->M_GetValubyLandIds(figures);
  // The total area is 0 here, and the rates must come out as 0 rather than as the result of a
  // division by zero.
  EXPECT_EQ(figures, (AcGeDoubleArray{0, 0, 0, 0, 0, 0}));
  // A maximum other than 0 shows that resetAllData overwrites what was set before.
  block->setMaxCaseRate(3);
  block->resetAllData();
  double maxCase = -1, maxArea = -1;
  block->maxCaseRate(maxCase);
  block->maxZBudArea(maxArea);
  EXPECT_EQ(maxCase, 0.0);
  // 0 × 1.1 + 0.5 is truncated to 0, so the rounding does not widen an empty range.
  EXPECT_EQ(maxArea, 0.0);
  // Figures of 0 pass ranges of 0 to 0, so the ends of a range belong to it.
  EXPECT_EQ(block->M_CheckValu(), 1);
}

TEST(StreetBlockModel, IndexBlockPointLandsInsideTheOutline) {
  struct Case {
    const char* what;
    AcGePoint2dArray outline;
    AcGePoint3d want;
  };
  // In the U the chords at y = 50 run from 0 to 30 and from 60 to 100; the middle of the longer
  // one is x = 80. In the L the single chord runs from 0 to 20, which gives x = 10.
  const Case cases[] = {
      {"convex: the extents' centre", rectangle(0, 0, 100, 60), {50, 30, 0}},
      // A U open at the top: the centre (50, 50) lies in the gap; the line y = 50 crosses the
      // outline four times, and the right-hand chord is the longer.
      {"U",
       points({{0, 0}, {100, 0}, {100, 100}, {60, 100}, {60, 30}, {30, 30}, {30, 100}, {0, 100}}),
       {80, 50, 0}},
      // An L with the centre outside: the line y = 50 crosses its upright arm twice.
      {"L", points({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}}), {10, 50, 0}},
  };
  for (const Case& c : cases) {
    AcdbPxaMLand block;
    block.setOutpts(c.outline, zeros(c.outline.length()));
    ASSERT_EQ(block.M_CalBasePt(), 1) << c.what;
    AcGePoint3d at;
    block.rgixpt(at);
    EXPECT_LT(at.distanceTo(c.want), 1e-9) << c.what << " " << at.x << "," << at.y;
  }
  AcdbPxaMLand empty;
  // Without an outline there is nothing to place the point in, and the result is 0.
  EXPECT_EQ(empty.M_CalBasePt(), 0);
}

TEST(StreetBlockModel, GripsAreTheVerticesAndTheShownIndexBlockPoint) {
  for (int shown : {0, 1}) {
    AcdbPxaMLand block;
    block.setOutpts(rectangle(0, 0, 10, 10), AcGeDoubleArray{0, 0.5, 0, 0});
    block.setRgixpt(AcGePoint3d(5, 5, 0));
    block.setViewrgixflg(shown);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    block.getGripPoints(grips, modes, ids);
    EXPECT_EQ(grips.length(), 4 + shown);
    // Index 4 follows the four vertices and is the index block point, which exists as a grip only
    // when shown; hidden, the call moves nothing. Vertex 0 must stay put too, or the stretch below
    // would not end at (1, 0).
    block.moveGripPointsAt(AcDbIntArray{4, 0}, AcGeVector3d(1, 2, 3));  // only the first counts
    AcGePoint3d at;
    block.rgixpt(at);
    EXPECT_EQ(at, shown ? AcGePoint3d(6, 7, 3) : AcGePoint3d(5, 5, 0));
    // Unlike the grip move, the stretch shifts each vertex listed, and the bulge of the edge
    // between them stays 0.5.
    block.moveStretchPointsAt(AcDbIntArray{0, 1}, AcGeVector3d(1, 0, 0));
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    block.outpts(pts, bulges);
    EXPECT_EQ(pts[0], AcGePoint2d(1, 0));
    EXPECT_EQ(pts[1], AcGePoint2d(11, 0));
    EXPECT_EQ(bulges[1], 0.5);
  }
}

TEST(StreetBlockModel, MirrorKeepsArcsOnTheirSide) {
  AcdbPxaMLand block;
  // The bulge belongs to the right edge, from (10, 0) to (10, 10). Its arc rises 0.5 × 10 / 2 =
  // 2.5 above the chord, so the extents reach x = 12.5. After mirroring they must reach -12.5;
  // with the bulge's sign kept, the arc would turn inwards and they would stop at -10.
  block.setOutpts(rectangle(0, 0, 10, 10), AcGeDoubleArray{0, 0.5, 0, 0});
  AcDbExtents before, after;
  block.getGeomExtents(before);
  block.transformBy(
      AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0))));
  block.getGeomExtents(after);
  // The arc on the right edge bulges outwards before and (to the left) after.
  EXPECT_NEAR(after.minPoint().x, -before.maxPoint().x, 1e-9);
  EXPECT_NEAR(after.maxPoint().x, 0, 1e-9);
}

// The ten rows of the listing, after the host entity's own.
TEST(StreetBlockModel, ListingRows) {
  Drawing drawing;
  auto block = blockOver(drawing, {{.width = 50, .height = 20, .caseRate = 2.0, .maxHeight = 24},
                                   {.width = 60, .height = 50, .caseRate = 1.0, .maxHeight = 45}});
  block->setLandIndex(CString(L"JQ-01"));
  block->setLandCode(CString(L"R"));
  block->setLandColor(0xC2FF8000);
  block->setRgixBlockId(addIndexBlock(drawing, L"JQZB"));
  block->setRgixpt(AcGePoint3d(1, 2.5, 0));
  block->setMinCaseRate(1.1);
  block->setMaxCaseRate(1.4);
  block->setMaxZBudArea(1);
  block->setMinBudHeight(40);
  block->setMaxBudHeight(50);
  block->setHtchPatnm(CString(L"ANSI31"));
  block->setPatAngle(45);
  block->setViewsolidflg(1);
  block->setViewrgixflg(1);
  // The drawing takes the block over, so the smart pointer gives it up, and the test goes on with
  // the id alone.
  const AcDbObjectId id = drawing.add(block.release());
  auto row = [](const wchar_t* ll, const wchar_t* lv, const wchar_t* rl, const wchar_t* rv) {
    wchar_t left[200], line[300];
    std::swprintf(left, 200, L"%10ls:  %ls", ll, lv);
    std::wstring cut(left);
    // The left cell is padded towards 40 columns, but by 19 spaces at most: the cell with "R" is
    // 16 wide and ends at 35, not 40. The cast to int keeps the subtraction signed, so a cell
    // wider than 40 gets no padding instead of a huge count.
    cut += std::wstring(std::clamp<int>(40 - static_cast<int>(cut.size()), 0, 19), L' ');
    std::swprintf(line, 300, L"\n%ls %10ls:  %ls", cut.c_str(), rl, rv);
    return std::wstring(line);
  };
  // In the three-part values the outer numbers are the range set above and the middle one is the
  // figure from the members, such as 5000 / 4000 = 1.25. Ranges left unset show as 0.
  const std::wstring want =
      row(L"对象名称", L"\"街区地块\"", L"地块编号", L"\"JQ-01\"") +
      row(L"主导属性", L"\"R\"", L"地块颜色", L"0XC2FF8000") +
      row(L"指标块名称", L"\"JQZB\"", L"指标块位置点", L"(1.000,2.500,0.000)") +
      row(L"容积率", L"1.10<1.25<1.40", L"建筑密度(%)", L"0.00<0.00<0.00") +
      row(L"绿地率(%)", L"0.00<0.00<0.00", L"总建筑面积(万㎡)", L"0.00<0.50<1.00") +
      row(L"居住建筑面积(万㎡)", L"0.00<0.00<0.00", L"建筑限高(m)", L"40<45<50") +
      row(L"图案名称", L"\"ANSI31\"", L"图案比例", L"1.000") +
      row(L"图案角度(°)", L"45.000", L"图块比例", L"1.000") +
      row(L"显示色块", L"是", L"显示图案", L"否") + row(L"显示边界", L"否", L"显示指标块", L"是") +
      L"\n";
  Opened<AcdbPxaMLand> listed(id, AcDb::kForRead);
  drafting_test::expectListingEndsWith(*listed.get(), want);
}

}  // namespace
