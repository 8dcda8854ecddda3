// Setback distances per parcel edge: from the red line of a road by its class and the height, else
// from the boundary by use, orientation and height; by hand edge by edge and in batch.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "rgix/lines/setback/setback_memory.h"
#include "rgix/lines/setback/tests/setback_fixture.h"

namespace {

using namespace setbacktest;

// A line on the layer of the key with one xdata text per pair.
AcDbObjectId addLine(const wchar_t* key, AcGePoint3d from, AcGePoint3d to,
                     std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
  // M_Append hands the new line over to the drawing and fills in its id; after that the pointer is
  // closed, not deleted.
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setLayer(M_GetLayerText(key, 1).GetString());
  for (const auto& [application, text] : xdata) M_AddXdata(line, application, text);
  AcDbObjectId id;
  M_Append(line, id);
  line->close();
  return id;
}

// Roads A01 (主干道), B02 (支路) and C03 (快速路); red lines of A01 along y = 0, of an unknown
// road beside B02 along y = -100, and of C03 then A01 both along y = -200.
class SetbackDistances : public ::testing::Test {
 protected:
  // Declared first, so the drawing exists before defaultWork() asks for a layer name and before
  // the constructor appends lines to it.
  TestDrawing drawing;
  rgix::SetbackLines work = defaultWork();

  SetbackDistances() {
    // RD-TYP is not the row number itself: A01 with type 1 is expected at entries 13 and 18, which
    // roadSetbackIndex gives for class 2.
    addLine(L"DL-ZX", {0, -50, 0}, {500, -50, 0}, {{L"RD-COD", L"A01"}, {L"RD-TYP", L"1"}});
    addLine(L"DL-ZX", {0, -150, 0}, {500, -150, 0}, {{L"RD-COD", L"B02"}, {L"RD-TYP", L"3"}});
    addLine(L"DL-ZX", {0, -250, 0}, {500, -250, 0}, {{L"RD-COD", L"C03"}, {L"RD-TYP", L"0"}});
    // A red line names its road by the road's code plus two more characters: A0101 belongs to the
    // centre line coded A01.
    addLine(L"DL-HX", {-50, 0, 0}, {500, 0, 0}, {{L"RD-ID1", L"A0101"}});
    // No centre line is coded Z99, so the first road is unknown although the second, b0202, lies
    // on a known one.
    addLine(L"DL-HX", {-50, -100, 0}, {500, -100, 0},
            {{L"RD-ID1", L"Z9901"}, {L"RD-ID2", L"b0202"}});
    addLine(L"DL-HX", {-50, -200, 0}, {500, -200, 0}, {{L"RD-ID1", L"A0101"}});
    // Half a unit below A01's red line and appended after it. The edge along y = -200 must read
    // 113 for A01, not 112 for C03.
    addLine(L"DL-HX", {-50, -200.5, 0}, {500, -200.5, 0}, {{L"RD-ID1", L"C0301"}});
    // With the option off AutoDistances only stores distances, so tests can check them without
    // lines being drawn.
    work.m_autoGenerate = 0;
    // Each entry of the table tells its index.
    for (int i = 0; i < rgix::kSetbackValues; ++i) work.m_distances[i] = 100 + i;
  }
};

TEST_F(SetbackDistances, EachEdgeTakesItsRoadOrBoundaryEntry) {
  rgix::RedLines lines;
  ASSERT_EQ(work.CollectRedLines(lines), 1);
  // The red lines come in the order the constructor appended them, so index 1 below is the one
  // with the unknown first road.
  ASSERT_EQ(lines.plines.size(), 4u);
  EXPECT_EQ(lines.classes[1], 0);  // an unknown first road keeps class 0
  // A direction of exactly pi/4 still counts as the main orientation; a millionth of a radian more
  // must already give the other one.
  const double quarter = M_PI / 4 + 0.000001;
  struct Case {
    const char* what;
    const wchar_t* code;
    int height;
    AcGePoint2d start, end;
    int clockwise, index;
  };
  // Expected entries follow the index functions: a class 2 road gives 11 + 2 = 13 below height 24
  // and 16 + 2 = 18 from 24 on. Away from red lines the boundary entries 0 to 11 apply, where a
  // clockwise outline reverses which direction along X is the main one.
  const Case cases[] = {
      {"R2 at 30 on a 主干道", L"R2", 30, {0, 0}, {100, 0}, 0, 18},
      {"R2 at 23 on a 主干道", L"R2", 23, {0, 0}, {100, 0}, 0, 13},
      {"the earlier red line wins", L"R2", 23, {0, -200}, {100, -200}, 0, 13},
      {"an unknown road beside a 支路: 其它道路", L"R2", 23, {0, -100}, {100, -100}, 0, 16},
      {"the same at 30", L"R2", 30, {0, -100}, {100, -100}, 0, 21},
      {"B1 at 9 along +X", L"B1", 9, {0, 200}, {100, 200}, 0, 8},
      {"B1 at 9 along -X", L"B1", 9, {100, 260}, {0, 260}, 0, 11},
      {"along -X clockwise", L"B1", 9, {100, 260}, {0, 260}, 1, 8},
      {"exactly pi/4", L"B1", 9, {0, 200}, {10, 210}, 0, 8},
      {"just past pi/4",
       L"B1",
       9,
       {0, 200},
       {10 * std::cos(quarter), 200 + 10 * std::sin(quarter)},
       0,
       11},
      {"r2 at 24 away from roads", L"r2", 24, {100, 200}, {100, 260}, 0, 3},
  };
  for (const Case& c : cases) {
    // No entry is negative, so a distance left unwritten shows up as -1.
    double d = -1;
    EXPECT_EQ(work.EdgeDistance(c.code, c.height, c.start, c.end, 0, lines, c.clockwise, d), 1)
        << c.what;
    EXPECT_EQ(d, 100 + c.index) << c.what;
  }
  double d = -1;
  EXPECT_EQ(work.EdgeDistance(L"", 9, {0, 200}, {100, 200}, 0, lines, 0, d), 0);  // no code
  // The edge would need entry 18, which is still there; a table without its full 22 values is
  // refused as a whole.
  work.m_distances.removeLast();
  EXPECT_EQ(work.EdgeDistance(L"R2", 30, {0, 0}, {100, 0}, 0, lines, 0, d), 0);  // 21 values
}

TEST_F(SetbackDistances, TheGridFindsTheSameRedLineAsAFullScan) {
  // Red lines crossing each other at random, of the three roads, some very long.
  unsigned seed = 7;
  // A small congruential generator with a fixed seed, so a failing probe comes back in the next
  // run. Unsigned overflow wraps by definition, and the result stays in 0 <= value < range.
  auto next = [&seed](double range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % 100000 / 100000.0 * range;
  };
  const wchar_t* ids[] = {L"A0101", L"B0201", L"C0301"};
  for (int i = 0; i < 300; ++i) {
    const AcGePoint3d from(next(1000), next(1000), 0);
    // Every fiftieth line, six in all, is 3000 long and so can cross the whole 1000 by 1000 field;
    // the others are 40.
    const double length = i % 50 ? 40 : 3000;
    const double a = next(2 * M_PI);
    addLine(L"DL-HX", from, from + AcGeVector3d(std::cos(a), std::sin(a), 0) * length,
            {{L"RD-ID1", ids[i % 3]}});
  }
  rgix::RedLines lines;
  ASSERT_EQ(work.CollectRedLines(lines), 1);
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    const AcGePoint2d start(next(1000), next(1000));
    const AcGePoint2d end = start + AcGeVector2d(next(60) - 30, next(60) - 30);
    // Heights run from 0 to 39, so the probes fall on both sides of the limits at 10 and 24.
    const int height = i % 40;
    // Different start values: if both searches failed to write a distance, -1 and -2 would still
    // break the comparison.
    double byGrid = -1, byScan = -2;
    // Both searches run on the same collected lines; the flag alone switches between them.
    lines.fullScan = false;
    work.EdgeDistance(L"R2", height, start, end, 0, lines, 0, byGrid);
    lines.fullScan = true;
    work.EdgeDistance(L"R2", height, start, end, 0, lines, 0, byScan);
    ASSERT_EQ(byGrid, byScan) << i;
    // Road entries start at index 12, so 112 and above means a red line was met, while boundary
    // entries end at 111.
    hits += byGrid >= 112;
  }
  EXPECT_GT(hits, 5);  // probes met red lines
}

TEST_F(SetbackDistances, NoCentreLineNoRedLines) {
  // CollectRedLines takes no drawing as argument; this newer one, without any centre line, is the
  // one it is expected to read.
  TestDrawing empty;
  rgix::RedLines lines;
  EXPECT_EQ(work.CollectRedLines(lines), 0);
}

// Parcel `i`'s stored distances.
AcGeDoubleArray distancesOf(AcDbObjectId parcel) {
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  AcGeDoubleArray d;
  land->offdists(d);
  return d;
}

// The scripted answers pick a parcel by the text of its handle.
std::wstring handle(AcDbObjectId id) { return id.handle().text(); }

TEST_F(SetbackDistances, AutomaticActionDrawsForAllButGreenAndWaterParcels) {
  const AcDbObjectId residential =
      addParcel(rectangle(0, 0, 100, 60), zeros(4), values({0, 0, 0, 0}), L"R2", 30);
  const AcDbObjectId green =
      addParcel(rectangle(200, 0, 300, 60), zeros(4), values({0, 0, 0, 0}), L"G1", 30);
  const AcDbObjectId water =
      addParcel(rectangle(400, 0, 450, 60), zeros(4), values({0, 0, 0, 0}), L"e2", 9);
  {
    // The empty answer ends the selection. The block drops these answers before the next script is
    // set up.
    ScriptedAnswers answers{handle(residential), handle(green), handle(water), L""};
    ASSERT_EQ(work.AutoDistances(), 1);
  }
  // The bottom edge lies on A01's red line and reads 100 + 18; the other three are boundary edges
  // off the main orientation and read 100 + 3.
  EXPECT_EQ(distancesOf(residential), values({118, 103, 103, 103}));
  EXPECT_EQ(distancesOf(green), values({118, 109, 109, 109}));
  // Height 9 moves both lookups: 11 + 2 = 13 on the road and 11 on the boundary.
  EXPECT_EQ(distancesOf(water), values({113, 111, 111, 111}));
  EXPECT_TRUE(setbackLines(drawing.db).empty());  // the option is off

  rgix::SetbackLines drawing2 = defaultWork();  // the option on, the default table
  {
    ScriptedAnswers answers{handle(residential), handle(green), handle(water), L""};
    drawing2.AutoDistances();
  }
  EXPECT_EQ(distancesOf(green), values({25, 10, 10, 10}));
  // The fixture's roads and red lines are AcDbLine entities, so the polylines counted here are
  // setback lines alone.
  EXPECT_EQ(setbackLines(drawing.db).size(), 2u);  // R2 only: 25 along the road, 10 elsewhere
  {
    ScriptedAnswers answers{handle(green), L""};
    EXPECT_EQ(drawing2.GenerateSelected(), 1);  // 生成 draws whatever the code
  }
  EXPECT_EQ(setbackLines(drawing.db).size(), 4u);
}

// Adds one parcel with four different distances, so a change to any single edge can be told apart.
// The parcel is appended after the base constructor has filled the drawing.
class SetbackByHand : public SetbackDistances {
 protected:
  AcDbObjectId parcel =
      addParcel(rectangle(0, 0, 100, 60), zeros(4), values({1, 2, 3, 4}), L"R2", 30);
  CapturedOutput out;
};

TEST_F(SetbackByHand, ManualEntryFloorsAtFiveCentimetresAndACancelKeepsWhatWasSet) {
  work.m_autoGenerate = 1;
  // This memory is not part of the fixture, so it is reset here for the first prompt to offer
  // 0.00.
  rgix::setbackMemory().setbackManualDistance = 0;
  {
    // The first edge's 0 is raised to 0.05, the second takes 7, and the cancel at the third leaves
    // 3 and 4 as they were.
    ScriptedAnswers answers{handle(parcel), L"0", L"7", L"*cancel*"};
    EXPECT_EQ(work.EditEdgeDistances(0), 1);
  }
  EXPECT_EQ(distancesOf(parcel), values({0.05, 7, 3, 4}));
  EXPECT_DOUBLE_EQ(rgix::setbackMemory().setbackManualDistance, 7);
  EXPECT_NE(out.text().find(L"\n输入偏移距离<0.00>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n输入偏移距离<7.00>:"), std::wstring::npos);
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  int shown = 1;
  land->viewbackflg(shown);
  EXPECT_EQ(shown, 0);  // the marking is off again
  land.close();
  EXPECT_FALSE(setbackLines(drawing.db).empty());  // drawn from the distances set
}

TEST_F(SetbackByHand, ModifyOffersEachEdgesDistance) {
  {
    // Mode 1 offers the edge's stored distance instead of the last one typed, and an empty answer
    // keeps it.
    ScriptedAnswers answers{handle(parcel), L"", L"", L"9", L""};
    EXPECT_EQ(work.EditEdgeDistances(1), 1);
  }
  EXPECT_EQ(distancesOf(parcel), values({1, 2, 9, 4}));
  EXPECT_NE(out.text().find(L"\n输入偏移距离<3.00>:"), std::wstring::npos);
}

TEST_F(SetbackByHand, BatchTakesTheValueAsTyped) {
  // The typed 0 goes to all four edges without the 0.05 floor of the manual entry.
  ScriptedAnswers answers{handle(parcel), L"", L"0"};
  EXPECT_EQ(work.BatchDistances(), 1);
  EXPECT_EQ(distancesOf(parcel), values({0, 0, 0, 0}));
}

TEST_F(SetbackByHand, ACancelledPickSaysTheObjectIsNoParcel) {
  ScriptedAnswers answers{L"*cancel*"};
  EXPECT_EQ(work.EditEdgeDistances(0), 0);
  EXPECT_NE(out.text().find(L"\n选定的对象不是地块对象(PXA_LAND)!"), std::wstring::npos);
}

}  // namespace
