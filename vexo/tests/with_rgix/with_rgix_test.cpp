// What the regulatory module reads of this module's drawings: the earthwork totals of tftj as
// the defaults of its earthwork table, and the frame border of tukuan (not its inner line) as a
// frame its batch plotting finds.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/commands.h"
#include "vexo/common/module_resources.h"
#include "vexo/module_state.h"

// The two entries of the regulatory module this test calls, linked from its objects: no module
// includes another's headers.
namespace rgix {
bool M_SelectPlotFrames(AcDbObjectIdArray& ids);
void FillTfBiao();
}  // namespace rgix

namespace {

class WithRgix : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", (CString(PXA_SOURCE_DIR) + L"/dist/").GetString());
    pxaResetSysVars();
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
  }
  void TearDown() override { pxaRemoveCommandGroup(vexo::kCommandGroup); }
  void run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    ASSERT_TRUE(pxaRunCommandLine(command));
    EXPECT_EQ(scripted.remaining(), 0u);
  }
};

TEST_F(WithRgix, TheEarthworkTotalsAreTheDefaultsOfTheEarthworkTable) {
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 30, 0), 10, 3, 3), 1);
  vexo::TfLoadLayers();
  const CString& volumes = vexo::TfLayer(vexo::EarthworkLayer::kVolume);
  vexo::TfMakeText(volumes, vexo::kStandardStyle, L"+12.25", L"20.000", 15, 15, 1, 1);
  vexo::TfMakeText(volumes, vexo::kStandardStyle, L"-5.5", L"-10.000", 15, 15, 1, 1);
  run(L"tftj", {L"0"});
  ScriptedAnswers answers{L"", L"", L"", L"*cancel*"};
  rgix::FillTfBiao();
  EXPECT_NE(out.text().find(L"\n输入填方总量<12.25>:"), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"\n输入挖方总量<5.50>:"), std::wstring::npos);
}

TEST_F(WithRgix, BatchPlottingFindsTheFrameBorderAndNotItsInnerLine) {
  play({L"click ok"});
  run(L"tukuan", {L"0,0"});
  AcDbObjectIdArray found;
  {
    ScriptedAnswers all{L""};
    ASSERT_TRUE(rgix::M_SelectPlotFrames(found));
  }
  ASSERT_EQ(found.length(), 1);
  Opened<AcDbPolyline> border(found[0], AcDb::kForRead);
  double width = -1;
  border->getConstantWidth(width);
  EXPECT_EQ(width, 0);  // the inner line is one paper millimetre wide
  AcGePoint2d corner;
  border->getPointAt(0, corner);
  EXPECT_EQ(corner, AcGePoint2d(-594.5, -420.5));
}

}  // namespace
