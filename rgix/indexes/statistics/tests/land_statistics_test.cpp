// Land area per code and the index table of control-index blocks, as shown on the command line
// and as openpyxl reads the workbooks written.
#include "rgix/indexes/statistics/land_statistics.h"

#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

using LandStatistics = IndexBlocks;

// Dumps a written workbook as text through openpyxl, a reader independent of the code that wrote
// it. A failed read is recorded but doesn't end the test: the Python output is still returned, so
// the caller's comparison fails too and shows the reason.
std::string workbook(const CString& path) {
  office_test::PythonRun run = office_test::openpyxlDump(path.GetString());
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// Codes are joined without regard to case, so R2 and r2 give 100 + 50.6, shown as 151. The unit
// after 50.6 is ignored and a road area of "x" counts as nothing. The grand total takes the green
// and road areas on top of the land: 650.6 + 25.4 + 10 = 686.
TEST_F(LandStatistics, SinTongjiSumsByCodeInCharacterCodeOrder) {
  const CString blocks[] = {
      addBlock({{L"用地性质", L"R2"},
                {L"用地面积", L"100"},
                {L"道路面积", L"10"},
                {L"绿地面积", L"5.4"}}),
      addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"300"}}),
      addBlock({{L"用地性质", L"r2"}, {L"用地面积", L"50.6m²"}, {L"道路面积", L"x"}}),
      addBlock({{L"用地性质", L"C21"}, {L"用地面积", L"200"}, {L"绿地面积", L"20"}})};
  {
    CapturedOutput out;
    // "0" asks for the report on the command line, so no workbook path follows the picks. The
    // empty answer after the last handle ends the selection.
    ScriptedAnswers answers{L"0",
                            blocks[0].GetString(),
                            blocks[1].GetString(),
                            blocks[2].GetString(),
                            blocks[3].GetString(),
                            L""};
    rgix::SinTongji();
    EXPECT_NE(out.text().find(L"\n用地性质\"C21\"总面积为:200"
                              L"\n用地性质\"R2\"总面积为:151"
                              L"\n用地性质\"R21\"总面积为:300"
                              L"\n各地块绿地总面积为: 25"
                              L"\n各地块道路总面积为: 10"
                              L"\n总用地面积为:686"),
              std::wstring::npos)
        << wideToUtf8(out.text());
  }
  {
    CapturedOutput out;
    // An empty first answer takes the default, the workbook, whose path is asked for after the
    // selection ends. Only the two R2 blocks are picked, so the total is 150.6 + 5.4 + 10 = 166.
    ScriptedAnswers answers{L"", blocks[0].GetString(), blocks[2].GetString(), L"",
                            file(L"codes.xlsx").GetString()};
    rgix::SinTongji();
    EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  }
  // The sums must arrive as whole numbers in integer cells, not as texts; openpyxl's type names
  // show the difference.
  EXPECT_EQ(workbook(file(L"codes.xlsx")),
            "sheet Sheet1\nA1 str '用地性质'\nB1 str '面积'\nA2 str 'R2'\nB2 int 151\n"
            "A3 str '各地块绿地总面积'\nB3 int 5\nA4 str '各地块道路总面积'\nB4 int 10\n"
            "A5 str '总用地面积'\nB5 int 166\n");
}

// Parcels not yet exploded carry their index blocks inside them: the reports find no block, write
// no file and fail saying why; so does the summary when no block has its attributes.
TEST_F(LandStatistics, ReportsWithoutIndexBlocksFailSayingWhy) {
  // The two blocks fail at different stages: this one isn't accepted by the selection at all,
  // while the next one is selected but has no attribute the report knows. That is why the expected
  // messages below differ.
  const CString elsewhere = addBlock({{L"用地性质", L"R2"}}, L"0");
  const CString unread = addBlock({{L"其他", L"1"}});
  const CString path = file(L"report");
  // Runs one command with its typed answers and checks three things together: it reports failure,
  // prints the reason, and leaves no file at the path.
  auto failsSaying = [&](AcRxFunctionPtr command, std::initializer_list<std::wstring> typed,
                         const wchar_t* why) {
    SCOPED_TRACE(wideToUtf8(why));
    ScriptedAnswers answers(typed);
    CapturedOutput out;
    EXPECT_FALSE(runAsCommand(command));
    EXPECT_NE(out.text().find(why), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_FALSE(fileExists(path));
  };
  const wchar_t* none = L"no control-index block was selected";
  failsSaying(&rgix::ExcelOutRgix, {elsewhere.str(), L""}, none);
  // outrgixf asks for its path before the selection, so the path is already known when the
  // selection turns out empty; still no file may appear.
  failsSaying(&rgix::outrgixf, {path.str(), elsewhere.str(), L""}, none);
  failsSaying(&rgix::outrgixf, {path.str(), unread.str(), L""}, rgix::kNoBlockReads);
}

// The first block lists 用地性质 before 地块编码, yet the table puts the parcel number first; the other
// captions follow in the block's order. Rows are sorted by parcel number, so A-01 comes before
// B-01 although it was picked second.
TEST_F(LandStatistics, ExcelOutRgixPutsCaptionsInOrderAndTypesTheirColumns) {
  const CString first = addBlock({{L"用地性质", L"R2"},
                                  {L"地块编码", L"B-01"},
                                  {L"自定义", L"x"},
                                  {L"容积率", L"1.2"},
                                  {L"单位名称", L"O'Neil"}});
  const CString second = addBlock({{L"地块编码", L"A-01"}, {L"用地性质", L"C2"}});
  // Selected along with the others, but it carries none of the captions, so it must add no row.
  const CString unread = addBlock({{L"其他", L"1"}});
  CapturedOutput out;
  ScriptedAnswers answers{first.GetString(), second.GetString(), unread.GetString(), L"",
                          file(L"index.xlsx").GetString()};
  rgix::ExcelOutRgix();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  // Where the second block lacks a value, the column's type decides the filler: 0 under 容积率, a
  // single space in text columns.
  EXPECT_EQ(workbook(file(L"index.xlsx")),
            "sheet Sheet1\nA1 str '地块编码'\nB1 str '用地性质'\nC1 str '自定义'\nD1 str '容积率'\n"
            "E1 str '单位名称'\n"
            "A2 str 'A-01'\nB2 str 'C2'\nC2 str ' '\nD2 int 0\nE2 str ' '\n"
            "A3 str 'B-01'\nB3 str 'R2'\nC3 str 'x'\nD3 float 1.2\nE3 str \"O'Neil\"\n");
}

// Parcel number 0101 and the remark 0101 must stay texts, since as numbers they would lose their
// leading zero. Parcel 0101 also sorts before A-01, so the second block fills row 2.
TEST_F(LandStatistics, ExcelOutRgixWritesNumbersThatSumInEveryColumnAndCodesAsTexts) {
  const CString first = addBlock({{L"地块编码", L"A-01"},
                                  {L"用地性质", L"R2"},
                                  {L"用地面积", L"1000.50"},
                                  {L"用地面积公顷", L"0.10"},
                                  {L"备注", L"0101"}});
  const CString second = addBlock({{L"地块编码", L"0101"},
                                   {L"用地性质", L"B1"},
                                   {L"用地面积", L"200"},
                                   {L"用地面积公顷", L"0.02"},
                                   {L"备注", L"x"}});
  ScriptedAnswers answers{first.str(), second.str(), L"", file(L"numbers.xlsx").str()};
  rgix::ExcelOutRgix();
  // The extra argument makes the dump show each cell's number format in place of its type.
  office_test::PythonRun run = office_test::openpyxlDump(file(L"numbers.xlsx").str(), true);
  // This has to stop the test: with no "A2 " in the output, find gives npos and the substr below
  // would throw.
  ASSERT_TRUE(run.ok) << run.output;
  // A column of no caption takes numbers too; numbers keep their decimals.
  EXPECT_EQ(run.output.substr(run.output.find("A2 ")),
            "A2 '0101' General\nB2 'B1' General\nC2 200 General\nD2 0.02 0.00\nE2 'x' General\n"
            "A3 'A-01' General\nB3 'R2' General\nC3 1000.5 0.00\nD3 0.1 0.00\n"
            "E3 '0101' General\n");
  // Both rows have to count as numbers for these totals: 1000.5 + 200 and 0.1 + 0.02.
  EXPECT_EQ(office_test::openpyxlSum(file(L"numbers.xlsx").str(), L"C2:C3").output, "1200.5\n");
  EXPECT_EQ(office_test::openpyxlSum(file(L"numbers.xlsx").str(), L"D2:D3").output, "0.12\n");
}

// Of 55 attributes, T0 to T54, the first fifty are kept. Column 50 is AX (26 + 24), so T49 is the
// last caption and nothing may stand in AY.
TEST_F(LandStatistics, ExcelOutRgixKeepsFiftyColumnsOfAWideFirstBlock) {
  Opened<AcDbBlockTableRecord> space(drawing_.db.modelSpaceId(), AcDb::kForWrite);
  auto* reference = new AcDbBlockReference({0, 0, 0}, block_);
  reference->setLayer(L"KZ-KZB");
  AcDbObjectId id;
  space->appendAcDbEntity(id, reference);
  // Model space is closed here, but the reference stays open for the attributes appended below. It
  // too must be closed before the command runs, or the command could not open it.
  space.close();
  for (int i = 0; i < 55; ++i) {
    const std::wstring n = std::to_wstring(i);
    auto* attribute = new AcDbAttribute({0, 0, 0}, (L"v" + n).c_str(), (L"T" + n).c_str());
    reference->appendAttribute(attribute);
    attribute->close();
  }
  reference->close();
  CapturedOutput out;
  ScriptedAnswers answers{std::wstring(id.handle().text()), L"", file(L"wide.xlsx").GetString()};
  rgix::ExcelOutRgix();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  const std::string dump = workbook(file(L"wide.xlsx"));
  EXPECT_NE(dump.find("AX1 str 'T49'\n"), std::string::npos);
  EXPECT_NE(dump.find("AX2 str 'v49'\n"), std::string::npos);
  EXPECT_EQ(dump.find("AY"), std::string::npos);
}

// Building areas go to their code and up the data folder's 2011 table: a commercial parcel (B1
// 商业用地) lands in B1 and B, not in a class of another standard; 合计 is the root's sum, and a
// code the table lacks is reported apart.
TEST_F(LandStatistics, BudareaoutSumsBuildingAreasByTheCodeTable) {
  // Fractions are dropped, not rounded: 5000.7 counts as 5000, and with the 300 of R21 the
  // construction land gets 5300. The 100 of X9 stays out of 合计.
  const CString blocks[] = {
      addBlock({{L"用地性质", L"B1"}, {L"用地面积", L"1234.9"}, {L"建筑面积", L"5000.7"}}),
      addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"200"}, {L"建筑面积", L"300"}}),
      addBlock({{L"用地性质", L"X9"}, {L"用地面积", L"400"}, {L"建筑面积", L"100"}})};
  CapturedOutput out;
  ScriptedAnswers answers{L"0", blocks[0].GetString(), blocks[1].GetString(), blocks[2].GetString(),
                          L""};
  rgix::budareaout();
  EXPECT_NE(out.text().find(L"\n各类用地总建筑面积统计如下：\nH:5300.00\nH1:5300.00\nH11:5300.00"
                            L"\nR:300.00\nR2:300.00\nR21:300.00\nB:5000.00\nB1:5000.00"
                            L"\n合计:5300.00\n"),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"用地代号：X9"), std::wstring::npos);
}

// Classes without floor area get no row: G1 stands in row 6, right after its parents, and 合计
// follows in row 7. The 12.34 is written as 12 on each level.
TEST_F(LandStatistics, BudareaoutWritesTheBuildingAreasToExcel) {
  const CString block =
      addBlock({{L"用地性质", L"G1"}, {L"用地面积", L"100"}, {L"建筑面积", L"12.34"}});
  CapturedOutput out;
  ScriptedAnswers answers{L"1", block.GetString(), L"", file(L"building.xlsx").GetString()};
  rgix::budareaout();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  const std::string dump = workbook(file(L"building.xlsx"));
  EXPECT_EQ(dump.substr(0, dump.find("A3 ")),
            "sheet Sheet1\nA1 str '用地性质'\nB1 str '建筑面积'\nA2 str 'H'\nB2 int 12\n");
  EXPECT_NE(dump.find("A6 str 'G1'\nB6 int 12\nA7 str '合计'\nB7 int 12\n"), std::string::npos)
      << dump;
}

// The shipped index block carries no 建筑面积: the floor area is its plot ratio times its land
// area, as the parcel computes it; a block's own 建筑面积 still wins.
TEST_F(LandStatistics, BudareaoutTakesThePlotRatioTimesTheLandWhereTheBlockHasNoFloorArea) {
  // The first block names its parcel and code by 地块编号 and 用地代码, which must be read like the
  // captions used elsewhere. Its floor area is 9600 × 2.5 = 24000. The second would come to 7200 ×
  // 1.5 = 10800, but its own 5000 is taken, giving 29000 in all.
  const CString blocks[] = {addBlock({{L"地块编号", L"A-01"},
                                      {L"用地代码", L"R21"},
                                      {L"用地面积", L"9600.00"},
                                      {L"容积率", L"2.50"}}),
                            addBlock({{L"用地性质", L"B1"},
                                      {L"用地面积", L"7200"},
                                      {L"容积率", L"1.5"},
                                      {L"建筑面积", L"5000"}})};
  CapturedOutput out;
  ScriptedAnswers answers{L"0", blocks[0].GetString(), blocks[1].GetString(), L""};
  rgix::budareaout();
  EXPECT_NE(out.text().find(L"\nR:24000.00\nR2:24000.00\nR21:24000.00\nB:5000.00\nB1:5000.00"
                            L"\n合计:29000.00"),
            std::wstring::npos)
      << wideToUtf8(out.text());
}

// A block that gives no floor area stops the command, naming its parcel; nothing is written.
TEST_F(LandStatistics, BudareaoutStopsWhenABlockGivesNoFloorArea) {
  // A-01 alone could be summed, at 9600 × 2.5. One parcel without a floor area is enough to stop
  // the whole command, and the message names only that parcel.
  const CString blocks[] = {
      addBlock({{L"地块编号", L"A-01"},
                {L"用地性质", L"R21"},
                {L"用地面积", L"9600"},
                {L"容积率", L"2.5"}}),
      addBlock({{L"地块编号", L"A-02"}, {L"用地性质", L"B1"}, {L"用地面积", L"7200"}})};
  CapturedOutput out;
  // The path is scripted as well, so a missing workbook means the command stopped, not that it ran
  // out of answers.
  ScriptedAnswers answers{L"1", blocks[0].GetString(), blocks[1].GetString(), L"",
                          file(L"building.xlsx").GetString()};
  EXPECT_FALSE(runAsCommand(&rgix::budareaout));
  EXPECT_NE(out.text().find(L"the floor area of 1 parcel(s) is not to be had: the control-index "
                            L"blocks of A-02 carry neither 建筑面积 nor 容积率 with 用地面积"),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_FALSE(fileExists(file(L"building.xlsx")));
}

// Without the data folder's code table nothing is summed and the command says why.
TEST_F(LandStatistics, BudareaoutWithoutACodeTableFailsSayingWhy) {
  // Asserted, because with the table still in place the command could fail for another reason.
  ASSERT_TRUE(removeFile(joinPath(joinPath(dist_.path(), L"data/Code2011"), L"LandCode.dat")));
  CapturedOutput out;
  // No block is picked, so the message has to name the missing table rather than an empty
  // selection.
  ScriptedAnswers answers{L"0"};
  EXPECT_FALSE(runAsCommand(&rgix::budareaout));
  EXPECT_NE(out.text().find(L"LandCode.dat"), std::wstring::npos) << wideToUtf8(out.text());
}

}  // namespace
