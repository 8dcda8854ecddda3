// -PROPERTIES and PROPERTIES without a window: the selection's rows listed, then properties set
// one at a time by name or category/name, each change one undo step, until Enter.
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

#include "host/base/codepage.h"
#include "host/db/undo_history.h"
#include "host/ed/cmdline.h"
#include "host/ed/pickfirst.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/undo.h"
#include "host/win/tests/fake_property_set.h"

namespace {

// Indices into kFakeDescriptions, so the two must keep the same order and length.
enum Fake { kNumber, kCodeOfUse, kCodeOfPlan, kSwitch, kTotal, kColour, kShare };

// Two properties share one name in different categories, which forces the category/name form. The
// flag after the kind marks a property read-only, the list holds the choices of an enumerated one,
// and the pair is the allowed range; an upper end of HUGE_VAL leaves it open.
const std::vector<FakeDescription> kFakeDescriptions = {
    {L"基本", L"容 积 率", VT_R8, FakeKind::plain, false, {}, std::pair{0.0, HUGE_VAL}},
    {L"基本", L"用地代码", VT_BSTR, FakeKind::enumerated, false, {L"", L"R1", L"R2"}},
    {L"规划", L"用地代码", VT_BSTR, FakeKind::enumerated, false, {L"A", L"B"}},
    {L"显示", L"显示编号", VT_BOOL},
    {L"统计", L"总面积", VT_R8, FakeKind::plain, true},
    {L"显示", L"填充颜色", VT_BSTR, FakeKind::dialog},
    {L"基本", L"绿 地 率", VT_R8, FakeKind::plain, false, {}, std::pair{0.0, 100.0}},
};

// Counted over the whole process and not set back by the fixture, so the check for exactly 1 holds
// as long as a single test opens the dialog.
int gDialogRuns = 0;
BOOL countedDialog() {
  ++gDialogRuns;
  return FALSE;
}

class DashProperties : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    fakes = std::make_unique<FakePropertySet>(kFakeDescriptions, TestSegment::desc());
    a = addSegment(0, 0, 10, 0);
    b = addSegment(0, 5, 10, 5, L"道路");
    (*fakes)[kColour].dialogProcedure = &countedDialog;
    (*fakes)[kTotal].hold(a, 0);
    (*fakes)[kTotal].hold(b, 0);
    // The pick is global state, and the tests that give a window answer need the command to ask
    // for objects.
    pxaSetPickfirst({});
  }
  void TearDown() override {
    // Dropped before the base fixture is torn down, so that no ids of this test's entities stay
    // picked.
    pxaSetPickfirst({});
    SelectionDrawing::TearDown();
  }
  std::unique_ptr<FakePropertySet> fakes;  // made once the segments' class is registered
  AcDbObjectId a, b;
};

TEST_F(DashProperties, ListsTheRowsThenSetsEachKindUntilEnter) {
  (*fakes)[kCodeOfUse].hold(a, 1);
  (*fakes)[kCodeOfUse].hold(b, 1);
  // The window takes both segments. Property names and values alternate, except that the dialog
  // property takes no typed value: the Enter after it already ends the command. #2 picks a choice
  // by its index, counted from 0, which is R2.
  const std::wstring out = runWithAnswers(
      L"-PROPERTIES", {L"w -1,-1 11,6", L"", L"容 积 率", L"1.5", L"基本/用地代码", L"#2",
                       L"规划 / 用地代码", L"B", L"显示编号", L"Y", L"填充颜色", L""});
  // The segments are on different layers, so the row shows the mark for several values. The code
  // of use is R1 on both and shows as one value.
  EXPECT_SAYS(out, L"\n常规 / 图层 = *多种*");
  EXPECT_SAYS(out, L"\n基本 / 用地代码 = R1 [\"\"/R1/R2]");
  EXPECT_SAYS(out, L"\n统计 / 总面积 = 0 (read-only)");
  EXPECT_SAYS(out, L"\n显示 / 填充颜色 =  (dialog)");
  EXPECT_SAYS(out, L"\n容 积 率 = 1.5000");
  EXPECT_SAYS(out, L"\n用地代码 = R2");
  EXPECT_SAYS(out, L"\n用地代码 = B");
  EXPECT_SAYS(out, L"\n显示编号 = 是");
  // Each change reaches both entities. An enumerated value is kept as the index of its choice: 2
  // for R2 and 1 for B.
  for (AcDbObjectId id : {a, b}) {
    EXPECT_EQ((*fakes)[kNumber].values[id].dblVal, 1.5);
    EXPECT_EQ((*fakes)[kCodeOfUse].values[id].lVal, 2);
    EXPECT_EQ((*fakes)[kCodeOfPlan].values[id].lVal, 1);
    EXPECT_EQ((*fakes)[kSwitch].values[id].boolVal, VARIANT_TRUE);
  }
  EXPECT_EQ(gDialogRuns, 1);
  EXPECT_EQ(pxaPickfirstIds(), (std::vector<AcDbObjectId>{a, b}));  // made the pickfirst
}

TEST_F(DashProperties, RefusalsAreToldAndTheQuestionAskedAgain) {
  // An ambiguous, read-only or unknown name is refused at once and uses up one answer. A bad value
  // is refused after its name and uses up two. The list of choices has only #0 and #1, so #5 is
  // refused.
  const std::wstring out =
      runWithAnswers(L"-PROPERTIES", {L"w -1,-1 11,1", L"", L"用地代码", L"总面积", L"容 积 率",
                                      L"abc", L"规划/用地代码", L"#5", L"无此项", L""});
  EXPECT_SAYS(out, L"用地代码 stands in several categories: enter category/name.");
  EXPECT_SAYS(out, L"总面积 is read-only.");
  EXPECT_SAYS(out, L"\"abc\" is not a number.");
  EXPECT_SAYS(out, L"用地代码 has no choice #5.");
  EXPECT_SAYS(out, L"No property 无此项.");
  // A refused value never reaches the property, not even as a write of the old value.
  EXPECT_TRUE((*fakes)[kNumber].written.empty());
  EXPECT_TRUE((*fakes)[kCodeOfPlan].written.empty());
}

// A number outside what the property takes is refused with the range, and nothing is written; a
// name is found with or without the blanks that pad its caption.
TEST_F(DashProperties, NumbersOutsideTheRangeAreRefusedWithIt) {
  struct Case {
    const wchar_t* name;
    const wchar_t* typed;
    Fake property;
    const wchar_t* told;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"容积率", L"-3", kNumber, L"容 积 率 takes a number of at least 0."},
           {L"绿地率", L"150", kShare, L"绿 地 率 takes a number from 0 to 100."},
           {L"基本/绿地率", L"-0.5", kShare, L"绿 地 率 takes a number from 0 to 100."},
           {L"容积率", L"abc", kNumber, L"\"abc\" is not a number."},
       }) {
    SCOPED_TRACE(wideToUtf8(c.typed));
    // The previous run left its selection picked. Without this the command would take that
    // selection unasked and read the window answer as a property name.
    pxaSetPickfirst({});
    const std::wstring out =
        runWithAnswers(L"-PROPERTIES", {L"w -1,-1 11,1", L"", c.name, c.typed, L""});
    EXPECT_SAYS(out, c.told);
    EXPECT_TRUE((*fakes)[c.property].written.empty());
  }
  pxaSetPickfirst({});
  // Both ends of a range belong to it: 0 and 100 are accepted.
  const std::wstring out = runWithAnswers(
      L"-PROPERTIES", {L"w -1,-1 11,1", L"", L"容积率", L"0", L"绿 地 率", L"100", L""});
  EXPECT_SAYS(out, L"\n容 积 率 = 0.0000");
  EXPECT_SAYS(out, L"\n绿 地 率 = 100.0000");
}

// Escape at the command prompt lets go of the entities -PROPERTIES left picked; Enter does not.
TEST_F(DashProperties, EscapeAtTheCommandPromptClearsThePick) {
  runWithAnswers(L"-PROPERTIES", {L"w -1,-1 11,1", L"", L""});
  EXPECT_EQ(pxaPickfirstIds(), (std::vector<AcDbObjectId>{a}));
  // An empty line is Enter at the prompt and the escape character is Escape; only the latter
  // empties the pick.
  EXPECT_TRUE(pxaRunCommandLine(L""));
  EXPECT_EQ(pxaPickfirstIds(), (std::vector<AcDbObjectId>{a}));
  EXPECT_TRUE(pxaRunCommandLine(L"\x1b"));
  EXPECT_TRUE(pxaPickfirstIds().empty());
}

TEST_F(DashProperties, ThePickfirstSelectionIsTakenWithoutAsking) {
  pxaSetPickfirst({b});
  // With a pick in place the answers begin with the property name. The row shows the layer as it
  // was before the change.
  const std::wstring out = runWithAnswers(L"PROPERTIES", {L"图层", L"0", L""});
  EXPECT_EQ(out.find(L"Select objects"), std::wstring::npos);
  EXPECT_SAYS(out, L"\n常规 / 图层 = 道路");
  Opened<AcDbEntity> changed(b, AcDb::kForRead);
  EXPECT_EQ(changed->layerName(), L"0");
}

TEST_F(DashProperties, EachChangeIsOneUndoStep) {
  const std::size_t steps = pxaUndoHistory()->size();
  runWithAnswers(L"-PROPERTIES", {L"w -1,-1 11,1", L"", L"图层", L"道路", L"颜色", L"红", L""});
  // Two changes give two steps; choosing the objects and listing the rows add none.
  EXPECT_EQ(pxaUndoHistory()->size(), steps + 2);
  // One U takes back the colour alone: it is 256, by layer, again, while the layer set before it
  // stays.
  runWithAnswers(L"U", {});
  Opened<AcDbEntity> entity(a, AcDb::kForRead);
  EXPECT_EQ(entity->layerName(), L"道路");
  EXPECT_EQ(entity->colorIndex(), 256);
}

}  // namespace
