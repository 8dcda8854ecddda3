// The listing rows of the gravity and supply runs, and the line printer's columns.
#include <algorithm>

#include "host/rx/print.h"
#include "plandb/entities/pipes/tests/pipe_fixture.h"
#include "plandb/helpers/filing/print_list.h"

namespace {

using namespace pipetest;
using drafting_test::expectListingEndsWith;
using PipeListing = PipeTest;

// One listing line as the printer builds it: label right-aligned in 10, the value and up to 19
// blanks while the column is under 40 characters, a blank, then the second pair.
std::wstring line(const std::wstring& label1, const std::wstring& value1,
                  const std::wstring& label2 = L"", const std::wstring& value2 = L"") {
  // A label of two characters gets 8 blanks, so its value starts after 10 + 3 = 13 characters. A
  // label over ten characters gets none and pushes the value to the right.
  std::wstring left =
      std::wstring(label1.size() < 10 ? 10 - label1.size() : 0, L' ') + label1 + L":  " + value1;
  // The size is made an int first, since 40 - 43 in an unsigned type would wrap to a huge number.
  // A value of 3 characters ends at 16 and gets 19 blanks, not 24; one of 30 ends at 43 and gets
  // none.
  left += std::wstring(std::clamp<int>(40 - static_cast<int>(left.size()), 0, 19), L' ');
  // Without a second label its value is dropped too, but the single blank after the left part
  // stays.
  std::wstring right = label2.empty()
                           ? L""
                           : std::wstring(label2.size() < 10 ? 10 - label2.size() : 0, L' ') +
                                 label2 + L":  " + value2;
  return L"\n" + left + L" " + right;
}

TEST_F(PipeListing, TheLinePrinterPadsTheLeftColumnButNeverCutsItsValue) {
  struct Case {
    const wchar_t *label1, *value1, *label2, *value2;
    std::wstring want;
  };
  const std::wstring thirty = L"123456789012345678901234567890";
  // The values sit on the limits: 27 characters reach column 40 exactly and 30 go past it, so both
  // get no filling, while 8 end at 21 and need just the full 19 blanks.
  const Case cases[] = {
      {L"备注", L"\"x\"", L"", L"ignored",
       L"\n        备注:  \"x\"" + std::wstring(19, L' ') + L" "},
      {L"名称", thirty.c_str(), L"编号", L"7",
       L"\n        名称:  " + thirty + L"         编号:  7"},
      {L"名称", L"123456789012345678901234567", L"编号", L"7",
       L"\n        名称:  123456789012345678901234567         编号:  7"},
      {L"A", L"12345678", L"B", L"2",
       L"\n         A:  12345678" + std::wstring(19 + 1 + 9, L' ') + L"B:  2"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    M_PrintList(c.label1, c.value1, c.label2, c.value2);
    EXPECT_EQ(out.text(), c.want);
  }
}

TEST_F(PipeListing, ARainRunListsItsThirteenRows) {
  auto run = std::unique_ptr<AcdbPxaxgRain>(pipe_sample::rainRun());
  // These override the sample's values to reach the named types and facilities. Left facility 6
  // and the sample's right facility 2 list the same name, so the two ends are numbered
  // differently.
  run->setType(4);
  run->setLeftblock(6);
  run->setLinkId(drawing.add(pipe_sample::drainRun()));
  run->setLinknum(3);
  run->setCost(12.5);
  const std::wstring want = line(L"雨水管名称", L"\"Y1\"", L"管线编号", L"\"YS-1\"") +
                            line(L"管线类型", L"\"方形\"", L"贴图材质", L"\"\"") +
                            line(L"管线材料", L"\"钢筋混凝土管\"", L"粗糙系数", L"0.014") +
                            line(L"检查井数量", L"3", L"管线长度", L"60.00") +
                            line(L"文字高度", L"3.50", L"标注字串", L"\"d\"") +
                            line(L"造价参数", L"12.50", L"字体样式", L"\"\"") +
                            line(L"线条宽度", L"0.80", L"线型比例", L"6.00") +
                            line(L"管线线型", L"\"\"", L"起始桩号", L"0.00") +
                            line(L"链接主管", L"是", L"链接井号", L"3") +
                            line(L"显示纵断面", L"否", L"是否为现状", L"否") +
                            line(L"显示井号", L"是", L"显示标注", L"是") +
                            line(L"显示管井", L"是", L"起点设施", L"\"水体出口\"") +
                            line(L"终点设施", L"\"水体出口\"", L"备注", L"\"样例\"") + L"\n";
  expectListingEndsWith(*run, want);
}

TEST_F(PipeListing, ASupplyRunListsItsElevenRows) {
  auto run = std::unique_ptr<AcdbPxaxgSupwt>(pipe_sample::supwtRun());
  run->setPipetype(2);
  // The supply run lists its reals with three decimals where the gravity runs use two; only the
  // length keeps two. Its pipe kinds appear as plain numbers, not as names.
  const std::wstring want =
      line(L"给水管名", L"\"J1\"", L"管线编号", L"\"JS-1\"") +
      line(L"管线材料", L"\"钢筋混凝土管\"", L"标注字串", L"\"d\"") +
      line(L"字体样式", L"\"\"", L"粗糙系数", L"130.000") +
      line(L"起始桩号", L"0.000", L"线条宽度", L"0.800") +
      line(L"线型比例", L"6.000", L"文字高度", L"3.500") +
      line(L"造价参数", L"0.000", L"管线类型", L"0") +
      line(L"是否为现状", L"否", L"显示井号", L"是") +
      line(L"显示标注", L"是", L"显示纵断面", L"否") + line(L"管型", L"2", L"贴图材质", L"\"\"") +
      line(L"线条类型", L"\"\"", L"管线长度", L"60.00") + line(L"备注", L"\"样例\"") + L"\n";
  expectListingEndsWith(*run, want);
}

TEST_F(PipeListing, TheFirstRowNamesTheKindAndAnEmptyRunCountsNothing) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    const wchar_t* label;
  };
  Case cases[] = {{std::make_unique<AcdbPxaxgDrain>(), L"雨污合流管名"},
                  {std::make_unique<AcdbPxaxgSewage>(), L"污水管名称"}};
  for (const Case& c : cases) {
    CapturedOutput out;
    c.run->list();
    const std::wstring& text = out.text();
    // Looks for single rows in the output, so the other rows of these runs are not checked here.
    EXPECT_NE(text.find(line(c.label, L"\"\"", L"管线编号", L"\"\"")), std::wstring::npos);
    // A run without wells lists an empty count and not 0, while its length still prints as 0.00.
    EXPECT_NE(text.find(line(L"检查井数量", L"", L"管线长度", L"0.00")), std::wstring::npos);
    EXPECT_NE(text.find(line(L"链接主管", L"否", L"链接井号", L"0")), std::wstring::npos);
    EXPECT_NE(text.find(line(L"线条类型", L"\"\"", L"起始桩号", L"0.00")), std::wstring::npos);
  }
}

}  // namespace
