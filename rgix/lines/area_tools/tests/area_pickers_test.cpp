// The area pickers: labels in their units, sums of numbers and areas, traced outlines with undo,
// boundaries around a point, and the calarea and mycalc commands.
#include "rgix/lines/area_tools/area_pickers.h"

#include <fstream>

#include <sys/stat.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_registry.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"
#include "rgix/lines/area_tools/calculator.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"

namespace {

using areastest::AreasTest;

// Runs the area pickers and the commands built on them against a test drawing, with scripted
// answers in place of the user and the printed text captured. Each test checks three things where
// they apply: the returned result and area, the entities left in the drawing, and the messages.
// The order of the scripted answers is the order of the prompts, so a changed prompt sequence
// breaks these tests. The calculator tests at the end use a temporary folder and a test registry
// instead of a drawing's contents.
class AreaPickers : public AreasTest {
 protected:
  // The labels on the area-label layer, as their texts.
  std::vector<CString> labels() {
    std::vector<CString> texts;
    for (AcDbObjectId id : live(L"AcDbText")) {
      Opened<AcDbText> t(id, AcDb::kForRead);
      // Keeps out the text entities that a test placed as input, which are not on the label layer.
      if (M_GetEntLayer(t.get()) == M_GetLayerText(L"TX-SHO", 0))
        texts.push_back(t->textStringCopy());
    }
    return texts;
  }
};

// 20000 square metres are 2.00 hectares (divided by 10000) or 30.00 mu (times 0.0015). Unit 5 is
// no known unit and falls back to square metres. A cancelled drag must neither leave a text nor
// print an area.
TEST_F(AreaPickers, LabelsConvertByUnitAndADroppedDragLeavesNothing) {
  struct Case {
    int unit;
    const wchar_t* drop;
    std::vector<CString> labels;
    std::wstring printed;
  } cases[] = {
      {1, L"10,10", {L"2.00"}, L"\n面积为:2.00(公顷)"},
      {2, L"10,10", {L"30.00"}, L"\n面积为:30.00(亩)"},
      {0, L"10,10", {L"20000.00"}, L"\n面积为:20000.00(平米)"},
      {5, L"10,10", {L"20000.00"}, L"\n面积为:20000.00(平米)"},
      {1, L"*cancel*", {}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // A new drawing for each case, so that labels() finds no label of the case before.
    TestDrawing fresh;
    CapturedOutput out;
    {
      ScriptedAnswers answers{c.drop};
      rgix::M_DragAreaLabel(20000, c.unit, 2.5);
    }
    EXPECT_EQ(labels(), c.labels);
    // The first area message has to be the expected one, or there must be none at all; the check
    // below also requires it to be the last thing printed.
    EXPECT_EQ(out.text().find(L"\n面积为"),
              c.printed.empty() ? std::wstring::npos : out.text().find(c.printed));
    if (!c.printed.empty()) {
      EXPECT_EQ(out.text().substr(out.text().size() - c.printed.size()), c.printed);
    }
  }
}

// 12.5 and 3 give 15.5, and "abc" adds nothing. The box of 100 by 50 brings the sum to 5015.5,
// which is 0.50 hectares on the label, while the returned area stays in square metres.
TEST_F(AreaPickers, SumsNumbersAndAreasOfASelection) {
  text(L"12.5", 0, 0);
  text(L"abc", 0, 10);
  text(L"3", 0, 20);
  double area = -1;
  {
    ScriptedAnswers answers{L"all", L""};
    EXPECT_EQ(rgix::M_SumPickedAreas(&area, rgix::kAreaOnly, 0, 2.5), 1);
  }
  EXPECT_DOUBLE_EQ(area, 15.5);
  box(100, 100, 200, 150);  // 5000 more
  {
    // The third answer places the label; the first call needs none because it only measures.
    ScriptedAnswers answers{L"all", L"", L"50,50"};
    CapturedOutput out;
    EXPECT_EQ(rgix::M_SumPickedAreas(&area, rgix::kAreaLabel, 1, 2.5), 1);
    EXPECT_NE(out.text().find(L"\n选择数字、闭合曲线或填充图案:"), std::wstring::npos);
    EXPECT_NE(out.text().find(L"\n面积为:0.50(公顷)"), std::wstring::npos) << out.text();
  }
  EXPECT_DOUBLE_EQ(area, 5015.5);
}

// The area keeps its -1, since nothing may be written on Escape. The last answer would place a
// label if the picker wrongly went on.
TEST_F(AreaPickers, EscapeWhileSummingGivesNothingAndNoLabel) {
  text(L"12.5", 0, 0);
  text(L"3", 0, 20);
  double area = -1;
  ScriptedAnswers answers{L"all", L"", L"*cancel*", L"50,50"};
  EXPECT_EQ(rgix::M_SumPickedAreas(&area, rgix::kAreaLabel, 0, 2.5), 0);
  EXPECT_EQ(area, -1);
  EXPECT_TRUE(labels().empty());
}

// An area of -1 in a case means the variable must stay untouched. In the case with the early undo
// the first point survives, and the triangle 0,0 10,0 10,10 gives 50.
TEST_F(AreaPickers, TracedOutlinesMeasureAndLeaveNothingBehind) {
  struct Case {
    const char* what;
    std::initializer_list<std::wstring> answers;
    int result;
    double area;
  } cases[] = {
      {"closed by C", {L"0,0", L"10,0", L"10,10", L"0,10", L"C"}, 1, 100},
      {"closed by Enter", {L"0,0", L"10,0", L"10,10", L"0,10", L""}, 1, 100},
      {"a stray point undone", {L"0,0", L"10,0", L"99,99", L"U", L"10,10", L"0,10", L""}, 1, 100},
      {"Enter after one point", {L"0,0", L""}, 0, -1},
      {"undo back to the first point, then Enter", {L"0,0", L"10,0", L"U", L""}, 0, -1},
      {"undo before the second point does nothing", {L"0,0", L"U", L"10,0", L"10,10", L""}, 1, 50},
      {"Escape", {L"0,0", L"10,0", L"10,10", L"*cancel*"}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawingmodes::set();
    double area = -1;
    rgix::AreaPickParams params;
    params.area = &area;
    ScriptedAnswers answers{c.answers};
    CapturedOutput out;
    EXPECT_EQ(rgix::M_AreaByPickedPoints(params), c.result) << out.text();
    EXPECT_DOUBLE_EQ(area, c.area);
    // The lines drawn while tracing are temporary and must be gone on each way out, Escape
    // included.
    EXPECT_TRUE(live().empty());
    // The drawing modes set before the trace must be back after it.
    EXPECT_EQ(drawingmodes::now(), drawingmodes::kSet);
    EXPECT_EQ(answers.remaining(), 0u);
  }
}

// The four lines enclose 20 by 10, so 200. When only measuring, the picker waits for Enter, the
// empty answer, before it erases the boundary it made, and the four lines remain. A solid fill
// takes no such wait and leaves just the hatch. A point outside any boundary gives 0.
TEST_F(AreaPickers, InnerPointMeasuresWaitsAndErasesItsBoundary) {
  lineBox(0, 0, 20, 10);
  double area = 0;
  rgix::AreaPickParams params;
  params.area = &area;
  {
    ScriptedAnswers answers{L"5,5", L""};
    CapturedOutput out;
    EXPECT_EQ(rgix::M_AreaByInnerPoint(params), 1);
    EXPECT_NE(out.text().find(L"\n按回车键退出"), std::wstring::npos);
    EXPECT_EQ(answers.remaining(), 0u);
  }
  EXPECT_DOUBLE_EQ(area, 200);
  EXPECT_EQ(live().size(), 4u);
  params.mode = rgix::kSolidFill;
  {
    ScriptedAnswers answers{L"5,5"};
    EXPECT_EQ(rgix::M_AreaByInnerPoint(params), 1);
  }
  EXPECT_EQ(live(L"AcDbHatch").size(), 1u);
  EXPECT_EQ(live(L"AcDbPolyline").size(), 0u);
  ScriptedAnswers outside{L"50,50"};
  EXPECT_EQ(rgix::M_AreaByInnerPoint(params), 0);
}

TEST_F(AreaPickers, CalareaLabelsUntilAMeasurementGivesNothing) {
  box(0, 0, 200, 100);
  box(0, 200, 100, 300);
  CapturedOutput out;
  // P and 1 choose hectares, 0 the default height, the next 1 selecting entities. Each measurement
  // then takes a selection, Enter and a label point: 20000 gives 2.00 and 10000 gives 1.00. The
  // cancelled third selection ends the command.
  ScriptedAnswers answers{
      L"P", L"1",     L"0",       L"1", L"w -1,-1 201,101", L"", L"50,50", L"c -1,199 101,301",
      L"",  L"60,60", L"*cancel*"};
  rgix::calarea();
  EXPECT_EQ(labels(), (std::vector<CString>{L"2.00", L"1.00"}));
  EXPECT_EQ(rgix::areaToolsMemory().areaUnit, 1);
  EXPECT_EQ(rgix::areaToolsMemory().areaMethod, 1);
  EXPECT_DOUBLE_EQ(rgix::areaToolsMemory().areaTextHeight, 3.5);
  EXPECT_NE(out.text().find(L"\n输入字体高度或[单位(P)]<3.50>"), std::wstring::npos);
  Opened<AcDbText> label(live(L"AcDbText")[0], AcDb::kForRead);
  EXPECT_DOUBLE_EQ(label->height(), 3.5);
}

TEST_F(AreaPickers, CalareaHeightsAreMadePositiveAndZeroIsDefault) {
  for (auto [typed, kept] : {std::pair{L"-2.5", 2.5}, std::pair{L"0", 3.5}, std::pair{L"7", 7.0}}) {
    // 9 matches no method in measureOnce, which gives 0 for it, so no selection is needed after
    // the height.
    ScriptedAnswers answers{typed, L"9"};
    rgix::calarea();
    EXPECT_DOUBLE_EQ(rgix::areaToolsMemory().areaTextHeight, kept) << typed;
  }
  ScriptedAnswers answers{L"P", L""};
  rgix::calarea();
  EXPECT_EQ(answers.remaining(), 0u);
}

class Calculator : public AreasTest {
 protected:
  Calculator() : folder(nativePath(temporary.path())) {}
  // The starter outlives the test, and the one set in a test refers to that test's local
  // variables.
  ~Calculator() override { rgix::setProgramStarter(nullptr); }
  std::string program(const char* name, bool executable = true) {
    const std::string file = folder + "/" + name;
    std::ofstream(file) << "#!/bin/sh\n";
    chmod(file.c_str(), executable ? 0755 : 0644);
    return file;
  }
  TestRegistry registry;
  // Must stay declared before folder, whose initialiser reads its path.
  TemporaryFolder temporary;
  std::string folder;
};

// Without any program the result is "". kcalc comes before xcalc in the list but is not
// executable, so xcalc is found; galculator then wins by its earlier place. The setting goes
// before them all, and its space is part of one file name.
TEST_F(Calculator, TheSettingElseTheFirstKnownCalculatorOnThePath) {
  EXPECT_EQ(rgix::M_FindCalculator(folder), CString(L""));
  program("xcalc");
  program("kcalc", false);
  EXPECT_EQ(rgix::M_FindCalculator("/nonexistent:" + folder), CString((folder + "/xcalc").c_str()));
  program("galculator");
  EXPECT_EQ(rgix::M_FindCalculator(folder), CString((folder + "/galculator").c_str()));
  registry.set(L"Calculator", L"my calc");
  program("my calc");
  EXPECT_EQ(rgix::M_FindCalculator(folder), CString((folder + "/my calc").c_str()));
}

TEST_F(Calculator, MycalcStartsTheProgramWithoutAShell) {
  // The semicolon would split the name in a shell; here it must arrive whole. The path has
  // slashes, so it is taken as given and not searched for.
  const std::string calc = program("my;calc");
  registry.set(L"Calculator", CString(calc.c_str()));
  std::vector<CString> started;
  rgix::setProgramStarter([&](const CString& p) {
    started.push_back(p);
    return true;
  });
  CapturedOutput out;
  rgix::mycalc();
  EXPECT_EQ(started, std::vector<CString>{CString(calc.c_str())});
  EXPECT_EQ(out.text(), L"");
}

}  // namespace
