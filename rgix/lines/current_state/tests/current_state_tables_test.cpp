// Current-state tables: rows and totals per kind, all records when none is picked, the message
// without records, and the workbook with its totals row.
#include "rgix/lines/current_state/current_state_tables.h"

#include "host/base/paths.h"
#include "host/win/controls_report.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"
#include "rgix/lines/current_state/current_state.h"
#include "rgix/lines/current_state/current_state_commands.h"

namespace {

// Builds records directly as boxes with xdata, so the table functions are tested without going
// through the sheet.
class CurrentStateTables : public RunnerTest {
 protected:
  CurrentStateTables() {
    // The commands remember the last answers between runs; resetting them keeps one test's choice
    // from becoming the next one's default.
    rgix::resetModuleState();
    // With FILEDIA at 0 file names are asked for at the command line, where the scripted answers
    // can supply the path.
    M_SetSysVar(L"FILEDIA", 0);
  }
  // A record of the kind over a rectangle of the area, its fields as given.
  AcDbObjectId record(int kind, double width, std::initializer_list<const wchar_t*> values,
                      double x = 0) {
    const CString layer = M_GetLayerText(rgix::M_XzKinds()[kind].layerKey, 1);
    const AcDbObjectId id = areastest::box(x, 0, x + width, 100, layer.GetString());
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // Values are matched to the kind's fields in order, so a call may pass fewer values than there
    // are fields but not more.
    auto field = rgix::M_XzKinds()[kind].fields.begin();
    for (const wchar_t* value : values) M_AddXdata(entity.get(), *field++, value);
    return id;
  }
  TestDrawing drawing;
};

TEST_F(CurrentStateTables, UnitsListTheirAreasInHectaresAndTheTotal) {
  AcDbObjectIdArray ids;
  ids.append(record(0, 120, {L"一中", L"A33", L"A-01", L"批文", L""}));
  ids.append(record(0, 35, {L"二中", L"A33", L"A-02", L"", L"保留"}, 500));
  const rgix::XzTable table = rgix::M_XzTableOf(1);
  EXPECT_EQ(table.title, CString(L"现状单位情况一览表"));
  // Table 1 lists the records of kind 0; the two numberings are not the same.
  const std::vector<CStringArray> rows = rgix::M_XzTableRows(1, ids, table);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::vector<CString>(rows[0].begin(), rows[0].end()),
            (std::vector<CString>{L"1", L"一中", L"A33", L"1.20", L"A-01", L"批文", L""}));
  EXPECT_EQ(std::vector<CString>(rows[2].begin(), rows[2].end()),
            (std::vector<CString>{L"", L"总计", L"", L"1.55", L"", L"", L""}));
}

TEST_F(CurrentStateTables, PopulationCountsAddUpAndOtherKindsHaveNoColumns) {
  AcDbObjectIdArray ids;
  // A 100 by 100 box is exactly one hectare, and the three empty counts check that blanks add
  // nothing.
  ids.append(record(2, 100, {L"东村", L"300", L"1200", L"", L"", L"", L"1200.00", L""}));
  const std::vector<CStringArray> rows = rgix::M_XzTableRows(0, ids, rgix::M_XzTableOf(0));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][4], CString(L"1200"));
  EXPECT_EQ(rows[1][2], CString(L"1.00"));
  // Kinds run from 0 to 2, so 3 is the first one out of range.
  const rgix::XzTable none = rgix::M_XzTableOf(3);
  EXPECT_EQ(none.headings.GetSize(), 0);
  EXPECT_EQ(none.layerKey, CString(L"HX-DWJ"));
  EXPECT_TRUE(rgix::M_XzTableRows(3, ids, none).empty());
}

// The apostrophe in the first name checks that a quote reaches the workbook unchanged.
TEST_F(CurrentStateTables, XZGrideListsAllRecordsWhenNoneIsPickedAndWritesTheWorkbook) {
  record(0, 120, {L"O'Neil", L"A33", L"A-01", L"", L""});
  record(0, 35, {L"二中", L"A33", L"A-02", L"", L""}, 500);
  TemporaryFolder folder;
  const CString path = joinPath(folder.path(), L"现状.xlsx");
  // The first click starts the output, the second answers the success message and the third closes
  // the dialog, which stays open after writing.
  play({L"click ok", L"click ok", L"click cancel"});
  // Table 1, then an empty pick that makes the command take the records of the whole drawing, then
  // the file name.
  ScriptedAnswers answers{L"1", L"", path.GetString()};
  CapturedOutput out;
  rgix::XZGride();
  EXPECT_FALSE(runner.failed()) << transcript();
  const std::vector<CString> cells = areastest::sheetCells(path);
  // Seven columns by four rows: headings, two records and totals. Cell 8 is therefore the first
  // record's name, and cells 21, 22 and 24 are the blank number, the label and the area of the
  // totals row.
  ASSERT_EQ(cells.size(), 28u) << transcript();
  EXPECT_EQ(cells[8], CString(L"O'Neil"));
  EXPECT_EQ(cells[21], CString(L""));
  EXPECT_EQ(cells[22], CString(L"总计"));
  EXPECT_EQ(cells[24], CString(L"1.55"));
  EXPECT_NE(transcript().find("输出成功!"), std::string::npos) << transcript();
}

TEST_F(CurrentStateTables, WithoutRecordsItSaysHowToMakeThem) {
  CapturedOutput out;
  // Table 0 is the population table, and the drawing is empty, so the message has to name the
  // layer of "HX-XZJ".
  ScriptedAnswers answers{L"0", L""};
  rgix::XZGride();
  EXPECT_NE(
      out.text().find(L"\n请用\"现状单位\"命令生成\"" +
                      std::wstring(M_GetLayerText(L"HX-XZJ", 0).GetString()) + L"\"层多段线!"),
      std::wstring::npos)
      << out.text();
}

}  // namespace
