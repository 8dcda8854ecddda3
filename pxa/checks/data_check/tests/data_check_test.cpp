// The data check: the report and its numbering, the layer checks, the categories, the command's
// prompt and remembered category.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pxa/checks/data_check/data_check_commands.h"
#include "pxa/checks/data_check/tests/data_check_fixture.h"

namespace {

// Pins the exact wording, order and numbering of the report. This constant holds the eleven lines
// that a drawing without content gets from the common checks; the lines of a category continue
// from 12 because one counter runs through all checks. The layer tests vary names and colours
// against the standard table, also with that table out of reach. The command tests run AllDataChk
// with scripted answers and look for fragments in the captured output.
constexpr const wchar_t* kCommonMissing =
    L"\n1、没有找到符合标准的道路中线。"
    L"\n2、没有找到符合标准的道路红线、侧石线、立交桥等。"
    L"\n3、没有找到符合标准的公共服务设施符号。"
    L"\n4、没有找到符合标准的图例。"
    L"\n5、没有找到符合标准的地块线。"
    L"\n6、没有找到符合标准的规划界线。"
    L"\n7、没有找到符合标准的风玫瑰。"
    L"\n8、没有找到符合标准的坐标网。"
    L"\n9、没有找到符合标准的道路名称。"
    L"\n10、没有找到符合标准的图框。"
    L"\n11、没有找到符合标准的地名、单位名。";

class DataCheck : public DataCheckTest {
 protected:
  // Takes the name as it stands in the drawing, not a key, and the layer must exist. A failed
  // ASSERT leaves only this helper, so the calling test would run on.
  void setColour(const CString& name, int colour) {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(table->getAt(name, id), Acad::eOk);
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
    AcCmColor colour_;
    colour_.setColorIndex(static_cast<Adesk::UInt16>(colour));
    record->setColor(colour_);
  }
  // Makes a layer under exactly this name, without going through a standard key, so that names
  // outside the table can be made too.
  void makeLayer(const wchar_t* name) { M_MakeLayer(name, 7, false); }
};

TEST_F(DataCheck, AConformingDrawingHasNoLayerLineAndItsFirstLineIsTheCentreLines) {
  layer(L"DL-ZX");
  layer(L"DL-HX");
  // Category 7 has no checks of its own. The layer "0" is exempt and the two others conform, so no
  // layer line takes number 1.
  EXPECT_EQ(report(7), std::wstring(L"\n检查结果如下：") + kCommonMissing);
}

TEST_F(DataCheck, ExemptNamesInAnyCaseAndBorderLayersAfterTheFirstCharacter) {
  const struct {
    const wchar_t* name;
    int exempt;
  } cases[] = {
      {L"DEFPOINTS", 1}, {L"defpoints", 1}, {L"0", 1},       {L"定义点", 1},
      {L"zz-用地规划", 1}, {L"ZZ-绿地系统", 1}, {L"道路-边框", 1}, {L"-边框", 0},
      {L"边框", 0},      {L"ZZ-其它", 0},    {L"00", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pxa::isExemptLayer(c.name), c.exempt) << wideToUtf8(c.name);
}

TEST_F(DataCheck, TheNameLineCountsTheDrawingsLayersAndNamesTheNonConformingOnes) {
  makeLayer(L"DEFPOINTS");
  makeLayer(L"zz-用地规划");
  makeLayer(L"道路-边框");
  for (const wchar_t* key : {L"DL-ZX", L"DL-HX", L"DL-BX", L"DL-FZX", L"TX-TUK", L"TX-TUL"})
    layer(key);
  makeLayer(L"A");
  makeLayer(L"-边框");
  // The total includes exempt and conforming layers, while the second number counts only the names
  // that fail both tests.
  const std::wstring names = lines(&pxa::CAllDataChk::checkLayerNames);
  // "0" and the eleven made above.
  EXPECT_EQ(names, L"\n1、总计12个图层，图层名称不符合要求的有2个，分别为：\"A\"和\"-边框\"。");
}

TEST_F(DataCheck, NamesAreQuotedAndJoinedByCommaAndAnd) {
  const struct {
    std::initializer_list<const wchar_t*> names;
    const wchar_t* list;
  } cases[] = {
      {{}, L""},
      {{L"A"}, L"\"A\""},
      {{L"A", L"B"}, L"\"A\"和\"B\""},
      {{L"A", L"B", L"C"}, L"\"A\"、\"B\"和\"C\""},
      {{L"A", L"B", L"C", L"D"}, L"\"A\"、\"B\"、\"C\"和\"D\""},
  };
  for (const auto& c : cases) {
    CStringArray names;
    for (const wchar_t* name : c.names) names.Add(name);
    EXPECT_EQ(std::wstring(pxa::quotedNameList(names).GetString()), c.list);
  }
}

TEST_F(DataCheck, ColourLinesNameTheLayersWhoseColourDiffersFromTheTable) {
  for (const wchar_t* key : {L"DL-ZX", L"DL-HX", L"DL-BX", L"DL-FZX"}) layer(key);
  makeLayer(L"A");  // not in the table: the name check's
  // layer() gave the four layers the table's colours, and "A" has no row to be compared with, so
  // nothing is reported.
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerColours), L"");
  setColour(layer(L"DL-HX"), 200);
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerColours),
            L"\n1、图层颜色不符合要求的有1个，分别为：\"DL-HX\"。");
  setColour(layer(L"DL-ZX"), 200);
  setColour(layer(L"DL-FZX"), 200);
  // The names follow the layer table's order, not the order in which the colours were changed.
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerColours),
            L"\n1、图层颜色不符合要求的有3个，分别为：\"DL-ZX\"、\"DL-HX\"和\"DL-FZX\"。");
}

// A land-use layer without a row of its own stands on the row of the nearest code above it: YD-R2
// on YD-R, YD-E12 on YD-E1 (not YD-E), and takes its colour; a code of no class is listed.
TEST_F(DataCheck, LandUseLayersStandOnTheRowOfTheirClass) {
  for (const auto& [name, colour] : std::initializer_list<std::pair<const wchar_t*, int>>{
           {L"YD-R2", 2}, {L"YD-B1", 1}, {L"YD-E12", 82}, {L"YD-X9", 7}}) {
    makeLayer(name);
    setColour(name, colour);
  }
  // The total of five is "0" and the four layers made here.
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerNames),
            L"\n1、总计5个图层，图层名称不符合要求的有1个，分别为：\"YD-X9\"。");
  // "YD-E12" differs in colour from the row it stands on. "YD-X9" has no row at all, so only the
  // name check lists it.
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerColours),
            L"\n1、图层颜色不符合要求的有1个，分别为：\"YD-E12\"。");
}

// Without a readable layer table every layer that is not exempt is listed and no colour is
// compared; the keys then name layers of their own name.
TEST_F(DataCheck, AnUnreadableLayerTableListsEveryLayerAndComparesNoColour) {
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/no-installation"));
  // The constructor has already set up the table for the normal path; the reset makes the new path
  // take effect.
  plandb::resetLayerTable();
  makeLayer(L"DL-ZX");
  makeLayer(L"道路");
  setColour(L"DL-ZX", 200);
  // The third layer in the total is "0", which stays exempt because the exempt names do not come
  // from the table.
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerNames),
            L"\n1、总计3个图层，图层名称不符合要求的有2个，分别为：\"DL-ZX\"和\"道路\"。");
  EXPECT_EQ(lines(&pxa::CAllDataChk::checkLayerColours), L"");
  // With a null key and no layer set, the polyline stays on its default layer, so the centre line
  // item must not select it.
  add(polyline({{0, 0}, {10, 0}}), nullptr);
  {
    AcDbObjectIdArray ids;
    pxa::CAllDataChk checker;
    EXPECT_EQ(checker.selectItem(3, ids), 0);
  }
  // The same shape on a layer named like the key is selected, which shows that the key serves as
  // the layer name when the table gives none.
  auto* line = polyline({{0, 0}, {10, 0}});
  line->setLayer(L"DL-ZX");
  add(line, nullptr);
  AcDbObjectIdArray ids;
  pxa::CAllDataChk checker;
  EXPECT_EQ(checker.selectItem(3, ids), 1);
}

TEST_F(DataCheck, CategoriesAddTheirChecksAfterTheCommonOnes) {
  const std::wstring common = std::wstring(L"\n检查结果如下：") + kCommonMissing;
  EXPECT_EQ(report(7), common);
  // A negative category behaves like one above the range: only the common checks run.
  EXPECT_EQ(report(-1), common);
  EXPECT_EQ(report(2), common + L"\n12、没有找到符合标准的控制指标。");
  EXPECT_EQ(report(1), common + L"\n12、没有找到符合标准的地块填充。"
                                L"\n13、没有找到符合标准的用地性质代码。"
                                L"\n14、没有找到符合标准的代码圆圈。"
                                L"\n15、没有找到符合标准的单位界线或行政界线。");
  EXPECT_EQ(report(3), common + L"\n12、没有找到符合标准的给水管线。\n13、没有找到符合标准的排水管线。"
                                L"\n14、没有找到符合标准的排水渠、排水界线。"
                                L"\n15、没有找到符合标准的给排水标注。");
  // Only the first and last lines of this category's group are looked for, which fixes where the
  // group starts and ends.
  const std::wstring power = report(4);
  EXPECT_NE(power.find(L"\n12、没有找到符合标准的检查井。"), std::wstring::npos);
  EXPECT_NE(power.find(L"\n20、没有找到符合标准的热力线。"), std::wstring::npos);
  const std::wstring roads = report(0);
  EXPECT_NE(roads.find(L"\n12、没有找到符合标准的坐标标注。\n13、没有找到符合标准的道路标高。"
                       L"\n14、没有找到符合标准的道路坡度。"),
            std::wstring::npos);
  EXPECT_NE(roads.find(L"\n21、没有找到符合标准的铁路、地铁、轻轨线。"), std::wstring::npos);
  EXPECT_EQ(roads.find(L"\n22、"), std::wstring::npos);
}

class DataCheckCommand : public DataCheck {
 protected:
  // The output is captured and the answers are queued before the command starts. An answer left
  // over means that the command asked fewer questions than the test expected.
  std::wstring run(std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    pxa::AllDataChk();
    EXPECT_EQ(queue.remaining(), 0u);
    return out.text();
  }
};

TEST_F(DataCheckCommand, EnterRunsTheCategoryOfTheRunBefore) {
  // The constructor reset the module state, so the first prompt offers the initial category 0 as
  // its default.
  const std::wstring first = run({L"3"});
  EXPECT_EQ(first.find(L"\n检查[道路交通(0)/用地规划(1)/控制指标(2)/给水排水(3)/电力电讯(4)]<0>:"), 0u)
      << wideToUtf8(first);
  // An empty answer takes the category remembered from the run before, which the prompt now offers
  // as <3>.
  const std::wstring again = run({L""});
  EXPECT_NE(again.find(L"<3>:"), std::wstring::npos) << wideToUtf8(again);
  EXPECT_NE(again.find(L"\n15、没有找到符合标准的给排水标注。"), std::wstring::npos);
  // Cancelling ends the command without a report.
  EXPECT_EQ(run({L"*cancel*"}).find(L"检查结果如下"), std::wstring::npos);
}

TEST_F(DataCheckCommand, PercentSignsOfSlopesArePrintedAsTheyStand) {
  addText(L"DM-POD", L"i=12%");
  // Starts with a percent sign, so slopeValue returns nothing for it and the count of steep slopes
  // stays at 1.
  addText(L"DM-POD", L"%d%s");
  const std::wstring out = run({L"0"});
  EXPECT_NE(out.find(L"最大坡度为12%，共有1个坡度不符合要求，分别为：\"12%\"。"), std::wstring::npos)
      << wideToUtf8(out);
}

}  // namespace
