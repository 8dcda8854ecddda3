// The building and floor lists: their rows, the total row renumbered after insertions and
// deletions, the files written in four formats and read back by other readers, the typed-row
// round trip, a refused import, the floor heights written back or refused, and the drawn table.
#include <functional>
#include <gtest/gtest.h>

#include "building/common/tests/buildings_fixture.h"
#include "building/editing/editing_commands.h"
#include "building/lists/building_rows.h"
#include "building/lists/dialogs/list_all_bud_dlg.h"
#include "building/lists/dialogs/list_flor_dlg.h"
#include "host/db/table.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace buildingtest;

class Lists : public BuildingModuleTest {
 protected:
  Lists() {
    // The data folder's office templates, made by python's own writers.
    const CString data = joinPath(dist.path(), L"data/Code2011");
    makeFolders(data);
    python(R"(import sys, openpyxl, docx
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.save(sys.argv[1] + '/EXCEL表格.xlt')
d = docx.Document()
d.add_table(rows=1, cols=1)
d.save(sys.argv[1] + '/WORD表格.dot')
)",
           {data.str()});
  }

  static std::string python(const char* script, const std::vector<std::wstring>& args) {
    const office_test::PythonRun run = office_test::runPython(script, args);
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }
  // Three buildings: 1号楼 of type 0, an existing one of type 6 with 20 homes, and a third.
  AcDbObjectIdArray threeBuildings() {
    AcDbObjectIdArray ids;
    ids.append(addBuilding(0, 0, 20, 10, 3, 3.0, 0));
    ids.append(addBuilding(30, 0, 40, 10, 6, 3.0, 6));
    ids.append(addBuilding(50, 0, 60, 20, 2, 4.0, 1));
    Opened<AcDbPxaBuild> first(ids[0], AcDb::kForWrite);
    first->setBudName(L"1号楼");
    first->setRemark(L"O'Neil");
    first.close();
    Opened<AcDbPxaBuild> second(ids[1], AcDb::kForWrite);
    second->setIsOldBuildFlg(1);
    second->setTotalHomes(20);
    return ids;
  }
  static std::string rowsOf(const CGridCtrl& grid) {
    std::string out;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      for (int c = 0; c < grid.GetColumnCount(); ++c)
        out += (c ? "|" : "") + wideToUtf8(grid.GetItemText(r, c).str());
      out += "\n";
    }
    return out;
  }
  // Runs the list of the buildings with the actions; look() sees the grid before each action is
  // played, with the action's number (from 0).
  INT_PTR runList(const AcDbObjectIdArray& ids, std::initializer_list<CString> lines,
                  std::function<void(const CGridCtrl&, size_t)> look = {}) {
    building::CListAllBudDlg list;
    list.m_buildings = ids;
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&](size_t index) {
      if (look && index >= first && list.grid()) look(*list.grid(), index - first);
    };
    for (const CString& line : lines) actions.lines.push_back(line);
    const INT_PTR result = list.DoModal();
    actions.beforeAnswer = nullptr;
    return result;
  }
  CString file(const wchar_t* name) const { return joinPath(folder.path(), name); }

  TemporaryFolder folder{L"pxa-building-lists"};
};

TEST_F(Lists, ThreeBuildingsGiveFiveRowsWithTheTotalNumberedFour) {
  CStringArray heads, cells;
  building::buildingListTable(threeBuildings(), heads, cells);
  ASSERT_EQ(heads.GetSize(), 15);
  EXPECT_EQ(heads[3], L"总建筑面积（平米）");
  ASSERT_EQ(cells.GetSize(), 4 * 15);
  auto row = [&](int r) {
    std::string out;
    for (int c = 0; c < 15; ++c) out += (c ? "|" : "") + wideToUtf8(cells[r * 15 + c].str());
    return out;
  };
  EXPECT_EQ(row(0), "1|1号楼|住宅|600.00|200.00|9.75|0||3|0|0|0.00|否|0.00|O'Neil");
  EXPECT_EQ(row(1), "2||学校|600.00|100.00|18.75|20||6|0|0|0.00|是|0.00|");
  EXPECT_EQ(row(3), "4|总计||1600.00|500.00||20||||||||");
}

TEST_F(Lists, InsertingAndDeletingRenumbersEveryRowTheTotalIncluded) {
  std::string inserted, deleted;
  runList(threeBuildings(),
          {L"choose 100 4 3", L"click 1205", L"choose 100 1 0", L"click 1206", L"show",
           L"click cancel"},
          [&](const CGridCtrl& grid, size_t action) {
            if (action == 2) inserted = rowsOf(grid);
            if (action == 4) deleted = rowsOf(grid);
          });
  // The new row stands before the total row; every first cell counts from 1.
  EXPECT_NE(inserted.find("\n4| | | | | | | | | | | | | | \n5|总计|"), std::string::npos)
      << inserted;
  EXPECT_EQ(deleted.find("1号楼"), std::string::npos) << deleted;
  EXPECT_NE(deleted.find("\n1||学校|"), std::string::npos) << deleted;
  EXPECT_NE(deleted.find("\n4|总计|"), std::string::npos) << deleted;
}

// The four writers of the list, chosen by the filter entry, read back by openpyxl, python-docx
// and Python's XML parser; the list's edits never reach the buildings.
TEST_F(Lists, TheListIsWrittenInFourFormatsThatOtherReadersReadBack) {
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  const AcDbObjectIdArray ids = threeBuildings();
  runList(ids, {L"cell 100 1 1 改名", L"click 101", L"file #1 " + quoted(file(L"a.xlsx")),
                L"click ok", L"click 101", L"file #2 " + quoted(file(L"b.docx")), L"click ok",
                L"click 101", L"file #3 " + quoted(file(L"c.xlsx")), L"click ok", L"click 101",
                L"file #4 " + quoted(file(L"d.xml")), L"click ok", L"click ok"});
  EXPECT_EQ(std::count(runner.transcript().begin(), runner.transcript().end(),
                       CString(L"message \"\" \"输出成功!\" ok")),
            4)
      << transcript();
  const std::string read = python(R"(import sys, openpyxl, docx
from xml.dom import minidom
folder = sys.argv[1]
for name in ('a.xlsx', 'c.xlsx'):
    sheet = openpyxl.load_workbook(folder + '/' + name)['Sheet1']
    print(name, [c.value for c in sheet[2]][:3], sheet.max_row, sheet.cell(2, 15).value)
table = docx.Document(folder + '/b.docx').tables[0]
print('b.docx', len(table.rows), len(table.columns), table.cell(4, 1).text)
raw = open(folder + '/d.xml', 'rb').read().decode('gb2312')
doc = minidom.parseString(raw.replace("encoding='gb2312'", "encoding='utf-8'", 1).encode())
rows = doc.getElementsByTagName('Row')
print('d.xml', len(rows), rows[1].getElementsByTagName('Data')[1].firstChild.data)
)",
                                  {folder.path().str()});
  EXPECT_EQ(read,
            "a.xlsx [1, '改名', '住宅'] 5 O'Neil\n"
            "c.xlsx [1, '改名', '住宅'] 5 O'Neil\n"
            "b.docx 5 15 总计\n"
            "d.xml 5 改名\n");
  CString name;
  Opened<AcDbPxaBuild>(ids[0], AcDb::kForRead)->budName(name);
  EXPECT_EQ(name, L"1号楼");
}

// Written through the table interface and read back through it, the rows return whole, the
// apostrophe included; the heading row keeps its own texts. A file of other columns is refused.
TEST_F(Lists, TypedRowsRoundTripAndAFileOfOtherColumnsIsRefused) {
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  const AcDbObjectIdArray ids = threeBuildings();
  python(R"(import sys, openpyxl
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.active.append(['a', 'b'])
book.active.append(['1', '2'])
book.save(sys.argv[1] + '/two.xlsx')
)",
         {folder.path().str()});
  std::string before, restored, refused;
  runList(ids,
          {L"click 101", L"file #3 " + quoted(file(L"rows.xlsx")), L"click ok",
           L"cell 100 1 14 x", L"cell 100 1 2 改", L"click 103",
           L"file #3 " + quoted(file(L"rows.xlsx")), L"click ok", L"click 103",
           L"file #1 " + quoted(file(L"two.xlsx")), L"click ok", L"click cancel"},
          [&](const CGridCtrl& grid, size_t action) {
            if (action == 0) before = rowsOf(grid);
            if (action == 8) restored = rowsOf(grid);
            if (action == 11) refused = rowsOf(grid);
          });
  EXPECT_EQ(restored, before);
  EXPECT_NE(restored.find("|O'Neil\n"), std::string::npos);
  EXPECT_EQ(refused, before);
  EXPECT_TRUE(shown(L"message \"\" \"输入成功!\" ok"));
  EXPECT_TRUE(
      shown(L"message \"\" \"输入失败!\n" + file(L"two.xlsx") + L": 无法按这些列读成列表\" ok"))
      << transcript();
}

TEST_F(Lists, TheFloorListRunsFromTheTopFloorDown) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10, 3);
  {
    Opened<AcDbPxaBuild> building(b, AcDb::kForWrite);
    AcGeDoubleArray heights;
    for (double h : {3.0, 3.0, 4.5}) heights.append(h);
    building->setFloorhgts(heights);
  }
  CStringArray heads, cells;
  ASSERT_TRUE(building::floorListTable(b, heads, cells));
  EXPECT_EQ(heads[0], L"建筑楼层号");
  EXPECT_EQ(heads[1], L"建筑楼层高度");
  const wchar_t* want[] = {L"3", L"4.50", L"2", L"3.00", L"1", L"3.00"};
  ASSERT_EQ(cells.GetSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i], want[i]) << i;
  EXPECT_FALSE(building::floorListTable(addBuilding(20, 0, 30, 10, 0), heads, cells));
}

// Edits are written back only when every height is a number above 0 and none was added or lost.
TEST_F(Lists, FloorHeightsAreWrittenBackOnlyWhenEveryOneIsAHeight) {
  struct Case {
    std::vector<const wchar_t*> edits;
    std::vector<double> heights;  // bottom floor first, after OK
  };
  const Case cases[] = {
      {{L"cell 100 1 1 5.5"}, {3, 3, 5.5}},
      {{L"cell 100 2 1 0"}, {3, 3, 3}},
      {{L"cell 100 2 1 -2"}, {3, 3, 3}},
      {{L"cell 100 3 1 \"\""}, {3, 3, 3}},
      {{L"cell 100 3 1 3米"}, {3, 3, 3}},
      {{L"cell 100 3 1 inf"}, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId b = addBuilding(0, 0, 10, 10, 3);
    building::CListFlorDlg floors;
    floors.m_building = b;
    for (const wchar_t* edit : c.edits) actions.lines.push_back(edit);
    actions.lines.push_back(L"click ok");
    ASSERT_EQ(floors.DoModal(), IDOK) << transcript();
    AcGeDoubleArray heights;
    Opened<AcDbPxaBuild>(b, AcDb::kForRead)->floorhgts(heights);
    EXPECT_EQ(std::vector<double>(heights.begin(), heights.end()), c.heights) << c.edits[0];
  }
  // A building without floors gets no grid; its buttons do nothing but close.
  building::CListFlorDlg empty;
  empty.m_building = addBuilding(20, 0, 30, 10, 0);
  play({L"click 101", L"click 105", L"click ok"});
  EXPECT_EQ(empty.DoModal(), IDOK);
}

// ChgFlrhgts picks one building and opens its floor list; SetBudParm opens the defaults.
TEST_F(Lists, TheFloorListAndDefaultsCommandsOpenTheirDialogs) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10, 2);
  play({L"cell 100 1 1 4.2", L"click ok"});
  {
    ScriptedAnswers picked{handleOf(b)};
    building::ChgFlrhgts();
  }
  AcGeDoubleArray heights;
  Opened<AcDbPxaBuild>(b, AcDb::kForRead)->floorhgts(heights);
  EXPECT_EQ(heights.last(), 4.2);
  EXPECT_TRUE(shown(L"open 1205 \"层高列表修改\""));
  play({L"click cancel"});
  building::SetBudParm();
  EXPECT_TRUE(shown(L"open 1207 \"设置建筑基本参数\""));
  play({L"click cancel"});
  {
    ScriptedAnswers selected{L"all", L""};
    building::BudList();
  }
  EXPECT_TRUE(shown(L"open 1206 \"建筑情况一览表\""));
}

// The grid drawn as a table at the origin and dragged to the point; a cancelled drag leaves none.
TEST_F(Lists, ADrawnTableIsPlacedOrGoneAfterACancelledDrag) {
  const AcDbObjectIdArray ids = threeBuildings();
  auto tables = [&] {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbTable> t(id, AcDb::kForRead); t) found.push_back(id);
    return found;
  };
  {
    ScriptedAnswers placed{L"100,50"};
    runList(ids, {L"click 105", L"click ok"});
  }
  ASSERT_EQ(tables().size(), 1u);
  Opened<AcDbTable> table(tables()[0], AcDb::kForRead);
  EXPECT_EQ(table->numRows(), 5);
  EXPECT_EQ(table->numColumns(), 15);
  EXPECT_EQ(table->position(), AcGePoint3d(100, 50, 0));
  EXPECT_EQ(table->textHeight(2, 1), 3.5);
  EXPECT_EQ(table->rowHeight(0), 7);
  EXPECT_EQ(table->textString(1, 1), L"1号楼");
  EXPECT_EQ(table->layerName(), M_GetLayerText(L"TX-GID", 0).str());
  // Wider grid columns give wider table columns.
  EXPECT_GT(table->columnWidth(3), table->columnWidth(0));
  table.close();
  {
    ScriptedAnswers cancelled{L"*cancel*"};
    runList(ids, {L"click 105", L"click cancel"});
  }
  EXPECT_EQ(tables().size(), 1u);
}

}  // namespace
