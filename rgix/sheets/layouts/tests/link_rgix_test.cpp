// LinkRgix: a sheet index block bound to the parcel chosen in its dialog.
#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/dialogs/link_rgix_dlg.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/layouts_memory.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"

namespace {

using plantest::attributeText;

class LinkRgix : public RunnerTest {
 protected:
  LinkRgix() { rgix::resetModuleState(); }

  // Runs LinkRgix on the template's first index block (key 3) with the dialog actions.
  void link(std::initializer_list<const wchar_t*> dialog) {
    play(dialog);
    ScriptedAnswers pick({L"1300,1100"});
    rgix::LinkRgix();
  }
  CString shownNumber() { return attributeText(plan.indexBlocks[0], L"地块编号"); }

  TestDrawing drawing;
  plantest::Plan plan = plantest::makePlan();
};

TEST_F(LinkRgix, TheChosenParcelFillsTheBlockAndIsOfferedNextTime) {
  link({L"choose 367 #1", L"click ok"});  // rows by number, B-01
  EXPECT_TRUE(shown(L"open 159 \"指标关联\"")) << transcript();
  EXPECT_EQ(shownNumber(), L"A-02");
  EXPECT_EQ(attributeText(plan.indexBlocks[0], L"用地代码"), L"G1");
  EXPECT_EQ(attributeText(plan.indexBlocks[0], L"容积率"), L"0.125");
  EXPECT_EQ(rgix::layoutsMemory().linkedLandNumber, L"A-02");

  // The next time the same parcel stands chosen: OK alone binds it again.
  link({L"click ok"});
  EXPECT_EQ(shownNumber(), L"A-02");
  // Cancel changes nothing.
  link({L"choose 367 #3", L"click cancel"});
  EXPECT_EQ(shownNumber(), L"A-02");
}

TEST_F(LinkRgix, OkWithoutAChoiceFillsTheBlockAsForAMissingParcel) {
  link({L"click ok"});
  EXPECT_EQ(shownNumber(), L"-");
  EXPECT_EQ(attributeText(plan.indexBlocks[0], L"用地代码"), L"");
}

TEST(LinkRgixWithoutParcels, EndsAfterThePickWithoutADialog) {
  TestDrawing drawing;
  const AcDbObjectId block = plantest::defineBlock(L"图则指标", {L"地块编号"}, 50, 10);
  const AcDbObjectId reference = plantest::insertBlock(block, 0, 0, {{L"地块编号", L"X"}});
  ScriptedAnswers pick({L"0,0"});
  rgix::LinkRgix();  // a dialog would find no runner action and fail the test
  EXPECT_EQ(pick.remaining(), 0u);
  EXPECT_EQ(attributeText(reference, L"地块编号"), L"X");
}

}  // namespace
