// CRdGrid: a line's fields from its keys and from what its keys lack, the lists of names and
// cross-sections, the keys written with 确认 and none with 取消.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/road_info/rd_grid.h"
#include "pxa/checks/road_info/road_info_commands.h"

namespace {

using Keys = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// The registry entry and the table reset come before the layer lookup, so that the layer text is
// worked out under this test's own pxadir. The destructor resets the table again, which keeps this
// test's layers out of the next one.
class RoadGrid : public RunnerTest {
 protected:
  RoadGrid() {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetLayerTable();
    layer = M_GetLayerText(L"DL-FZX", 1);
  }
  ~RoadGrid() override { plandb::resetLayerTable(); }

  // Draws a straight two-point polyline on the information-line layer. The polyline is appended
  // first and gets its keys while it is still open from that; the closing at the end lets the grid
  // open it by its id.
  AcDbObjectId line(AcGePoint2d from, AcGePoint2d to, Keys keys) {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, from);
    polyline->addVertexAt(1, to);
    polyline->setLayer(layer);
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, polyline);
    for (auto [key, value] : keys) M_AddXdata(polyline, key, value);
    polyline->close();
    return id;
  }
  // The value starts as "(none)", so a key that was not written can be told from one written with
  // an empty text.
  CString key(AcDbObjectId id, const wchar_t* application) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString value = L"(none)";
    M_GetXdata(entity.get(), application, value);
    return value;
  }

  TestRegistry registry;
  TestDrawing drawing;
  CString layer;
};

TEST_F(RoadGrid, MissingValuesComeFromTheWidthTheSectionAndTheEnds) {
  // A line with a width and a section but no class, green-line width, direction or RD-OUT. Width
  // 25 gives 次干道, the section adds up to 4.5+15+4.5 = 24.00, and ends equally far apart in x and y
  // give 南北向. The length is the root of 100²+100², 141.42.
  const AcDbObjectId id = line({0, 0}, {100, 100}, {{L"RD-HXK", L"25"}, {L"RD-PRM", L"4.5+15+4.5"}});
  pxa::CRdGrid grid(id, layer);
  grid.ReadLine();
  EXPECT_EQ(grid.m_fields[7], L"次干道");
  EXPECT_EQ(grid.m_fields[4], L"24.00");
  EXPECT_EQ(grid.m_fields[5], L"南北向");
  EXPECT_EQ(grid.m_length, L"141.42");
  EXPECT_EQ(grid.m_boundary, 0);
  // Values that are present win over derived ones: the class and the 60 come back as written,
  // without the two decimals a derived width has. The direction has no key here, and a level line
  // gives 东西向.
  const AcDbObjectId kept = line({0, 0}, {100, 0},
                                 {{L"RD-TYP", L"快速路"}, {L"RD-GNK", L"60"}, {L"RD-OUT", L"1"}});
  pxa::CRdGrid other(kept, layer);
  other.ReadLine();
  EXPECT_EQ(other.m_fields[7], L"快速路");
  EXPECT_EQ(other.m_fields[4], L"60");
  EXPECT_EQ(other.m_fields[5], L"东西向");
  EXPECT_EQ(other.m_boundary, 1);
}

TEST_F(RoadGrid, TheListsHoldEachNameAndSectionOnceSorted) {
  line({0, 0}, {1, 0}, {{L"RD-NAM", L"b路"}, {L"RD-PRM", L"5+7+5"}});
  line({0, 1}, {1, 1}, {{L"RD-NAM", L"a路"}, {L"RD-PRM", L"5+7+5"}});
  // An empty section adds nothing to the list, just like the missing one on the next line.
  line({0, 2}, {1, 2}, {{L"RD-NAM", L"b路"}, {L"RD-PRM", L""}});
  // The grid's own line counts too: its B路 is the third name, kept beside b路 because the two
  // differ in case.
  const AcDbObjectId id = line({0, 3}, {1, 3}, {{L"RD-NAM", L"B路"}});
  pxa::CRdGrid grid(id, layer);
  CStringArray names, sections;
  grid.ListValues(names, sections);
  ASSERT_EQ(names.GetSize(), 3);
  // Exact doubles only; sorted without regard to case.
  EXPECT_EQ(names[0], L"a路");
  EXPECT_EQ(names[1], L"b路");
  EXPECT_EQ(names[2], L"B路");
  // 5+7+5 stands on two lines and is listed once.
  ASSERT_EQ(sections.GetSize(), 1);
}

TEST_F(RoadGrid, ConfirmWritesTheNineKeysAndCancelWritesNone) {
  const AcDbObjectId id = line({0, 0}, {100, 0}, {{L"RD-HXK", L"40"}});
  // The answers are queued before the form opens, since the keys are read as soon as showRoadGrid
  // returns.
  play({L"set 140 人民路", L"click 210", L"click cancel"});
  pxa::showRoadGrid(id, layer);
  EXPECT_EQ(key(id, L"RD-NAM"), L"(none)");
  // The same edits are played again because the cancelled ones left nothing behind.
  play({L"set 140 人民路", L"click 210", L"click ok"});
  pxa::showRoadGrid(id, layer);
  EXPECT_EQ(key(id, L"RD-NAM"), L"人民路");
  // Neither the class nor the direction was entered. Width 40 gives 主干道 and the level line 东西向,
  // and 确认 writes these derived values as keys of the line.
  EXPECT_EQ(key(id, L"RD-TYP"), L"主干道");
  EXPECT_EQ(key(id, L"RD-DIR"), L"东西向");
  EXPECT_EQ(key(id, L"RD-OUT"), L"1");
  // An end without a value is written as an empty text, not left out.
  EXPECT_EQ(key(id, L"RD-END"), L"");
}

}  // namespace

namespace {

TEST_F(RoadGrid, SetRdLengthJoinsCentreLinesUnderTheirMostFrequentValues) {
  const CString centre = M_GetLayerText(L"DL-ZX", 1);
  // Ignoring case, B occurs twice and A once, and the spelling met first, B, is the one expected
  // on the joined line.
  const wchar_t* names[] = {L"A", L"B", L"b"};
  for (int i = 0; i < 3; ++i) {
    auto* road = new AcDbLine({100.0 * i, 0, 0}, {100.0 * (i + 1), 0, 0});
    road->setLayer(centre);
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, road);
    M_AddXdata(road, L"RD-NAM", names[i]);
    // The section is in the centre-line form with its kind prefix; the new information line must
    // carry it without the "1;".
    M_AddXdata(road, L"RD-PRM", L"1;3+7+3+7+3");
    M_AddXdata(road, L"RD-HXK", L"30");
    road->close();
  }
  // The form is cancelled, yet the keys are expected below, so they must not depend on 确认.
  play({L"click cancel"});
  CapturedOutput out;
  // A start point, one point on each of the three lines, an empty answer to end the picking, and
  // the end point: 3 × 100 = 300 metres.
  ScriptedAnswers answers{L"0,0", L"50,0", L"150,0", L"250,0", L"", L"300,0"};
  pxa::SetRdLength();
  EXPECT_NE(out.text().find(L"\n道路名:B,宽度:30米,长度:300.00米"), std::wstring::npos)
      << wideToUtf8(out.text());
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  // The new line was appended last, so it is the last id in model space.
  const AcDbObjectId made = space->entityIds().back();
  space.close();
  EXPECT_EQ(key(made, L"RD-NAM"), L"B");
  EXPECT_EQ(key(made, L"RD-PRM"), L"3+7+3+7+3");
  EXPECT_EQ(key(made, L"RD-HXK"), L"30");
  Opened<AcDbPolyline> information(made, AcDb::kForRead);
  EXPECT_EQ(CString(information->layer()), layer);
}

}  // namespace
