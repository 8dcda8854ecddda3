// The field-table commands: rows kept by statistics category and cut to the columns of a field
// set, drawn or written; the output mode shared by all of them; a damaged field set.
#include "rgix/indexes/reports/field_tables.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/tests/string_lists.h"
#include "rgix/common/parcel_table_heads.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/indexes/reports/field_sets.h"
#include "rgix/indexes/reports/reports_commands.h"
#include "rgix/module_state.h"

namespace {

using reportstest::ReportsTest;

// A 10 x 10 parcel with its number and code, the k-th from the left.
AcDbObjectId addParcel(int k, const wchar_t* number, const wchar_t* code) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  // Each parcel is 10 wide with a gap of 10 to the next, so neighbours never touch and every area
  // is 100.
  land->setOutpts(landtest::rectangle(20 * k, 0, 20 * k + 10, 10), landtest::zeros(4));
  land->setLandIndex(CString(number));
  land->setLandCode(CString(code));
  AcDbObjectId id;
  M_Append(land, id);
  // Once appended, the object belongs to the drawing and is closed rather than deleted.
  land->close();
  return id;
}

class FieldTables : public ReportsTest {
 protected:
  // The output mode outlives a command, so without the reset a mode chosen in one test would
  // become the default offered in the next.
  void SetUp() override {
    ReportsTest::SetUp();
    rgix::resetModuleState();
  }
  // Writes a field set of the data folder.
  void fieldSet(const wchar_t* file, const wchar_t* title,
                std::initializer_list<const wchar_t*> pairs) {
    ASSERT_EQ(rgix::M_WriteFieldSet(file, title, listOf(pairs)), 1);
  }
  // The workbook's first sheet, heads then cells.
  std::vector<std::wstring> workbook(const wchar_t* name) {
    // Heads and cells come back as one flat list; with three columns, entries 0 to 2 are the heads
    // and 3 to 5 the first row.
    CExcelFileW excel;
    CStringArray heads, cells;
    excel.ReadSheet(file(name), L"Sheet1", heads, cells);
    heads.Append(cells);
    return entries(heads);
  }
};

TEST_F(FieldTables, SchoolsGiveTheirRowsAndATotalInAWorkbook) {
  fieldSet(L"SchoolTable.dat", L"中小学", {L"序号", L"0", L"地块编号", L"1", L"用地面积", L"16"});
  addParcel(0, L"B-02", L"A33");
  // Ten parcels of other codes, odd k R2 and even k B1, which must not reach the school table.
  for (int k = 1; k <= 10; ++k) addParcel(k, L"C-01", k % 2 ? L"R2" : L"B1");
  // The lower-case code must count as A33, and the lower-case number must sort before B-02,
  // although a plain character comparison would put it after.
  addParcel(11, L"a-01", L"a33");
  ScriptedAnswers answers{L"1", L""};
  chooseFile(L"schools.xlsx");
  CapturedOutput out;
  rgix::LandSchoolOut();
  EXPECT_NE(out.text().find(L"\n选择[图中绘制(0)/文件输出(1)/表头设置(2)]<0>:"),
            std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << out.text().size();
  // 序号 is counted after filtering and sorting, so a-01, added last, gets 1. The total row sums the
  // area, 100 + 100, and leaves the number column empty.
  EXPECT_EQ(workbook(L"schools.xlsx"),
            entries(listOf({L"序号", L"地块编号", L"用地面积", L"1", L"a-01", L"100.00", L"2",
                            L"B-02", L"100.00", L"总计", L"", L"200.00"})));
}

TEST_F(FieldTables, TheWorkbooksNumbersAreNumbersThatSumAndItsCodesTexts) {
  fieldSet(L"RgixField.dat", L"控制指标",
           {L"序号", L"0", L"地块编号", L"1", L"用地代码", L"2", L"用地面积", L"16"});
  addParcel(0, L"A-01", L"R2");
  // Stored as a number this would lose its leading zero and become 101, so it checks that parcel
  // numbers stay text even when they are digits only.
  addParcel(1, L"0101", L"B1");
  ScriptedAnswers answers{L"1", L""};
  chooseFile(L"indexes.xlsx");
  rgix::LandRgixOut();
  office_test::PythonRun run = office_test::openpyxlDump(file(L"indexes.xlsx").str(), true);
  ASSERT_TRUE(run.ok) << run.output;
  // The area is the number 100 shown with two decimals by its format, not the text "100.00".
  for (const char* cell :
       {"A2 1 General\n", "B2 '0101' General\n", "C2 'B1' General\n", "D2 100 0.00\n",
        "B3 'A-01' General\n", "C3 'R2' General\n", "D4 200 0.00\n"})
    EXPECT_NE(run.output.find(cell), std::string::npos) << cell << run.output;
  // The range stops before the total in D4, which would double the result. Cells stored as text
  // would not add up to 200.
  run = office_test::openpyxlSum(file(L"indexes.xlsx").str(), L"D2:D3");
  EXPECT_EQ(run.output, "200\n");
}

TEST_F(FieldTables, WaterPlantsComeBeforeSewagePlantsAndTheModeIsSharedByAllTables) {
  fieldSet(L"WaterTable.dat", L"给水排水", {L"编号", L"1", L"代码", L"2"});
  // The sewage plant has the lower number, so ordering by number alone would put it first; the
  // category has to decide before the number does.
  addParcel(0, L"A-01", L"U21");
  addParcel(1, L"A-02", L"U11");
  addParcel(2, L"A-03", L"R2");
  {
    // The answers are the mode, an empty reply and the insertion point. The block ends this script
    // before the next one is set up.
    ScriptedAnswers answers{L"0", L"", L"100,200"};
    rgix::LandWaterOut();
  }
  AcDbObjectId drawn;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    // The parcels are in model space too; opening one of them as a table fails, so only the drawn
    // table is kept.
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbTable>(id, AcDb::kForRead)) drawn = id;
  }
  {
    Opened<AcDbTable> table(drawn, AcDb::kForRead);
    ASSERT_TRUE(table);
    // A title row, a head row, two plants and the total; the R2 parcel has no row.
    ASSERT_EQ(table->numRows(), 5);
    EXPECT_EQ(table->textString(0, 0), L"给水排水");
    EXPECT_EQ(table->textString(2, 1), L"U11");
    EXPECT_EQ(table->textString(3, 1), L"U21");
    EXPECT_EQ(table->textString(4, 0), L"总计");
    EXPECT_EQ(table->position(), AcGePoint3d(100, 200, 0));
  }
  // Mode 2 opens the field-set editor, which needs an action waiting to close it.
  actions.lines.push_back(L"click cancel");
  {
    ScriptedAnswers answers{L"2"};
    rgix::LandPrice();
  }
  EXPECT_TRUE(shown(L"open 1156 \"参数设置\"")) << transcript();
  // Cancelling at the first prompt is enough: its text already offers the 2 chosen in another
  // command as the default.
  ScriptedAnswers answers{L"*cancel*"};
  CapturedOutput out;
  rgix::LandRgixOut();
  EXPECT_NE(out.text().find(L"(2)]<2>:"), std::wstring::npos);
}

TEST_F(FieldTables, ADamagedFieldSetGivesNoTableButAMessage) {
  ArchiveBytes damaged;
  // The count promises three pairs but only one follows.
  damaged.text(L"控制指标").int32(3).text(L"编号").text(L"1");
  dist.write(reportstest::dataFile(L"RgixField.dat").GetString(), damaged.bytes());
  addParcel(0, L"A-01", L"R2");
  ScriptedAnswers answers{L"1", L""};
  CapturedOutput out;
  rgix::LandRgixOut();
  EXPECT_NE(out.text().find(L"\n表头文件RgixField.dat已损坏!"), std::wstring::npos);
  // Neither the success nor the failure message of the output may appear, as both start with these
  // characters.
  EXPECT_EQ(out.text().find(L"\n输出"), std::wstring::npos);
  EXPECT_EQ(runner.transcript().size(), 0u) << transcript();  // no file chooser
}

}  // namespace
