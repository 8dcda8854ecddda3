// Parcel numbering, index-block scaling, outline copies and the search by number.
#include "rgix/common/land_numbers.h"

#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/module_state.h"
#include "rgix/parcels/parcel_tools/numbering_commands.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace {

using parceltest::addLand;

// At most the last two characters count as digits and the rest stays as prefix. A123 splits into
// A1 and 23, and one step gives A124; A-99 plus 2 grows to A-101. Without trailing digits counting
// starts at 00, and a text shorter than two characters gives an empty result.
TEST(NextLandNo, CountsOnTheTrailingDigitsAtLeastTwoWide) {
  struct Case {
    const wchar_t* first;
    int step;
    const wchar_t* number;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"A-01", 0, L"A-01"},
           {L"A-01", 1, L"A-02"},
           {L"A-99", 2, L"A-101"},
           {L"A-9", 0, L"A-09"},
           {L"A-9", 1, L"A-10"},
           {L"12", 1, L"13"},
           {L"A123", 1, L"A124"},  // only the last two digits count
           {L"AB", 0, L"AB00"},
           {L"AB", 1, L"AB01"},
           {L"B 1", 1, L"B 02"},
           {L"A", 1, L""},
           {L"", 0, L""},
       }) {
    SCOPED_TRACE(testing::Message() << c.step);
    EXPECT_EQ(rgix::M_NextLandNo(c.first, c.step), CString(c.number));
  }
}

class LandNumbers : public RunnerTest {
 protected:
  TestDrawing drawing;
  // Declared after drawing because members are initialised in that order and addLand needs the
  // drawing. The three parcels stand 10 apart.
  AcDbObjectId lands[3] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10), addLand(40, 0, 50, 10)};

  // Clears what earlier tests left in the module memory, such as the outline choice and the
  // searched number, so the default prompts are the same in each test.
  LandNumbers() { rgix::resetModuleState(); }

  // The parcel of each id, read back.
  template <class Value>
  std::vector<Value> each(Value (*read)(const AcdbPxaLand&)) {
    // The values come in the order of lands, whatever order a test picked the parcels in. read is
    // a plain function pointer, so a lambda passed here cannot capture.
    std::vector<Value> values;
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      values.push_back(read(*land.get()));
    }
    return values;
  }
  std::vector<CString> numbers() {
    return each<CString>([](const AcdbPxaLand& l) {
      CString number;
      l.landIndex(number);
      return number;
    });
  }
  std::vector<double> scales() {
    return each<double>([](const AcdbPxaLand& l) {
      double scale = 0;
      l.blockScale(scale);
      return scale;
    });
  }
  // Gives all three parcels the same starting value, so that a parcel the command left alone can
  // be told from a changed one.
  void setEach(void (*set)(AcdbPxaLand&)) {
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
      set(*land.get());
    }
  }
  // The handle text of parcel i, as a pick answers it.
  std::wstring handle(int i) { return lands[i].handle().text(); }
};

TEST_F(LandNumbers, AutoIndexNumbersInSelectionOrderAndRefusesAShortFirstNumber) {
  struct Case {
    const char* name;
    // Answer to the prompt for the first number: empty takes the offered A-01, and *cancel* breaks
    // the prompt off.
    std::wstring first;
    std::vector<CString> numbers;
    std::wstring printed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"A-99", L"A-99", {L"A-99", L"A-100", L"A-101"}, L""},
           {"default", L"", {L"A-01", L"A-02", L"A-03"}, L""},
           {"AB", L"AB", {L"AB00", L"AB01", L"AB02"}, L""},
           {"one character", L"A", {L"X", L"X", L"X"}, L"\n第一个编码至少要有两个字符!"},
           {"cancelled", L"*cancel*", {L"X", L"X", L"X"}, L""},
       }) {
    SCOPED_TRACE(c.name);
    // X marks a parcel that was not numbered, which the refused and the cancelled case must leave
    // on all three.
    setEach([](AcdbPxaLand& l) { l.setLandIndex(CString(L"X")); });
    // Three picks, an empty answer that ends the selection, then the first number.
    ScriptedAnswers answers{handle(0), handle(1), handle(2), L"", c.first};
    CapturedOutput out;
    rgix::LandAutoIndex();
    EXPECT_EQ(numbers(), c.numbers);
    // A-01 is offered in each case, also after A-99 was entered, so the last number is not
    // remembered.
    EXPECT_NE(out.text().find(L"\n输入第一个编码<A-01>:"), std::wstring::npos);
    if (!c.printed.empty()) {
      EXPECT_NE(out.text().find(c.printed), std::wstring::npos);
    }
  }
}

TEST_F(LandNumbers, AutoIndexFollowsTheOrderOfPicking) {
  ScriptedAnswers answers{handle(2), handle(0), handle(1), L"", L"12"};
  rgix::LandAutoIndex();
  // Picked as 2, 0, 1 from 12 onwards: parcel 2 gets 12, parcel 0 gets 13 and parcel 1 gets 14,
  // listed here by parcel.
  EXPECT_EQ(numbers(), (std::vector<CString>{L"13", L"14", L"12"}));
}

// From 1.5, the factor 2 gives 3.0 and an empty answer takes the offered 1.00. Zero, a negative
// factor and a cancelled prompt leave the scale as it was.
TEST_F(LandNumbers, RgixScaleMultipliesOnlyByAPositiveFactor) {
  struct Case {
    std::wstring factor;
    double scale;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", 1.5}, {L"2", 3.0}, {L"0", 1.5}, {L"-1", 1.5}, {L"*cancel*", 1.5}}) {
    SCOPED_TRACE(std::string(c.factor.begin(), c.factor.end()));
    setEach([](AcdbPxaLand& l) { l.setBlockScale(1.5); });
    ScriptedAnswers answers{handle(0), handle(1), handle(2), L"", c.factor};
    CapturedOutput out;
    rgix::LandRgixScale();
    EXPECT_EQ(scales(), std::vector<double>(3, c.scale));
    EXPECT_NE(out.text().find(L"\n输入缩放的比例<1.00>:"), std::wstring::npos);
  }
}

// The polylines of model space other than parcels.
std::vector<AcDbObjectId> polylines() {
  std::vector<AcDbObjectId> found;
  for (AcDbObjectId id : parceltest::blockEntities(
           acdbHostApplicationServices()->workingDatabase()->modelSpaceId())) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // The cast gives null for whatever is no AcDbPolyline, parcels included, so only the drawn
    // copies are collected.
    if (AcDbPolyline::cast(entity.get())) found.push_back(id);
  }
  return found;
}

TEST_F(LandNumbers, OutlineCopiesSkipAParcelWithoutThatOutlineAndRememberTheChoice) {
  {
    Opened<AcdbPxaLand> land(lands[1], AcDb::kForWrite);
    // Only the middle parcel gets a gross-area outline, 2 larger on each side: x 20 to 30 becomes
    // 18 to 32.
    land->setZareapts(landtest::rectangle(18, -2, 32, 12), landtest::zeros(4));
  }
  {
    // Answer 1 asks for the gross-area outline. Two parcels are picked, but only the second has
    // one, so a single polyline is expected.
    ScriptedAnswers answers{L"1", handle(0), handle(1), L""};
    CapturedOutput out;
    rgix::GetOutLine();
    EXPECT_NE(out.text().find(L"\n选择生成[地块边界线(0)/地块总面积线(1)]<0>:"),
              std::wstring::npos);
  }
  const std::vector<AcDbObjectId> drawn = polylines();
  ASSERT_EQ(drawn.size(), 1u);
  {
    Opened<AcDbPolyline> outline(drawn[0], AcDb::kForRead);
    double width = 0;
    EXPECT_EQ(outline->getConstantWidth(width), Acad::eOk);
    EXPECT_DOUBLE_EQ(width, 1.2);
    EXPECT_EQ(outline->numVerts(), 4u);
    AcGePoint2d corner;
    outline->getPointAt(0, corner);
    EXPECT_EQ(corner, AcGePoint2d(18, -2));
    EXPECT_EQ(CString(outline->layerName().c_str()), M_GetLayerText(L"HX-DKX", 0));
  }
  // The empty answer takes the remembered 1. Had the choice fallen back to 0, the first parcel's
  // boundary would be drawn and the count below would be 2.
  ScriptedAnswers answers{L"", handle(0), L""};
  CapturedOutput out;
  rgix::GetOutLine();
  EXPECT_NE(out.text().find(L"<1>:"), std::wstring::npos);
  EXPECT_EQ(polylines().size(), 1u);  // the first parcel still has no gross-area outline
}

TEST_F(LandNumbers, FindLandStaysOpenWithoutAMatchAndOffersTheNumberAgain) {
  setEach([](AcdbPxaLand& l) { l.setLandIndex(CString(L"A-01")); });
  {
    Opened<AcdbPxaLand> land(lands[2], AcDb::kForWrite);
    land->setLandIndex(CString(L"B-07"));
  }
  // No parcel has C-01, so the search ends in a message. The dialog is still there after it and
  // takes the cancel click.
  play({L"set 1172 C-01", L"click 1", L"click ok", L"click 2"});
  rgix::FindLand();
  EXPECT_NE(transcript().find(
                "message \"\" \"没有找到相匹配地块!\" ok\n> click ok\n> click 2\nclose 1175 2"),
            std::string::npos)
      << transcript();  // 取消 closed it
  // The number is remembered although nothing was found.
  EXPECT_EQ(rgix::parcelToolsMemory().searchedLandNumber, CString(L"C-01"));

  // Typed in lower case while the parcel has B-07: the search ignores case.
  play({L"set 1172 b-07", L"click 1", L"click 2"});
  rgix::FindLand();
  resbuf* first = nullptr;
  // The parcel found is handed over as the editor's current selection. The result buffer belongs
  // to the caller, which is why it is released at the end.
  ASSERT_EQ(acedSSGetFirst(nullptr, &first), RTNORM);
  ASSERT_NE(first, nullptr);
  ads_name picked;
  ads_name set = {first->resval.rlname[0], first->resval.rlname[1]};
  ASSERT_EQ(acedSSName(set, 0, picked), RTNORM);
  AcDbObjectId id;
  acdbGetObjectId(id, picked);
  EXPECT_EQ(id, lands[2]);
  acutRelRb(first);
}

TEST_F(LandNumbers, FindLandShowsTheLastSearchedNumberAndKeepsItWhenCancelled) {
  rgix::parcelToolsMemory().searchedLandNumber = L"A-05";
  // Writes the controls to the transcript before cancelling, so the number the dialog opened with
  // can be read there.
  play({L"show", L"click 2"});
  rgix::FindLand();
  EXPECT_NE(transcript().find("1172 edit \"A-05\""), std::string::npos) << transcript();
  EXPECT_EQ(rgix::parcelToolsMemory().searchedLandNumber, CString(L"A-05"));
}

TEST(FindLandEmpty, ADrawingWithoutParcelsSaysHowToMakeOne) {
  TestDrawing drawing;
  // No dialog actions are queued: without parcels the command has only this message to give.
  CapturedOutput out;
  rgix::FindLand();
  EXPECT_EQ(out.text(), L"\n图中没有地块!请先使用\"绘制地块\"命令绘制地块。");
}

}  // namespace
