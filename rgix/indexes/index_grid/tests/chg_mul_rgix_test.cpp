// The control-index browse grid: the parcels' rows, edits written back by "更新", and the
// workbook exported, sorted by another program and imported again.
#include "rgix/indexes/index_grid/dialogs/chg_mul_rgix.h"

#include <gtest/gtest.h>

#include "host/ed/view.h"
#include "host/office/tests/independent_python.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/indexes/index_grid/index_grid.h"
#include "rgix/parcels/checks/tests/checks_fixture.h"

namespace {

using checktest::addParcel;
using rgix::ChgMulRgix;

// Sets up three parcels with different codes, numbers and ratios, so a value that lands on the
// wrong parcel shows up.
class BrowseGrid : public reportstest::ReportsTest {
 protected:
  AcDbObjectId lands[3];

  BrowseGrid() {
    lands[0] = addParcel({L"R2", 3000, 1.5, 30, 35, 24, L"A-01", 0});
    lands[1] = addParcel({L"B1", 3000, 2.5, 40, 20, 50, L"A-02", 400});
    lands[2] = addParcel({L"G1", 3000, 0, 0, 80, 0, L"A-03", 800});
  }

  CString handle(int i) const { return CString(lands[i].handle().text()); }
  // Runs the grid with the actions, the last one closing it.
  void run(std::initializer_list<const wchar_t*> lines) {
    // The actions are queued first because DoModal doesn't return until the last of them closes
    // the dialog.
    play(lines);
    ChgMulRgix dialog;
    dialog.DoModal();
  }
  template <class Value>
  Value value(int i, Acad::ErrorStatus (AcdbPxaLand::*get)(Value&) const) {
    Opened<AcdbPxaLand> land(lands[i], AcDb::kForRead);
    Value v{};
    ((*land.get()).*get)(v);
    return v;
  }
  std::vector<int> entrances(int i) {
    // The order is E, N, S, W, which the expected vectors below follow.
    return {value(i, &AcdbPxaLand::mainWayE), value(i, &AcdbPxaLand::mainWayN),
            value(i, &AcdbPxaLand::mainWayS), value(i, &AcdbPxaLand::mainWayW)};
  }
};

TEST_F(BrowseGrid, ShowsARowOfTextsPerParcel) {
  play({L"click cancel"});
  // Uses its own dialog instead of run(), so that m_data and m_heads can be read after it closes.
  ChgMulRgix dialog;
  dialog.DoModal();
  ASSERT_EQ(dialog.m_data.GetSize(), 3 * rgix::kGridColumnCount);
  ASSERT_EQ(dialog.m_heads.GetSize(), rgix::kGridColumnCount);
  EXPECT_EQ(dialog.m_heads[15], L"主出入口");
  EXPECT_EQ(dialog.m_heads[40], L"备注信息");
  // The second parcel's texts start at 41, so its plot ratio is text 47, with three decimals, and
  // its height limit is text 50, a whole number.
  const int second = rgix::kGridColumnCount;
  EXPECT_EQ(dialog.m_data[second + 0], handle(1));
  EXPECT_EQ(dialog.m_data[second + 1], L"A-02");
  EXPECT_EQ(dialog.m_data[second + 2], L"B1");
  EXPECT_EQ(dialog.m_data[second + 6], L"2.500");
  EXPECT_EQ(dialog.m_data[second + 9], L"50");
}

TEST_F(BrowseGrid, UpdateWritesEditedCellsToTheirParcels) {
  // A cell action names the grid's id, row and column, then the text. Grid row 0 holds the
  // captions, so row 1 is lands[0].
  const CString row1 = L"cell 100 1 ", row2 = L"cell 100 2 ";
  // The first ok presses 更新, the second closes its message, and cancel closes the grid.
  run({(row1 + L"15 es").GetString(), (row2 + L"15 NWSE").GetString(),
       (row1 + L"6 abc").GetString(), (row1 + L"16 公厕;学校").GetString(),
       (row1 + L"3 ").GetString(), (row1 + L"5 0.3").GetString(), (row2 + L"1 B-07").GetString(),
       L"click ok", L"click ok", L"click cancel"});
  EXPECT_TRUE(shown(L"message \"\" \"更新成功!\" ok")) << transcript();
  EXPECT_EQ(entrances(0), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(entrances(1), (std::vector<int>{1, 1, 1, 1}));
  // "abc" is no number, so 0 replaces the 1.5.
  EXPECT_EQ(value(0, &AcdbPxaLand::caseRate), 0.0);
  // Column 3 is emptied in the same update; column 5 is written after it, and its 0.3 must stand
  // at the end.
  EXPECT_EQ(value(0, &AcdbPxaLand::landScale), 0.3);
  CString facilities;
  {
    Opened<AcdbPxaLand> land(lands[0], AcDb::kForRead);
    land->getShareStr(facilities);
  }
  // The text typed into column 16 is dropped, as that column has no write function.
  EXPECT_EQ(facilities, L"");
  EXPECT_EQ(value(1, &AcdbPxaLand::landIndex), L"B-07");
  EXPECT_EQ(value(2, &AcdbPxaLand::landIndex), L"A-03");
}

TEST_F(BrowseGrid, ARowSortedInTheWorkbookStillFindsItsParcel) {
  const CString book = file(L"指标.xlsx");
  run({L"click 153", (L"file " + book).GetString(), L"click ok", L"click cancel"});
  EXPECT_TRUE(shown(L"message \"\" \"输出成功!\" ok")) << transcript();
  // Another program sorts the rows by number, last first, and changes the plot ratios.
  office_test::PythonRun sorted = office_test::runPython(R"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = [[c.value for c in r] for r in sheet.iter_rows(min_row=2)]
rows.sort(key=lambda r: r[1], reverse=True)
for i, r in enumerate(rows):
    r[6] = str(i + 7)
    for j, v in enumerate(r):
        sheet.cell(row=i + 2, column=j + 1, value=v)
print(sheet.max_column, [r[1] for r in rows])
book.save(sys.argv[1])
)",
                                                         {book.GetString()});
  ASSERT_TRUE(sorted.ok) << sorted.output;
  // Confirms that 41 columns went out and that the rows are now reversed, which the checks below
  // depend on.
  EXPECT_EQ(sorted.output, "41 ['A-03', 'A-02', 'A-01']\n");
  // The three oks close the import message, press 更新 and close its message.
  run({L"click 428", (L"file " + book).GetString(), L"click ok", L"click ok", L"click ok",
       L"click cancel"});
  EXPECT_TRUE(shown(L"message \"\" \"导入成功!\" ok")) << transcript();
  // The sorted rows got 7, 8 and 9 from the top, so A-03 has 7 and A-01 has 9. Matching by
  // position would give A-01 the 7.
  EXPECT_EQ(value(2, &AcdbPxaLand::caseRate), 7.0);
  EXPECT_EQ(value(1, &AcdbPxaLand::caseRate), 8.0);
  EXPECT_EQ(value(0, &AcdbPxaLand::caseRate), 9.0);
  EXPECT_EQ(value(0, &AcdbPxaLand::landIndex), L"A-01");
}

TEST_F(BrowseGrid, AWorkbookOfAnotherSizeIsRefused) {
  const CString book = file(L"指标.xlsx");
  run({L"click 153", (L"file " + book).GetString(), L"click ok", L"click cancel"});
  // Repeats a data row, which makes 4 * 41 = 164 cells against the grid's 123.
  ASSERT_TRUE(office_test::runPython(R"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
sheet.append([c.value for c in sheet[2]])
book.save(sys.argv[1])
)",
                                     {book.GetString()})
                  .ok);
  run({L"click 428", (L"file " + book).GetString(), L"click ok", L"click cancel"});
  EXPECT_TRUE(
      shown(L"message \"\" \"导入失败!\n" + book + L": 第一个工作表的行列数与表格不符\" ok"))
      << transcript();
}

TEST_F(BrowseGrid, ZoomsToTheParcelOfTheFocusRow) {
  {
    // The block ends the write access before the dialog opens the parcels.
    Opened<AcdbPxaLand> land(lands[1], AcDb::kForWrite);
    land->setRgixpt(AcGePoint3d(550, 5, 0));
    land->setTextHeight(1);
  }
  // The first zoom comes before a cell is touched and ends in the message, which ok closes. The
  // edit in row 2 then moves the focus to lands[1], and the second zoom finds it.
  run({L"click 1140", L"click ok", L"cell 100 2 40 x", L"click 1140", L"click cancel"});
  EXPECT_NEAR(pxaCurrentView().centreX(), 550, 1e-6);
  EXPECT_TRUE(shown(L"message \"\" \"没有找到所选地块!\" ok")) << transcript();
}

class EmptyBrowseGrid : public reportstest::ReportsTest {};

// Export, import and zoom return at once without a grid, so no ok follows them. 更新 still runs,
// writes nothing and reports the failure, which the second ok closes.
TEST_F(EmptyBrowseGrid, NoParcelNoGridAndUpdateFails) {
  play({L"click 153", L"click 428", L"click 1140", L"click ok", L"click ok", L"click cancel"});
  ChgMulRgix dialog;
  dialog.DoModal();
  EXPECT_EQ(dialog.grid(), nullptr);
  EXPECT_TRUE(shown(L"message \"\" \"更新失败!\n表格中没有一行对应可以打开修改的地块\" ok"))
      << transcript();
}

}  // namespace
