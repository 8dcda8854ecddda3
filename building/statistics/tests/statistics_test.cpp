// The area statistics window: the buildings' sums, the table in its grid, each value entry with
// its refresh, the drawn table with its title, the pending action, and the window opened once.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "building/common/tests/buildings_fixture.h"
#include "building/statistics/dialogs/tj_area.h"
#include "building/statistics/statistics_commands.h"
#include "building/statistics/statistics_memory.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline3d.h"
#include "host/db/region.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/grid_exchange/grid_exchange.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/text_styles.h"

namespace {

using namespace buildingtest;
using building::CTjArea;
using building::TjAreaAction;

class Statistics : public BuildingModuleTest {
 protected:
  // Closes the window before the base fixture is torn down, so no test finds a window left by
  // another.
  ~Statistics() override { building::CloseTjArea(); }

  // A building with its households and parking spaces.
  AcDbObjectId addHomes(double x, int floors, int type, int homes, int parks) {
    // The plan is 10 × 10 m, so each floor adds 100 m² and the expected sums can be read off the
    // floor counts.
    const AcDbObjectId id = addBuilding(x, 0, x + 10, 10, floors, 3.0, type);
    // The write access ends with the function, before the window opens the building for reading.
    Opened<AcDbPxaBuild> b(id, AcDb::kForWrite);
    b->setTotalHomes(Adesk::UInt16(homes));
    b->setTotalParks(Adesk::UInt16(parks));
    return id;
  }
  CTjArea& open(const AcDbObjectIdArray& ids, double siteArea = 10000) {
    building::OpenTjArea(ids, siteArea, 0, 0);
    EXPECT_NE(building::indicatorTable(), nullptr);
    return *building::indicatorTable();
  }
  // Runs the window's action with the answers; what was printed.
  std::wstring run(TjAreaAction action, const std::vector<std::wstring>& answers) {
    // Sets the action directly, without the button that would post the command. The window must be
    // open, or the pointer is null.
    building::indicatorTable()->m_action = action;
    CapturedOutput out;
    ScriptedAnswers script{};
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    building::M_TjAreaParm();
    // An answer left over means that the command stopped asking too early, so the count shows that
    // each one was used.
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  CString cell(int row, int column) const {
    return building::indicatorTable()->grid()->GetItemText(row, column);
  }
  AcDbObjectId append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    // The entity is still open after M_Append and has to be closed before a command can open it by
    // its id.
    entity->close();
    return id;
  }
  AcDbObjectId addText(const wchar_t* text) {
    auto* t = new AcDbText(AcGePoint3d(500, 500, 0), text, AcDbObjectId::kNull, 2.5);
    return append(t);
  }
  AcDbObjectId addSquareHatch(double side) {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->appendLoop(1 | 2, rectangle(600, 0, 600 + side, side), zeros(5));
    return append(hatch);
  }
  // The entities of model space that are not erased.
  int entities() const {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    int count = 0;
    // An erased entity can't be opened by default, so what a cancelled command erased drops out of
    // the count.
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbEntity> e(id, AcDb::kForRead); e) ++count;
    return count;
  }
};

// Floors 6, 7, 9 and 10 of residential buildings, 12 of a school, and a polyline among the ids.
TEST_F(Statistics, SumsCountResidentialFloorsByTheirBoundsAndSkipWhatIsNoBuilding) {
  AcDbObjectIdArray ids;
  // The number of ids so far spaces the buildings 20 m apart, so their 10 m wide plans don't
  // overlap.
  for (auto [floors, type] : {std::pair{6, 0}, {7, 0}, {9, 0}, {10, 0}, {12, 2}})
    ids.append(addHomes(20.0 * ids.length(), floors, type, 10, 5));
  ids.append(addPolyline(rectangle(0, 50, 5, 55), zeros(5)));
  CTjArea& window = open(ids, 20000);
  const building::SiteQuantities& s = window.m_sums;
  // The school is included here: five buildings of 10 households, and likewise five of 5 parking
  // spaces.
  EXPECT_EQ(s.households, 50);
  EXPECT_EQ(s.undergroundParks, 25);
  EXPECT_EQ(building::statisticsMemory().undergroundParks, 25);
  EXPECT_DOUBLE_EQ(s.planArea, 500);
  EXPECT_DOUBLE_EQ(s.floorArea, 100.0 * (6 + 7 + 9 + 10 + 12));
  EXPECT_DOUBLE_EQ(s.residentialFloorArea, 100.0 * (6 + 7 + 9 + 10));
  EXPECT_DOUBLE_EQ(s.residentialPlanArea, 400);
  // The 10-floor building alone. If the type were ignored, the school's 1,200 m² would make this
  // 2,200.
  EXPECT_DOUBLE_EQ(s.highRiseFloorArea, 1000);
  // 700 + 900 from the buildings of 7 and 9 floors: both ends of the range belong to it, while 6
  // and 10 lie outside.
  EXPECT_DOUBLE_EQ(s.midRiseFloorArea, 1600);
  // The grid: 34 × 5 with one heading row, the first column left and the others centred.
  const CGridCtrl& grid = *window.grid();
  EXPECT_EQ(grid.GetRowCount(), 34);
  EXPECT_EQ(grid.GetColumnCount(), 5);
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_EQ(cell(0, 4), L"人均面积(平方米/人)");
  EXPECT_EQ(cell(1, 2), L"2.00");
  EXPECT_EQ(cell(8, 2), L"50");
  EXPECT_EQ(cell(27, 2), L"25");
  const UINT line = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
  EXPECT_EQ(grid.GetItemFormat(5, 0), UINT(DT_LEFT | line));
  EXPECT_EQ(grid.GetItemFormat(5, 3), UINT(DT_CENTER | line));
  // The first column must be at least wide enough to show this label without the ellipsis.
  EXPECT_GE(grid.GetColumnWidth(0), grid.GetTextExtent(L" 1、用地内建筑总面积"));
}

// Each value button's prompt and answers; the table shows the value after the refresh.
TEST_F(Statistics, ValueEntriesTakeTypedPickedTracedOrSelectedValues) {
  // The outline for the point pick: 20 × 30 = 600 m² around the point (10, 15).
  addPolyline(rectangle(0, 0, 20, 30), zeros(5));
  // The number reading stops at the unit, so this text stands for 1,234.5.
  const std::wstring text = handleOf(addText(L"1234.5 m2"));
  const std::wstring hatch = handleOf(addSquareHatch(10));
  const std::wstring line = handleOf(append(new AcDbLine({0, 100, 0}, {50, 100, 0})));
  const std::wstring circle = handleOf(append(new AcDbCircle({300, 300, 0}, {0, 0, 1}, 10)));
  // The uneven heights must not matter: in plan the corners make a 10 × 10 square of 100 m².
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 200, 5), AcGePoint3d(10, 200, 9),
                               AcGePoint3d(10, 210, 1), AcGePoint3d(0, 210, 0)})
    corners.append(p);
  const std::wstring pline3d =
      handleOf(append(new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, true)));
  AcDbPolyline square;
  const AcGePoint2dArray squareCorners = rectangle(400, 0, 410, 10);
  for (int i = 0; i < 4; ++i) square.addVertexAt(unsigned(i), squareCorners[i]);
  // Closing supplies the last side, so the four corners are enough.
  square.setClosed(true);
  AcDbVoidPtrArray curves, regions;
  curves.append(&square);
  // The square itself never enters the drawing. createFromCurves returns a new region, which
  // append then hands to the database.
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  ASSERT_EQ(regions.length(), 1);
  const std::wstring region = handleOf(append(static_cast<AcDbRegion*>(regions[0])));
  open({});
  building::StatisticsMemory& m = building::statisticsMemory();
  // Written straight into the memory, so the prompts offer 70.00 and 80.00 although the grid has
  // not been refreshed yet.
  m.publicGreenLand = 70;
  m.otherLand = 80;
  struct Case {
    TjAreaAction action;
    std::vector<std::wstring> answers;
    const wchar_t* prompt;
    // A pointer to the member that the case stores into, so one loop can check all four land
    // areas.
    double building::StatisticsMemory::*land;
    double stored;
    int row;  // of the value in the table
    const wchar_t* shown;
  };
  using M = building::StatisticsMemory;
  // The cases share one window and one memory, so their order matters. The text and the hatch give
  // 1,234.5 + 100 = 1,334.5 m², shown as 0.13; the circle, the 3D polyline and the region give
  // 314.16 + 100 + 100 = 514.16 m², shown as 0.05, and the last case must find that sum unchanged.
  const Case cases[] = {
      {TjAreaAction::kRoadLand,
       {L"1200"},
       L"\n输入道路用地面积或[点选(P)/选实体(O)/描边界(L)]<0.00>:",
       &M::roadLand,
       1200,
       5,
       L"0.12"},
      {TjAreaAction::kPublicLand,
       {L"-5"},
       L"\n输入公建用地面积或[点选(P)/选实体(O)/描边界(L)]<0.00>:",
       &M::publicLand,
       0,
       4,
       L"0.00"},
      {TjAreaAction::kGreenLand,
       {L""},
       L"\n输入公共绿地面积或[点选(P)/选实体(O)/描边界(L)]<70.00>:",
       &M::publicGreenLand,
       70,
       6,
       L"0.01"},
      {TjAreaAction::kOtherLand,
       {L"*cancel*"},
       L"\n输入其他用地面积或[点选(P)/选实体(O)/描边界(L)]<80.00>:",
       &M::otherLand,
       80,
       7,
       L"0.01"},
      {TjAreaAction::kRoadLand,
       {L"P", L"10,15"},
       L"\n点取边界内一点:",
       &M::roadLand,
       600,
       5,
       L"0.06"},
      {TjAreaAction::kRoadLand,
       {L"L", L"0,0", L"100,0", L"100,100", L"0,100", L"C"},
       L"\n指定第一点:",
       &M::roadLand,
       10000,
       5,
       L"1.00"},
      {TjAreaAction::kRoadLand,
       {L"o", text, hatch, L""},
       L"\n选择数字、闭合曲线或填充图案:",
       &M::roadLand,
       1334.5,
       5,
       L"0.13"},
      {TjAreaAction::kRoadLand,
       {L"O", circle, pline3d, region, L""},
       L"",
       &M::roadLand,
       M_PI * 100 + 200,
       5,
       L"0.05"},
      // Open lines are no part of the selection: the value stays.
      {TjAreaAction::kRoadLand, {L"O", line, L""}, L"", &M::roadLand, M_PI * 100 + 200, 5, L"0.05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wideToUtf8(c.answers.front()));
    const std::wstring printed = run(c.action, c.answers);
    // The output also holds the other prompts of the entry, so the expected one is searched for
    // and not compared whole.
    EXPECT_NE(printed.find(c.prompt), std::wstring::npos) << wideToUtf8(printed);
    EXPECT_NEAR(m.*c.land, c.stored, 1e-6);
    EXPECT_EQ(cell(c.row, 2), c.shown);
  }
}

TEST_F(Statistics, CountsAndPersonsTakeTypedValuesAndNegativesGiveZero) {
  open({});
  building::StatisticsMemory& m = building::statisticsMemory();
  struct Case {
    TjAreaAction action;
    const wchar_t* answer;
    const wchar_t* prompt;
    int row;
    const wchar_t* shown;
  };
  // The order matters, since a prompt shows what an earlier case stored. 4.25 appears as 4.2
  // because it lies exactly halfway and is rounded to the even digit, both in the table and in the
  // next prompt. 5,000 m² of other floor area appears as 0.50.
  const Case cases[] = {
      {TjAreaAction::kPersons, L"4.25", L"\n输入户均人数<3.5>:", 10, L"4.2"},
      {TjAreaAction::kPersons, L"-1", L"\n输入户均人数<4.2>:", 10, L"0.0"},
      {TjAreaAction::kUndergroundParks, L"12", L"\n输入地下停车位个数<0>:", 27, L"12"},
      {TjAreaAction::kGroundParks, L"30", L"\n输入地面停车位个数<0>:", 29, L"30"},
      {TjAreaAction::kGroundParks, L"-3", L"\n输入地面停车位个数<30>:", 29, L"0"},
      {TjAreaAction::kOtherFloorArea, L"5000", L"\n输入其他建筑面积<0.00>:", 15, L"0.50"},
  };
  for (const Case& c : cases) {
    const std::wstring printed = run(c.action, {c.answer});
    EXPECT_NE(printed.find(c.prompt), std::wstring::npos) << wideToUtf8(printed);
    EXPECT_EQ(cell(c.row, 2), c.shown) << wideToUtf8(c.answer);
  }
  // The typed count outlasts the later entries: while the window stays open it is not counted
  // again from the buildings.
  EXPECT_EQ(m.undergroundParks, 12);
  EXPECT_EQ(cell(27, 2), L"12");
}

// A refresh writes columns 2 to 4 of rows 1 to 33, and only the cells the grid has.
TEST_F(Statistics, RefreshOverwritesOnlyTheValueColumnsBelowTheHeads) {
  CTjArea& window = open({});
  CGridCtrl& grid = *window.grid();
  // The typed texts cover a head, a label, a computed value and a cell of row 33 that the
  // computation leaves empty.
  grid.SetItemText(0, 2, L"typed head");
  grid.SetItemText(1, 0, L"typed label");
  grid.SetItemText(1, 2, L"typed value");
  grid.SetItemText(33, 3, L"typed ratio");
  run(TjAreaAction::kRoadLand, {L"100"});
  EXPECT_EQ(cell(0, 2), L"typed head");
  EXPECT_EQ(cell(1, 0), L"typed label");
  EXPECT_EQ(cell(1, 2), L"1.00");
  // The refresh copies this cell too, and it is empty in the computed table, so the typed text
  // goes.
  EXPECT_EQ(cell(33, 3), L"");
  // A grid refilled to five rows keeps five rows.
  CStringArray heads, cells;
  // cells holds the rows below the heads one after another, five texts each. Cutting it to 4 × 5
  // leaves four rows, or five with the heads.
  plandb::gridTexts(grid, heads, cells);
  while (cells.GetSize() > 4 * 5) cells.RemoveAt(cells.GetSize() - 1);
  ASSERT_EQ(plandb::RefillListGrid(grid, heads, cells), 1);
  // The computed table still has 34 rows, so the refresh has to stop at the grid's last one.
  run(TjAreaAction::kRoadLand, {L"200"});
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(cell(4, 2), L"0.00");
}

// The table of the grid with h = 2: rows 4 high, its cells of DIMST on "TX-GID", the title 3 high
// and 4.5 above the top centre; both go where the planner drags them, or away on a cancel.
TEST_F(Statistics, TheDrawnTableAndItsTitleArePlacedOrBothGo) {
  // Stored before the table is drawn, as the sizes follow from it: 2 × 2 = 4 for a row and 1.5 × 2
  // = 3 for the title.
  M_SetXrecord(L"字体高度", L"2");
  open({});
  const int before = entities();
  run(TjAreaAction::kDrawTable, {L"100,50"});
  // The table is appended first and the title last, and they are found below by that order.
  ASSERT_EQ(entities(), before + 2);
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  // The ids are a copy, so the space can be closed before the entities are opened.
  space.close();
  Opened<AcDbTable> table(ids[ids.size() - 2], AcDb::kForRead);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->numRows(), 34);
  EXPECT_EQ(table->numColumns(), 5);
  EXPECT_DOUBLE_EQ(table->rowHeight(20), 4);
  EXPECT_DOUBLE_EQ(table->textHeight(3, 1), 2);
  EXPECT_EQ(table->textString(2, 0), L" 1、居住区用地(R)");
  AcDbObjectId dimst;
  M_MakePxaStyle(0, dimst);
  EXPECT_EQ(table->textStyle(5, 4), dimst);
  EXPECT_EQ(table->layerName(), M_GetLayerText(L"TX-GID", 0).str());
  const CGridCtrl& grid = *building::indicatorTable()->grid();
  // The drawn columns keep the proportions of the grid's, not its pixel widths, so the ratios are
  // compared.
  EXPECT_NEAR(table->columnWidth(0) / table->columnWidth(1),
              double(grid.GetColumnWidth(0)) / grid.GetColumnWidth(1), 1e-9);
  AcDbExtents extents;
  // Read while the table is still open, since the title's place is measured from these extents
  // below.
  table->getGeomExtents(extents);
  table.close();
  Opened<AcDbText> title(ids.back(), AcDb::kForRead);
  ASSERT_TRUE(title);
  EXPECT_EQ(std::wstring(title->textString()), L"综合技术经济指标表");
  EXPECT_DOUBLE_EQ(title->height(), 3);
  EXPECT_DOUBLE_EQ(title->widthFactor(), 1);
  EXPECT_EQ(title->layerName(), M_GetLayerText(L"TX-GID", 0).str());
  // For a text that is not left-aligned, the alignment point is the anchor, and it must lie above
  // the middle of the table.
  const AcGePoint3d at = title->alignmentPoint();
  EXPECT_NEAR(at.x, (extents.minPoint().x + extents.maxPoint().x) / 2, 1e-9);
  EXPECT_NEAR(at.y, extents.maxPoint().y + 4.5, 1e-9);
  EXPECT_NEAR(extents.minPoint().x, 100, 1e-9);  // dragged from the origin
  title.close();

  run(TjAreaAction::kDrawTable, {L"*cancel*"});
  // The first pair stays. Had the cancel removed only the table or only the title, the count would
  // be before + 3.
  EXPECT_EQ(entities(), before + 2);
}

// The pending action starts as file output and stays until another button is pressed; without
// a window the command does nothing.
TEST_F(Statistics, TheCommandRepeatsTheLastButtonsActionAndNeedsTheWindow) {
  {
    ScriptedAnswers none{};
    building::M_TjAreaParm();  // no window: no prompt
  }
  CTjArea& window = open({});
  EXPECT_EQ(window.m_action, TjAreaAction::kFileOut);
  // Takes away whatever the opening posted, so that the next call returns the button's line alone.
  pxaTakePostedLines();
  ASSERT_TRUE(runner.play(window, L"click 1235")) << transcript();
  // The button does not prompt by itself but posts the command; the two escapes before the name
  // cancel a command that is still running.
  EXPECT_EQ(pxaTakePostedLines(), (std::vector<std::wstring>{L"\x1b\x1bM_TjAreaParm"}));
  EXPECT_EQ(window.m_action, TjAreaAction::kRoadLand);
  // No button is pressed between the two runs, so both ask for the road land and the second answer
  // replaces the first.
  for (const wchar_t* answer : {L"500", L"600"}) {
    ScriptedAnswers script{answer};
    building::M_TjAreaParm();
  }
  EXPECT_EQ(building::statisticsMemory().roadLand, 600);
}

// A second opening only sets the ground parking; values entered survive into the next window.
TEST_F(Statistics, OneWindowAtATimeAndTheEnteredValuesOutliveIt) {
  const AcDbObjectId first = addHomes(0, 6, 0, 20, 4);
  AcDbObjectIdArray ids;
  ids.append(first);
  open(ids, 5000);
  run(TjAreaAction::kRoadLand, {L"300"});
  // With the window already open, the empty id list and the area 9999 have no effect; the 7 ground
  // spaces are taken over.
  building::OpenTjArea({}, 9999, 0, 7);
  CTjArea& same = *building::indicatorTable();
  EXPECT_EQ(same.m_siteArea, 5000);
  EXPECT_EQ(same.m_sums.households, 20);
  EXPECT_EQ(building::statisticsMemory().groundParks, 7);
  EXPECT_EQ(cell(29, 2), L"0");  // shown after the next value entry
  // Enter changes no value, but the action still refreshes the table, which brings the 7 into the
  // grid.
  run(TjAreaAction::kPersons, {L""});
  EXPECT_EQ(cell(29, 2), L"7");

  ASSERT_TRUE(runner.play(same, L"close"));
  EXPECT_EQ(building::indicatorTable(), nullptr);
  // A new window counts the buildings afresh, so the 20 households and 4 spaces are gone, while
  // the remembered road land of 300 m² shows as 0.03.
  CTjArea& next = open({}, 8000);
  EXPECT_EQ(next.m_sums.households, 0);
  EXPECT_EQ(building::statisticsMemory().undergroundParks, 0);
  EXPECT_EQ(cell(1, 2), L"0.80");
  EXPECT_EQ(cell(5, 2), L"0.03");
}

// The window's 34 × 5 grid written as each kind of file and read back by other readers: every
// row, the document's first table of 34 × 5 with its empty cells empty.
TEST_F(Statistics, TheWindowsGridIsWrittenAsEachKindOfFile) {
  const CString data = joinPath(dist.path(), L"data/Code2011");
  makeFolders(data);
  TemporaryFolder out(L"pxa-tjarea-files");
  // Makes small templates for the exporters: a workbook with a sheet named Sheet1 and a document
  // with a table of one cell. Both are Open XML files in spite of the older extensions.
  ASSERT_TRUE(office_test::runPython(R"(import sys, openpyxl, docx
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.save(sys.argv[1] + '/EXCEL表格.xlt')
d = docx.Document()
d.add_table(rows=1, cols=1)
d.save(sys.argv[1] + '/WORD表格.dot')
)",
                                     {data.str()})
                  .ok);
  const CGridCtrl& grid = *open({}, 24000).grid();
  const CString base = joinPath(out.path(), L"t");
  ASSERT_EQ(plandb::ExportExcelFile(grid, base + L"1.xlsx"), 1);
  ASSERT_EQ(plandb::ExportWordTable(grid, base + L".docx"), 1);
  ASSERT_EQ(plandb::ExportExcelOdbc(grid, base + L"3.xlsx"), 1);
  ASSERT_EQ(plandb::ExportXmlFile(grid, base + L".xml"), 1);
  // Reading with other libraries keeps an exporter's mistake from being hidden by a matching one
  // in its own reader. Python's XML parser can't decode GB2312, so the text is decoded first and
  // its declaration changed to utf-8.
  const office_test::PythonRun read = office_test::runPython(R"(import sys, openpyxl, docx
from xml.dom import minidom
base = sys.argv[1]
for name in ('1.xlsx', '3.xlsx'):
    rows = list(openpyxl.load_workbook(base + name)['Sheet1'].iter_rows(values_only=True))
    print(name, len(rows), rows[1][:3], rows[33][0])
table = docx.Document(base + '.docx').tables[0]
print('docx', len(table.rows), len(table.columns), '|'.join(c.text for c in table.rows[33].cells))
text = open(base + '.xml', 'rb').read().decode('gb2312').replace("'gb2312'", "'utf-8'", 1)
rows = minidom.parseString(text.encode()).getElementsByTagName('Row')
print('xml', len(rows), len(rows[33].getElementsByTagName('Data')))
)",
                                                             {base.str()});
  ASSERT_TRUE(read.ok) << read.output;
  // The workbooks give 2.4 without quotes, so the grid's "2.40" was stored as a number. The four
  // bars in the docx line part the last row's five cells, of which the last four are empty; the
  // XML keeps a Data element for each of the five.
  EXPECT_EQ(read.output,
            "1.xlsx 34 ('规划总用地', '公顷', 2.4) 拆建比\n"
            "3.xlsx 34 ('规划总用地', '公顷', 2.4) 拆建比\n"
            "docx 34 5 拆建比||||\n"
            "xml 34 5\n");
}

}  // namespace
