// Parcel selections: prompts, messages, and what each takes.
#include "rgix/common/parcel_selection.h"

#include <functional>
#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "rgix/common/tests/parcels_fixture.h"

namespace {

using parceltest::addLand;
using parceltest::addLine;

// Runs the parcel selection functions without a user: scripted answers stand in for picks and
// typed keys, captured output holds what was printed, and the function fills an id array and
// returns 1 or 0. The fixture gives each test its own empty drawing, so a test adds just the
// entities it wants to be found or refused.
class ParcelSelection : public ::testing::Test {
 protected:
  TestDrawing drawing;
};

TEST_F(ParcelSelection, EachSelectionPrintsItsPromptAndItsOwnFailureMessage) {
  struct Case {
    const char* name;
    std::function<int(AcDbObjectIdArray&)> select;
    std::wstring answer;
    std::wstring printed;
  };
  const std::wstring notLand = L"\n选定的对象不是地块对象(PXA_LAND)!";
  const std::wstring cancel = L"*cancel*";
  const std::wstring echoed = L"*cancel**Cancel*";  // the answer and the host's word for it
  // The drawing is empty, so Enter for all parcels also gives 0, and without a warning. The two
  // direct calls for all parcels show no prompt, and their second argument decides whether the
  // missing parcels are reported.
  for (const Case& c : std::initializer_list<Case>{
           {"lands", rgix::M_SelectLands, cancel, L"\n选择地块对象:" + echoed},
           {"one land", rgix::M_SelectOneLand, cancel, L"\n选择地块对象:" + echoed + notLand},
           {"lands or all", rgix::M_SelectLandsOrAll, cancel,
            L"\n选择地块对象[回车全选]:" + echoed},
           {"lands or all, Enter", rgix::M_SelectLandsOrAll, L"", L"\n选择地块对象[回车全选]:"},
           {"divide curve", rgix::M_SelectDivideCurve, cancel,
            L"\n选择分割界线:" + echoed + L"\n选定的对象不是直线、圆弧、多段线等曲线!"},
           {"texts", rgix::M_SelectTexts, cancel, L"\n选择文字:" + echoed},
           {"all, warned", [](AcDbObjectIdArray& ids) { return rgix::M_SelectAllLands(ids, 1); },
            L"", L"\n图中没有地块!请先使用\"绘制地块\"命令绘制地块。"},
           {"all, quiet", [](AcDbObjectIdArray& ids) { return rgix::M_SelectAllLands(ids, 0); },
            L"", L""},
       }) {
    SCOPED_TRACE(c.name);
    ScriptedAnswers answers{c.answer};
    CapturedOutput out;
    AcDbObjectIdArray ids;
    EXPECT_EQ(c.select(ids), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(out.text(), c.printed);
  }
}

TEST_F(ParcelSelection, OneLandRefusesAPickedLineAndTakesAPickedParcel) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId land = addLand(0, 0, 10, 10);
  {
    // The scope ends this script and capture before the second selection sets up its own answer.
    ScriptedAnswers answers{line.handle().text()};
    CapturedOutput out;
    AcDbObjectIdArray ids;
    EXPECT_EQ(rgix::M_SelectOneLand(ids), 0);
    EXPECT_NE(out.text().find(L"\n选定的对象不是地块对象(PXA_LAND)!"), std::wstring::npos);
  }
  ScriptedAnswers answers{land.handle().text()};
  AcDbObjectIdArray ids;
  ASSERT_EQ(rgix::M_SelectOneLand(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], land);
}

TEST_F(ParcelSelection, LandsOrAllTakesTheSelectionOrEveryParcelAfterEnter) {
  const AcDbObjectId first = addLand(0, 0, 10, 10);
  // The line sits between the two parcels in model space, so taking everything without a class
  // check would give three ids instead of two.
  addLine();
  const AcDbObjectId second = addLand(20, 0, 30, 10);
  {
    // The handle picks one parcel and the empty answer then ends the selection. An empty answer
    // means all parcels only when nothing was picked before it.
    ScriptedAnswers answers{second.handle().text(), L""};
    AcDbObjectIdArray ids;
    ASSERT_EQ(rgix::M_SelectLandsOrAll(ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], second);
  }
  ScriptedAnswers answers{L""};
  AcDbObjectIdArray ids;
  ASSERT_EQ(rgix::M_SelectLandsOrAll(ids), 1);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
}

}  // namespace
