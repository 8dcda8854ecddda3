// The public-facility tables: every kind's Word and Excel command on one parcel of its codes,
// read back by python-docx and openpyxl; the code filter, serials and totals; and the failures.
#include "rgix/indexes/statistics/facility_tables.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

// What the commands said of their outputs: every "\n输出…!" in order.
std::wstring outcomes(const std::wstring& said) {
  std::wstring found;
  for (size_t at = said.find(L"\n输出"); at != std::wstring::npos;
       at = said.find(L"\n输出", at + 1))
    found += said.substr(at, said.find(L'!', at) + 1 - at);
  return found;
}

struct KindCase {
  const char* word;
  const char* excel;
  // Word: the title, then table 1's rows, cells joined by "|".
  const char* document;
  // Excel: the sheet's name, its head row, then the values of the parcel's and the total row as
  // repr() shows them.
  const char* workbook;
};

const KindCase kKinds[rgix::kFacilityKinds] = {
    {"WordShuiOut", "ExcelShuiOut",
     "给水排水设施规划一览表\n类别|序号|名称|规模|用地面积(公顷)|所在地块编号|备注\n"
     "类|1|名|模|1.25|A-01|\n",
     "给水排水设施规划一览表\n类别|序号|名称|规模|用地面积(公顷)|所在地块编号|备注\n"
     "'类'|1|'名'|'模'|1.25|'A-01'|' '\nNone|None|'总计'|None|1.25|None|None\n"},
    {"wordschlout", "Excelschlout",
     "中小学规划一览表\n序号|类型|学校名称|规模(班)|用地面积(公顷)|所在地块编号|备注\n"
     "1|类|名|模|1.25|A-01|\n",
     "中小学规划一览表\n序号|类型|学校名称|规模(班)|用地面积(公顷)|所在地块编号|备注\n"
     "1|'类'|'名'|'模'|1.25|'A-01'|' '\nNone|None|'总计'|None|1.25|None|None\n"},
    {"wordgrenout", "Excelgrenout",
     "公共绿地规划一览表\n序号|名称|类别|用地面积(公顷)|所在地块编号|备注\n1|名|类|1.25|A-01|\n",
     "公共绿地规划一览表\n序号|名称|类别|用地面积(公顷)|所在地块编号|备注\n"
     "1|'名'|'类'|1.25|'A-01'|' '\nNone|'总计'|None|1.25|None|None\n"},
    {"wordparkout", "Excelparkout",
     "公共停车场规划一览表\n序号|名称|用地面积(公顷)|车位数(个)|所在地块编号|备注\n"
     "1|名|1.25|模|A-01|\n",
     "公共停车场规划一览表\n序号|名称|用地面积(公顷)|车位数(个)|所在地块编号|备注\n"
     "1|'名'|1.25|'模'|'A-01'|' '\nNone|'总计'|1.25|None|None|None\n"},
    {"WordHospOut", "ExcelHospOut",
     "医院规划一览表\n序号|名称|床位数(个)|用地面积(公顷)|所在地块编号|备注\n1|名|模|1.25|A-01|\n",
     "医院规划一览表\n序号|名称|床位数(个)|用地面积(公顷)|所在地块编号|备注\n"
     "1|'名'|'模'|1.25|'A-01'|' '\nNone|'总计'|None|1.25|None|None\n"},
    {"WordTiYuOut", "ExcelTiYuOut",
     "体育设施规划一览表\n序号|名称|用地面积(公顷)|所在地块编号|备注\n1|名|1.25|A-01|\n",
     "体育设施规划一览表\n序号|名称|用地面积(公顷)|所在地块编号|备注\n"
     "1|'名'|1.25|'A-01'|' '\nNone|'总计'|1.25|None|None\n"},
    // The building area is the Excel table's only: the Word cell stays as the template has it.
    {"WordPowOut", "ExcelPowOut",
     "电力电信邮政燃气热力设施规划一览表\n"
     "类别|序号|名称|用地面积(公顷)|建筑面积(平方米)|所在地块编号|备注\n类|1|名|1.25||A-01|\n",
     "电力电信邮政燃气热力设施规划一览表\n"
     "类别|序号|名称|用地面积(公顷)|建筑面积(平方米)|所在地块编号|备注\n"
     "'类'|1|'名'|1.25|'模'|'A-01'|' '\nNone|None|'总计'|1.25|None|None|None\n"},
    {"WordS2Out", "ExcelS2Out",
     "广场规划一览表\n序号|名称|用地面积(公顷)|类型|所在地块编号|备注\n1|名|1.25|类|A-01|\n",
     "广场规划一览表\n序号|名称|用地面积(公顷)|类型|所在地块编号|备注\n"
     "1|'名'|1.25|'类'|'A-01'|' '\nNone|'总计'|1.25|None|None|None\n"},
    // No value is kept for the grade.
    {"WordOutT", "ExcelOutT",
     "对外交通站场规划控制一览表\n"
     "序号|类型|名称|等级|规模(人次/年)|用地面积(公顷)|所在地块编号|备注\n1|类|名||模|1.25|A-01|\n",
     "对外交通站场规划控制一览表\n"
     "序号|类型|名称|等级|规模(人次/年)|用地面积(公顷)|所在地块编号|备注\n"
     "1|'类'|'名'|None|'模'|1.25|'A-01'|' '\nNone|None|'总计'|None|None|1.25|None|None\n"},
    {"WordOutU4", "ExcelOutU4",
     "城市环卫设施规划一览表\n类别|序号|名称|用地面积(公顷)|所在地块编号|备注\n类|1|名|1.25|A-01|"
     "\n",
     "城市环卫设施规划一览表\n类别|序号|名称|用地面积(公顷)|所在地块编号|备注\n"
     "'类'|1|'名'|1.25|'A-01'|' '\nNone|None|'总计'|1.25|None|None\n"},
    {"WordOutU2", "ExcelOutU2",
     "公共交通设施规划一览表\n序号|名称|性质|用地面积(公顷)|所在地块编号|备注\n1|名|类|1.25|A-01|"
     "\n",
     "公共交通设施规划一览表\n序号|名称|性质|用地面积(公顷)|所在地块编号|备注\n"
     "1|'名'|'类'|1.25|'A-01'|' '\nNone|'总计'|None|1.25|None|None\n"},
    {"WordOutU9", "ExcelOutU9",
     "城市防灾设施规划一览表\n序号|名称|用地面积(公顷)|所在地块编号|备注\n1|名|1.25|A-01|\n",
     "城市防灾设施规划一览表\n序号|名称|用地面积(公顷)|所在地块编号|备注\n"
     "1|'名'|1.25|'A-01'|' '\nNone|'总计'|1.25|None|None\n"},
    {"WordOutC7", "ExcelOutC7",
     "历史文化保护单位规划一览表\n序号|名称|绝对控制范围|控制用地面积(公顷)|保护控制要求\n"
     "1|名|类|1.25|\n",
     "历史文化保护单位规划一览表\n序号|名称|绝对控制范围|控制用地面积(公顷)|保护控制要求\n"
     "1|'名'|'类'|1.25|' '\nNone|'总计'|None|1.25|None\n"}};

// Each document's title and table 1, one document after the other.
std::string documentsText(const std::vector<std::wstring>& paths) {
  office_test::PythonRun run = office_test::runPython(R"(import sys, docx
for path in sys.argv[1:]:
    with open(path, 'rb') as f:
        d = docx.Document(f)
    print(d.paragraphs[0].text)
    for row in d.tables[0].rows:
        print('|'.join(c.text for c in row.cells))
)",
                                                      paths);
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// Each workbook's one sheet: its name, the head row and the repr() of every later value.
std::string workbooksText(const std::vector<std::wstring>& paths) {
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
for path in sys.argv[1:]:
    with open(path, 'rb') as f:
        book = openpyxl.load_workbook(f)
    sheet = book.worksheets[0]
    print(sheet.title)
    rows = list(sheet.iter_rows(values_only=True))
    print('|'.join(rows[0]))
    for row in rows[1:]:
        print('|'.join(repr(v) for v in row))
)",
                                                      paths);
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

using FacilityTables = IndexBlocks;

TEST_F(FacilityTables, EveryKindWritesItsColumnsToWordAndExcel) {
  std::vector<std::wstring> documents, workbooks;
  std::string expectedDocuments, expectedWorkbooks;
  CapturedOutput out;
  for (int kind = 0; kind < rgix::kFacilityKinds; ++kind) {
    const KindCase& c = kKinds[kind];
    const CString parcel = addBlock({{L"地块编码", L"A-01"},
                                     {L"用地性质", rgix::M_FacilityTable(kind).codes[0]},
                                     {L"用地面积", L"12500"},
                                     {L"单位名称", L"名"},
                                     {L"单位类型", L"类"},
                                     {L"单位规模", L"模"}});
    const CString other = addBlock({{L"地块编码", L"A-00"}, {L"用地性质", L"X9"}});
    for (const char* name : {c.word, c.excel}) {
      const CString command(name);
      const CString path = file(command + (name == c.word ? L".docx" : L".xlsx"));
      ScriptedAnswers answers{path.str(), parcel.str(), other.str(), L""};
      runCommand(command);
      (name == c.word ? documents : workbooks).push_back(path.str());
    }
    expectedDocuments += c.document;
    expectedWorkbooks += c.workbook;
  }
  EXPECT_EQ(documentsText(documents), expectedDocuments);
  EXPECT_EQ(workbooksText(workbooks), expectedWorkbooks);
  std::wstring said;
  for (int kind = 0; kind < rgix::kFacilityKinds; ++kind) said += L"\n输出完成!\n输出成功!";
  EXPECT_EQ(outcomes(out.text()), said);
}

TEST_F(FacilityTables, OnlyTheKindsCodesEnterNumberedByParcel) {
  const CString b = addBlock({{L"地块编码", L"B-01"},
                              {L"用地性质", L"R12"},
                              {L"用地面积", L"12500"},
                              {L"单位名称", L"O'Neil"}});
  const CString a =
      addBlock({{L"地块编码", L"A-01"}, {L"用地性质", L"r22"}, {L"用地面积", L"7500"}});
  const CString r2 = addBlock({{L"地块编码", L"A-00"}, {L"用地性质", L"R2"}, {L"用地面积", L"1"}});
  for (const wchar_t* command : {L"wordschlout", L"Excelschlout"}) {
    ScriptedAnswers answers{file(command).str() + (command[0] == L'w' ? L".docx" : L".xlsx"),
                            b.str(), a.str(), r2.str(), L""};
    runCommand(command);
  }
  // R2 is no school code; a row was inserted for the second school.
  EXPECT_EQ(documentsText({file(L"wordschlout.docx").str()}),
            "中小学规划一览表\n序号|类型|学校名称|规模(班)|用地面积(公顷)|所在地块编号|备注\n"
            "1||||0.75|A-01|\n2||O'Neil||1.25|B-01|\n");
  EXPECT_EQ(workbooksText({file(L"Excelschlout.xlsx").str()}),
            "中小学规划一览表\n序号|类型|学校名称|规模(班)|用地面积(公顷)|所在地块编号|备注\n"
            "1|' '|' '|' '|0.75|'A-01'|' '\n2|' '|\"O'Neil\"|' '|1.25|'B-01'|' '\n"
            "None|None|'总计'|None|2|None|None\n");
}

TEST_F(FacilityTables, FailuresEndSilentlyOrSaySo) {
  const CString park = addBlock({{L"地块编码", L"A-01"}, {L"用地性质", L"S31"}});
  {
    // Cancelled, or no parcel of the table's codes: nothing written and nothing said.
    CapturedOutput out;
    ScriptedAnswers cancelled{file(L"x.xlsx").str(), L"*cancel*"};
    runCommand(L"Excelparkout");
    ScriptedAnswers noSchool{file(L"x.docx").str(), park.str(), L""};
    runCommand(L"wordschlout");
    EXPECT_EQ(outcomes(out.text()), L"");
    EXPECT_FALSE(fileExists(file(L"x.xlsx")));
    EXPECT_FALSE(fileExists(file(L"x.docx")));
  }
  for (const wchar_t* command : {L"wordparkout", L"Excelparkout"}) {
    // A file that cannot be written says so.
    CapturedOutput out;
    ScriptedAnswers answers{file(L"no folder/x").str(), park.str(), L""};
    runCommand(command);
    EXPECT_EQ(outcomes(out.text()), L"\n输出失败!") << wideToUtf8(command);
  }
  {
    // The Excel table needs no template, yet a missing one stops it.
    CapturedOutput out;
    const CString templatePath = joinPath(dist_.path(), L"data/Code2011/停车场.dot");
    ASSERT_EQ(std::remove(nativePath(templatePath).c_str()), 0);
    ScriptedAnswers answers{file(L"x.xlsx").str(), park.str(), L""};
    runCommand(L"Excelparkout");
    EXPECT_EQ(out.text(), CString(L"没有找到\"") + templatePath + L"\"文件!");
    EXPECT_FALSE(fileExists(file(L"x.xlsx")));
  }
}

}  // namespace
