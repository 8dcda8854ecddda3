// Land-use statistics: areas climbing the code tree, shares of the construction land or of the
// root, placeholders of the templates, unknown codes reported, a circular table stopped; the
// balance drawn from its template block and written into its workbook.
#include "rgix/indexes/reports/balance.h"

#include <gtest/gtest.h>
#include <map>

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
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "plandb/helpers/tests/string_lists.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/indexes/reports/reports_commands.h"
#include "rgix/module_state.h"

namespace {

using reportstest::ReportsTest;

// A code of the table with its statistics category and the codes below it.
plandb::LandCodeNode code(const wchar_t* text, const wchar_t* category,
                          std::vector<plandb::LandCodeNode> children = {}) {
  // Each row gets the full column count, with the unnamed columns empty. hasChildren is worked out
  // before children is moved from, since afterwards the vector could no longer be relied on.
  plandb::LandCodeNode node;
  node.columns.assign(plandb::kLandCodeColumns, CString());
  node.columns[plandb::kCodeColumn] = text;
  node.columns[plandb::kCategoryColumn] = category;
  node.hasChildren = !children.empty();
  node.children = std::move(children);
  return node;
}

// Z (root) > H > H1 > H11 (construction land) > R > R2, S > S1 (road), B > B1; Z > E.
std::vector<plandb::LandCodeNode> theTree() {
  // Only three rows have a category other than "0": Z "23", H11 "24" and S1 "3". The statistics
  // look for these special rows, so a tree meant to succeed needs all three.
  return {code(L"Z", L"23",
               {code(L"H", L"0",
                     {code(L"H1", L"0",
                           {code(L"H11", L"24",
                                 {code(L"R", L"0", {code(L"R2", L"0")}),
                                  code(L"S", L"0", {code(L"S1", L"3")}),
                                  code(L"B", L"0", {code(L"B1", L"0")})})})}),
                code(L"E", L"0")})};
}

// Each test starts from the code table of theTree, adds parcels to the drawing with addParcel and
// then either reads the statistics through placeholders() or runs the whole command.
class Balance : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // Clears the remembered choices, so that an Enter at a prompt takes the default and not what
    // an earlier test chose.
    rgix::resetModuleState();
    writeCodes(theTree());
  }
  void writeCodes(const std::vector<plandb::LandCodeNode>& topLevel) {
    CString folder, why;
    // The ASSERT macros return only from this helper, which must therefore be void; the calling
    // test goes on.
    ASSERT_EQ(M_GetPxaDataDir(folder), 1);
    ASSERT_TRUE(plandb::writeLandCodes(folder + plandb::kLandCodeFile, topLevel,
                                       plandb::kLandCodeColumns, why));
  }
  // A parcel of the net area (a strip 10 high) with a gross outline of the gross area.
  void addParcel(const wchar_t* code, double net, double gross = 0, const wchar_t* second = L"",
                 double share = 0) {
    landtest::registerLand();
    auto* land = new AcdbPxaLand;
    land->setOutpts(landtest::rectangle(0, 0, net / 10, 10), landtest::zeros(4));
    // Without a gross area the parcel has no gross outline, and the road code then gets nothing
    // from it.
    if (gross > 0) land->setZareapts(landtest::rectangle(0, 0, gross / 10, 10), landtest::zeros(4));
    land->setLandCode(CString(code));
    land->setSecondCode(CString(second));
    land->setLandScale(share);
    // The drawing owns the parcel from here on, so it is closed and not deleted.
    M_Append(land);
    land->close();
  }
  // The statistics of every parcel as placeholder → value.
  std::map<std::wstring, std::wstring> placeholders(int expected = 1) {
    // The single empty answer is the Enter that takes all parcels.
    ScriptedAnswers answers{L""};
    CStringArray codes, absent, names, values;
    AcGeDoubleArray areas, percents;
    // A mismatch is noted without stopping, so the map is still built; a run that yields nothing
    // gives an empty map.
    EXPECT_EQ(rgix::M_GetLandAreaStats(codes, areas, percents, absent, message), expected);
    rgix::M_MakeAreaPlaceholders(codes, absent, areas, percents, names, values);
    std::map<std::wstring, std::wstring> filled;
    for (int i = 0; i < names.GetSize(); ++i) filled[names[i].GetString()] = values[i].GetString();
    return filled;
  }
  CString message;
};

TEST_F(Balance, AreasClimbToTheRootAndSharesTakeTheConstructionLandBelowIt) {
  // Areas are shown in hectares: net 10000 is 1.00 and gross 12000 is 1.20. The 0.20 between them
  // goes to the road code S1, so H11 gathers 1.00 + 0.20 = 1.20. The shares follow as 1.00 / 1.20
  // = 83.33 and 0.20 / 1.20 = 16.67.
  addParcel(L"R2", 10000, 12000);
  auto filled = placeholders();
  const std::map<std::wstring, std::wstring> expected = {
      {L"_[R2]_", L"1.00"},  {L"_<R2>_", L"83.33"},   {L"_[R]_", L"1.00"},  {L"_<R>_", L"83.33"},
      {L"_[H11]_", L"1.20"}, {L"_<H11>_", L"100.00"}, {L"_[H1]_", L"1.20"}, {L"_<H1>_", L"100.00"},
      {L"_[H]_", L"1.20"},   {L"_<H>_", L"100.00"},   {L"_[Z]_", L"1.20"},  {L"_<Z>_", L"100.00"},
      {L"_[S1]_", L"0.20"},  {L"_<S1>_", L"16.67"},   {L"_[S]_", L"0.20"},  {L"_<S>_", L"16.67"},
      {L"_[B]_", L"0.00"},   {L"_<B>_", L"0.00"},     {L"_[B1]_", L"0.00"}, {L"_<B1>_", L"0.00"},
      {L"_[E]_", L"0.00"},   {L"_<E>_", L"0.00"}};
  // The whole map is compared, so a surplus placeholder fails as well as a missing one. Codes
  // without any area, such as B and E, must be there with 0.00.
  EXPECT_EQ(filled, expected);
  EXPECT_EQ(message, CString());
}

TEST_F(Balance, AMixedParcelSharesItsNetAreaAndAnUnknownCodeIsReportedFramed) {
  // The share 0.3 belongs to the second code: of 1000, B1 takes 300 (0.03) and R2 the other 700
  // (0.07), which is 70.00 percent of H11's 0.10.
  addParcel(L"R2", 1000, 0, L"B1", 0.3);
  // X9 is not in the tree, so its 500 climbs nowhere and the root stays at 1000; measured against
  // that, X9 has 50.00 percent.
  addParcel(L"X9", 500);
  auto filled = placeholders();
  // Indexing a map adds an empty string for a missing key, so an absent placeholder shows up as a
  // failed comparison.
  EXPECT_EQ(filled[L"_[R2]_"], L"0.07");
  EXPECT_EQ(filled[L"_[B1]_"], L"0.03");
  EXPECT_EQ(filled[L"_[H11]_"], L"0.10");
  EXPECT_EQ(filled[L"_<R2>_"], L"70.00");
  EXPECT_EQ(filled[L"_[X9]_"], L"0.05");
  EXPECT_EQ(filled[L"_<X9>_"], L"50.00");  // of the root, which it never reached
  // The message gives areas in square metres with three decimals, unlike the hectares of the
  // placeholders.
  EXPECT_EQ(message, CString(L"\n---------------------------------"
                             L"\n用地代号：X9  用地面积：500.000"
                             L"\n总计:500.000"
                             L"\n---------------------------------"
                             L"\n以上用地代号不符合标准，生成结果可能有错!"));
}

TEST_F(Balance, ACircularTableStopsTheClimbAndAMissingSpecialCodeGivesNothing) {
  // R's first row from the second row on lies below X, and X's below R.
  writeCodes({code(L"X", L"0", {code(L"R", L"0", {code(L"X", L"0")})}),
              code(L"Z", L"23", {code(L"H11", L"24", {code(L"S1", L"3")})})});
  // The parcel's 1000 counts once for R and once for X, where the climb ends instead of going
  // round again. Only the road's 1500 - 1000 = 500 reaches H11 and the root, hence 0.05 there and
  // 1000 / 500 = 200.00 percent for R.
  addParcel(L"R", 1000, 1500);
  auto filled = placeholders();
  EXPECT_EQ(filled[L"_[R]_"], L"0.10");
  EXPECT_EQ(filled[L"_[X]_"], L"0.10");
  EXPECT_EQ(filled[L"_[H11]_"], L"0.05");
  EXPECT_EQ(filled[L"_<R>_"], L"200.00");  // of the root, whose area is the road's alone

  // This table has the root and the construction land but no row of category "3", so the
  // statistics answer 0 and no placeholder is made.
  writeCodes({code(L"Z", L"23", {code(L"H11", L"24", {code(L"R2", L"0")})})});
  EXPECT_TRUE(placeholders(0).empty());
}

// An answer that is none of the choices fails the command, saying so.
TEST_F(Balance, AnAnswerOutOfRangeFailsTheCommandSayingWhy) {
  auto failsSaying = [](std::initializer_list<std::wstring> typed, const wchar_t* why) {
    SCOPED_TRACE(wideToUtf8(why));
    ScriptedAnswers answers(typed);
    CapturedOutput out;
    EXPECT_FALSE(runAsCommand(&rgix::BalanceTableOut));
    // The reason must be the last thing printed, so the check is on the end of the output.
    EXPECT_TRUE(out.text().ends_with(why)) << wideToUtf8(out.text());
  };
  failsSaying({L"7"}, L"\n7不是有效的选项, 可选0、1或2");
  // The "2" chooses file output and the "5" answers the question about classes. No further answers
  // are given, because the range is checked before a file or parcels are asked for.
  failsSaying({L"2", L"5"}, L"\n5不是有效的选项, 可选0或1");
}

TEST_F(Balance, TheWorkbookOfTheMainClassesIsFilledAndAMissingTemplateFails) {
  // The test makes its own small template by writing placeholders as ordinary cells. One of them,
  // "_<e>_", is in lower case and must still be filled, so case does not matter when placeholders
  // are matched.
  CStringArray heads = listOf({L"代码", L"面积", L"比例"});
  CStringArray cells = listOf({L"R", L"_[R]_", L"_<R>_", L"E", L"_[E]_", L"_<e>_"});
  CExcelFileW excel;
  ASSERT_EQ(excel.WriteSheet(file(reportstest::dataFile(L"EXCEL表格.xlt")),
                             file(reportstest::dataFile(L"用地平衡表1.xlt")), heads, cells, 0),
            1);
  addParcel(L"R2", 10000, 12000);
  // The workbook chosen in the chooser (FILEDIA 1) and typed on the command line (FILEDIA 0).
  for (const int fileDialogs : {1, 0}) {
    PxaShortVarScope filedia(L"FILEDIA", fileDialogs);
    const wchar_t* name = fileDialogs ? L"balance.xlsx" : L"typed.xlsx";
    {
      // The answers are file output, main classes, the path and Enter for all parcels. With the
      // chooser no path is typed, so the third answer is already that Enter and the fourth is not
      // needed.
      ScriptedAnswers answers{L"2", L"0", fileDialogs ? L"" : file(name).GetString(), L""};
      if (fileDialogs) chooseFile(name);
      CapturedOutput out;
      rgix::BalanceTableOut();
      EXPECT_NE(out.text().find(L"\n选择[绘制用地汇总表(0)/绘制用地平衡表(1)/文件输出(2)]"),
                std::wstring::npos);
      EXPECT_NE(out.text().find(L"\n选择[大类(0)/小类(1)]"), std::wstring::npos);
      // Compares two truth values: the file prompt has to appear with FILEDIA 0 and has to be
      // absent with 1.
      EXPECT_EQ(out.text().find(L"\nEnter name of table file to save: ") != std::wstring::npos,
                fileDialogs == 0);
      EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
    }
    CStringArray readHeads, readCells;
    excel.ReadSheet(file(name), L"Sheet1", readHeads, readCells);
    EXPECT_EQ(entries(readCells),
              entries(listOf({L"R", L"1.00", L"83.33", L"E", L"0.00", L"0.00"})));
  }

  // The first Enter repeats the choice remembered from the loop, which is why the prompt shows
  // <2>. The "1" then asks for the finer classes, whose template this test never wrote.
  ScriptedAnswers answers{L"", L"1", L""};
  chooseFile(L"fine.xlsx");
  CapturedOutput out;
  rgix::BalanceTableOut();
  EXPECT_NE(out.text().find(L"(2)]<2>:"), std::wstring::npos);
  const std::wstring failed = L"\n输出失败!\n" +
                              std::wstring(file(reportstest::dataFile(L"用地平衡表2.xlt"))) +
                              L": 找不到模板";
  EXPECT_TRUE(out.text().ends_with(failed)) << wideToUtf8(out.text());
}

// Adds a template drawing in the data folder and a way to find the tables that the command leaves
// in the model space.
class BalanceDrawing : public Balance {
 protected:
  // A drawing of the balance table's template: a titled table with placeholders.
  void writeTemplate() {
    AcDbDatabase db;
    {
      // The inner scope ends the write access to the model space before the drawing is saved.
      Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
      auto* table = new AcDbTable;
      table->setSize(3, 2);
      table->setTextString(0, 0, L"用地平衡表");
      table->setTextString(1, 0, L"R");
      // Text around the placeholder shows that only the placeholder itself is replaced and the
      // rest of the cell is kept.
      table->setTextString(1, 1, L"_[R]_ 公顷");
      table->setTextString(2, 0, L"E");
      table->setTextString(2, 1, L"_<E>_%");
      space->appendAcDbEntity(table);
      table->close();
    }
    ASSERT_EQ(db.saveAs(file(reportstest::dataFile(L"用地平衡表.dwg")).GetString()), Acad::eOk);
  }
  std::vector<AcDbObjectId> tables() {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    // Opening an entity as AcDbTable gives nothing for other types, so the parcels in the same
    // space are passed over.
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbTable>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
};

TEST_F(BalanceDrawing, TheTemplateTableIsFilledAndPlacedOrRemovedWhenTheDragIsCancelled) {
  writeTemplate();
  addParcel(L"R2", 10000, 12000);
  {
    // After the reset the first Enter means choice 1, the balance table. The second takes all
    // parcels, and the point is where the drag ends.
    ScriptedAnswers answers{L"", L"", L"100,50"};
    rgix::BalanceTableOut();
  }
  ASSERT_EQ(tables().size(), 1u);
  {
    Opened<AcDbTable> table(tables()[0], AcDb::kForRead);
    EXPECT_EQ(table->textString(1, 1), L"1.00 公顷");
    EXPECT_EQ(table->textString(2, 1), L"0.00%");
    // The title is 1.5 times the text height of 3.5, the other rows have the plain height.
    EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 5.25);
    EXPECT_DOUBLE_EQ(table->textHeight(2, 1), 3.5);
    // The pieces are dragged from the origin, so the picked point is also the table's position.
    EXPECT_EQ(table->position(), AcGePoint3d(100, 50, 0));
  }
  ScriptedAnswers answers{L"1", L"", L"*cancel*"};
  rgix::BalanceTableOut();
  // The one table left is that of the first run; the cancelled drag has removed its own.
  EXPECT_EQ(tables().size(), 1u);
}

// The shipped templates of the default code table, filled for one R2 parcel.
class ShippedBalanceTemplates : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    for (const wchar_t* name :
         {L"用地平衡表1.xlt", L"用地平衡表2.xlt", L"用地平衡表1.dot", L"用地平衡表2.dot"})
      install(name);
    landtest::registerLand();
    auto* land = new AcdbPxaLand;
    // Net 100 by 100 and gross 100 by 120 give the same 1.00 and 1.20 hectares as the parcels
    // above, with 0.20 for roads.
    land->setOutpts(landtest::rectangle(0, 0, 100, 100), landtest::zeros(4));
    land->setZareapts(landtest::rectangle(0, 0, 100, 120), landtest::zeros(4));
    land->setLandCode(CString(L"R2"));
    M_Append(land);
    land->close();
  }
  // Writes the balance of the template choice into the file; what python read from it.
  std::string written(const wchar_t* choice, const CString& name, const std::string& script) {
    // All choices are typed, so the result does not depend on what the command remembers from the
    // call before.
    ScriptedAnswers answers{L"2", choice, L""};
    chooseFile(name);
    CapturedOutput out;
    rgix::BalanceTableOut();
    EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos);
    office_test::PythonRun run = office_test::runPython(script, {file(name).GetString()});
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }
};

TEST_F(ShippedBalanceTemplates, TheWorkbooksAndDocumentsTakeEveryPlaceholder) {
  // Numbers as their format shows them ("0.00" shows 1.0 as 1.00).
  const std::string sheet = R"(import sys, numbers, openpyxl
def shown(c):
    if isinstance(c.value, numbers.Number) and c.number_format.startswith('0.'):
        return '%.*f' % (len(c.number_format) - 2, c.value)
    return '' if c.value is None else str(c.value)
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    print('|'.join(shown(c) for c in row))
)";
  const std::string document = R"(import sys, docx
d = docx.Document(sys.argv[1])
print(d.paragraphs[0].text)
for row in d.tables[0].rows:
    print('|'.join(c.text for c in row.cells))
)";
  // Runs both class choices against both file types; the extension of the chosen name alone
  // decides between workbook and document.
  for (const wchar_t* choice : {L"0", L"1"})
    for (const wchar_t* extension : {L".xlsx", L".docx"}) {
      const CString name = CString(L"balance") + choice + extension;
      const std::string text =
          written(choice, name, CString(extension) == L".xlsx" ? sheet : document);
      SCOPED_TRACE(text);
      EXPECT_NE(text.find("城市建设用地平衡表"), std::string::npos);
      EXPECT_NE(text.find("|R|居住用地|1.00|83.33"), std::string::npos);
      EXPECT_NE(text.find("|S|道路与交通设施用地|0.20|16.67"), std::string::npos);
      EXPECT_NE(text.find("|H11|城市建设用地合计|1.20|100.00"), std::string::npos);
      // The R2 row must be present for choice 1 and absent for choice 0, which one comparison of
      // two truth values covers.
      EXPECT_EQ(text.find("|R2|二类居住用地|1.00|83.33") != std::string::npos,
                CString(choice) == L"1");
      // No placeholder may be left over, including those of codes that have no area.
      EXPECT_EQ(text.find("_["), std::string::npos);
      EXPECT_EQ(text.find("_<"), std::string::npos);
    }
}

TEST_F(ShippedBalanceTemplates, TheWorkbooksAreasAreNumbersThatSumAndItsCodesTexts) {
  // repr tells numbers from texts: the code prints in quotes as 'R', the area as a bare 1 that
  // only its format shows as 1.00.
  const std::string dump = written(L"0", L"sums.xlsx", R"(import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for ref in ('B3', 'D3', 'E3', 'D8', 'B11', 'D11', 'E11'):
    print(ref, repr(ws[ref].value), ws[ref].number_format)
)");
  EXPECT_EQ(dump,
            "B3 'R' General\nD3 1 0.00\nE3 83.33 0.00\nD8 0.2 0.00\n"
            "B11 'H11' General\nD11 1.2 0.00\nE11 100 0.00\n");
  // The classes' areas add up to the construction land's, their shares to 100.
  office_test::PythonRun sum = office_test::openpyxlSum(file(L"sums.xlsx").str(), L"D3:D10");
  EXPECT_EQ(sum.output, "1.2\n");
  sum = office_test::openpyxlSum(file(L"sums.xlsx").str(), L"E3:E10");
  EXPECT_EQ(sum.output, "100.0\n");
}

}  // namespace
