// Buildings placed from the dialog "绘建筑": each button's action with the dialog's values, the
// outline checks, the new building's defaults, the values taken from and given to buildings,
// the remembered values and the range checks.
#include <gtest/gtest.h>

#include "building/common/tests/buildings_fixture.h"
#include "building/placement/dialogs/add_build.h"
#include "building/placement/placement.h"
#include "building/placement/placement_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/gi/color.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace {

using namespace buildingtest;
using building::CAddBuild;

class Placement : public BuildingModuleTest {
 protected:
  ~Placement() override { building::CloseAddBuild(); }

  CAddBuild& open() {
    building::addbud();
    EXPECT_NE(building::placementDialog(), nullptr);
    return *building::placementDialog();
  }
  // Plays the dialog's actions; when the last one posted the command, runs it with the answers.
  void press(std::initializer_list<const wchar_t*> actions,
             std::initializer_list<std::wstring> answers) {
    pxaTakePostedLines();
    for (const wchar_t* action : actions)
      ASSERT_TRUE(runner.play(*building::placementDialog(), action)) << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_FALSE(posted.empty()) << transcript();
    EXPECT_EQ(posted.back(), L"\x1b\x1bM_AddBudParm");
    ScriptedAnswers script(answers);
    building::M_AddBudParm();
    EXPECT_EQ(script.remaining(), 0u);
  }
  CString shown(int id) {
    CString text;
    building::placementDialog()->GetDlgItemText(id, text);
    return text;
  }
  AcGeDoubleArray floorsOf(AcDbObjectId id) {
    AcGeDoubleArray heights;
    Opened<AcDbPxaBuild>(id, AcDb::kForRead)->floorhgts(heights);
    return heights;
  }
  CString layerOf(AcDbObjectId id) {
    return Opened<AcDbEntity>(id, AcDb::kForRead)->layerName().c_str();
  }
};

TEST_F(Placement, ATracedRectangleBecomesABuildingAndTheNextOutlineIsAskedAtOnce) {
  open();
  CapturedOutput out;
  press({L"set 1001 4", L"set 1003 3.3", L"choose 1015 学校", L"click ok"},
        {L"0,0", L"20,0", L"20,10", L"0,10", L"C", L"*cancel*"});
  ASSERT_EQ(buildings().size(), 1u);
  const AcDbObjectId b = buildings()[0];
  EXPECT_EQ(floorsOf(b).length(), 4);
  EXPECT_EQ(floorsOf(b)[3], 3.3);
  EXPECT_EQ(layerOf(b), M_GetLayerText(L"XG-BUD", 0));
  Adesk::UInt16 type = 0;
  Opened<AcDbPxaBuild>(b, AcDb::kForRead)->budtype(type);
  EXPECT_EQ(type, 6);
  // Two first-point prompts: the outline, then the next one, cancelled.
  const std::wstring text = out.text();
  EXPECT_NE(text.rfind(L"指定第一点:"), text.find(L"指定第一点:")) << wideToUtf8(text);
}

// A figure-eight and an outline of points on one line give nothing, and no message; the
// drawing's text style is DIMST all the same.
TEST_F(Placement, AnOutlineThatCrossesItselfOrHasNoAreaGivesNoBuilding) {
  open();
  CapturedOutput out;
  press({L"click ok"}, {L"0,0", L"10,10", L"10,0", L"0,10", L"C", L"0,0", L"5,0", L"10,0", L"C",
                        L"*cancel*"});
  EXPECT_TRUE(buildings().empty());
  EXPECT_EQ(out.text().find(L"失败"), std::wstring::npos);
  AcDbObjectId dimst;
  M_MakePxaStyle(0, dimst);
  EXPECT_EQ(drawing.db.textstyle(), dimst);
  EXPECT_EQ(building::OutlineSelfIntersects(rectangle(0, 0, 10, 10), zeros(5)), 0);
  AcGePoint2dArray eight = rectangle(0, 0, 10, 10);
  std::swap(eight[1], eight[2]);
  EXPECT_EQ(building::OutlineSelfIntersects(eight, zeros(5)), 1);
}

TEST_F(Placement, SelectedPolylinesOpenOrClosedBecomeBuildingsInSelectionOrder) {
  addPolyline(rectangle(0, 0, 10, 10), zeros(5), true);
  AcGePoint2dArray open3 = rectangle(20, 0, 30, 8);
  open3.removeLast();
  addPolyline(open3, zeros(4), false);  // taken as closed
  open();
  press({L"set 1001 2", L"click 3"}, {L"all", L""});
  ASSERT_EQ(buildings().size(), 2u);
  EXPECT_EQ(Opened<AcDbPxaBuild>(buildings()[1], AcDb::kForRead)->getFloorArea(), 80);
  EXPECT_EQ(floorsOf(buildings()[0]).length(), 2);
}

TEST_F(Placement, APickedPointAndCurvesInOrderGiveOneBuildingEach) {
  addPolyline(rectangle(0, 0, 10, 10), zeros(5));
  open();
  press({L"click 4"}, {L"5,5"});
  ASSERT_EQ(buildings().size(), 1u);
  EXPECT_EQ(Opened<AcDbPxaBuild>(buildings()[0], AcDb::kForRead)->getFloorArea(), 100);

  // Three lines and an arc picked in order close a figure.
  for (const auto& [a, b] : {std::pair{AcGePoint2d(20, 0), AcGePoint2d(30, 0)},
                             std::pair{AcGePoint2d(30, 0), AcGePoint2d(30, 10)},
                             std::pair{AcGePoint2d(30, 10), AcGePoint2d(20, 10)}}) {
    AcGePoint2dArray line;
    line.append(a);
    line.append(b);
    addPolyline(line, zeros(2), false);
  }
  press({L"click 164"}, {L"25,0", L"30,5", L"25,10", L""});
  ASSERT_EQ(buildings().size(), 2u);
  EXPECT_EQ(Opened<AcDbPxaBuild>(buildings()[1], AcDb::kForRead)->getFloorArea(), 100);
}

// Without "kgbuild.dat": fill, shadow and detail lines off (as the defaults dialog shows them),
// floors, balconies, pillars, window texture and frames on; type 0 without inner line, another
// type with; an existing building with line width 0; a shadow from the file turns the fill on.
TEST_F(Placement, ANewBuildingTakesTheFileDefaultsAndTheDialogsSwitches) {
  building::BuildingSettings settings;
  ASSERT_EQ(building::CreateBuilding(settings, L"XG-BUD", rectangle(0, 0, 10, 10), zeros(5)), 1);
  settings.values.budType = 2;
  settings.isExisting = 1;
  settings.defaults.showShadow = 1;
  ASSERT_EQ(building::CreateBuilding(settings, L"XG-BUD", rectangle(20, 0, 30, 10), zeros(5)), 1);
  struct Flags {
    int fill, shadow, floors, balconies, pillars, detail, texture, frames, inner, existing;
    double width, shadowAngle, shadowLength, parapet, offset, text;
  };
  auto flagsOf = [](AcDbObjectId id) {
    Opened<AcDbPxaBuild> b(id, AcDb::kForRead);
    Flags f{};
    b->showSoildFlg(f.fill);
    b->showShadowFlg(f.shadow);
    b->showFloorFlg(f.floors);
    b->showBalconyFlg(f.balconies);
    b->showPillarFlg(f.pillars);
    b->showXtlineFlg(f.detail);
    b->winTextureFlg(f.texture);
    b->winFrameFlg(f.frames);
    b->showInnerFlg(f.inner);
    b->isOldBuildFlg(f.existing);
    b->linewidth(f.width);
    b->shdwang(f.shadowAngle);
    b->shdwdist(f.shadowLength);
    b->topwallhgt(f.parapet);
    b->offdist(f.offset);
    b->txthgt(f.text);
    return f;
  };
  const Flags plain = flagsOf(buildings()[0]), existing = flagsOf(buildings()[1]);
  EXPECT_EQ(std::vector<int>({plain.fill, plain.shadow, plain.floors, plain.balconies,
                              plain.pillars, plain.detail, plain.texture, plain.frames,
                              plain.inner, plain.existing}),
            std::vector<int>({0, 0, 1, 1, 1, 0, 1, 1, 0, 0}));
  EXPECT_NEAR(plain.shadowAngle, 3 * M_PI / 4, 1e-12);
  EXPECT_EQ(std::vector<double>({plain.width, plain.shadowLength, plain.parapet, plain.offset,
                                 plain.text}),
            std::vector<double>({0.8, 0.2, 0.75, 1.6, 2.0}));
  EXPECT_EQ(existing.inner, 1);
  EXPECT_EQ(existing.existing, 1);
  EXPECT_EQ(existing.width, 0);
  EXPECT_EQ(existing.shadow, 1);
  EXPECT_EQ(existing.fill, 1);
  Opened<AcDbPxaBuild> b(buildings()[0], AcDb::kForRead);
  EXPECT_EQ(b->M_GetMatName(b->roofMatId()), L"\"平屋顶\"");
}

TEST_F(Placement, TakingValuesReadsABuildingAndGivingValuesWritesThemIntoOthers) {
  const AcDbObjectId first = addBuilding(0, 0, 10, 10, 3, 3.0);
  {
    Opened<AcDbPxaBuild> b(first, AcDb::kForWrite);
    AcGeDoubleArray heights;
    for (double h : {3.0, 4.5, 3.0}) heights.append(h);
    b->setFloorhgts(heights);
    b->setBudtype(5);
    b->setHatchColor1(building::packedRgb(10, 20, 30));
    b->setElev(12.5);
  }
  open();
  press({L"click 1020"}, {handleOf(first)});
  EXPECT_EQ(shown(CAddBuild::kFloors), L"3");
  EXPECT_EQ(shown(CAddBuild::kFloorHeight), L"4.5");
  EXPECT_EQ(shown(CAddBuild::kBudType), L"医疗");
  EXPECT_EQ(shown(CAddBuild::kElevation), L"12.5");
  EXPECT_EQ(shown(CAddBuild::kFillColor1), L"10,20,30");

  // A building without floors gives 0 floors and the height 3.0.
  const AcDbObjectId bare = addBuilding(20, 0, 30, 10, 0);
  press({L"click 1020"}, {handleOf(bare)});
  EXPECT_EQ(shown(CAddBuild::kFloors), L"0");
  EXPECT_EQ(shown(CAddBuild::kFloorHeight), L"3");

  const AcDbObjectId other = addBuilding(40, 0, 50, 10, 2);
  press({L"set 1001 7", L"set 158 2.2", L"click 1019"}, {handleOf(other), L""});
  EXPECT_EQ(floorsOf(other).length(), 7);
  double stilt = 0;
  Opened<AcDbPxaBuild>(other, AcDb::kForRead)->parkhgt(stilt);
  EXPECT_EQ(stilt, 2.2);
}

// Out of range: the framework's message and no action; 修改 refuses when it runs.
TEST_F(Placement, ValuesOutOfRangeShowTheRangeMessageAndRunNothing) {
  open();
  struct Case {
    const wchar_t* set;
    const wchar_t* message;
  };
  for (const Case& c : {Case{L"set 1001 0", L"请输入一个介于 1 和 1000 之间的整数。"},
                        Case{L"set 1001 1001", L"请输入一个介于 1 和 1000 之间的整数。"},
                        Case{L"set 138 -20000", L"请输入一个介于 -10000 和 10000 之间的数。"},
                        Case{L"set 1003 1001", L"请输入一个介于 0 和 1000 之间的数。"}}) {
    pxaTakePostedLines();
    play({L"click ok"});
    ASSERT_TRUE(runner.play(*building::placementDialog(), c.set));
    EXPECT_TRUE(runner.play(*building::placementDialog(), L"click 3"));
    EXPECT_NE(transcript().find(wideToUtf8(c.message)), std::string::npos) << transcript();
    EXPECT_TRUE(pxaTakePostedLines().empty()) << wideToUtf8(c.set);
    runner.play(*building::placementDialog(), L"set 1001 6");
    runner.play(*building::placementDialog(), L"set 138 0");
    runner.play(*building::placementDialog(), L"set 1003 3");
  }
  // 获取 put 0 floors into the dialog: the drawing actions refuse it.
  building::placementDialog()->m_values.floors = 0;
  building::placementDialog()->m_action = building::kTraceOutlines;
  ScriptedAnswers none{};
  building::M_AddBudParm();
  EXPECT_TRUE(buildings().empty());
}

// Closing keeps the values for the next opening, but not the existing-building box; Enter in
// the dialog is "描边" and the dialog stays open.
TEST_F(Placement, ReopeningKeepsTheValuesButClearsTheExistingBox) {
  CAddBuild& first = open();
  (void)first;
  for (const wchar_t* action : {L"set 1001 9", L"set 1003 2.8", L"set 138 5", L"set 158 1.5",
                                L"choose 1015 商业", L"color 159 255,0,0", L"check 1202"})
    ASSERT_TRUE(runner.play(*building::placementDialog(), action)) << transcript();
  pxaTakePostedLines();
  ASSERT_TRUE(runner.play(*building::placementDialog(), L"click ok"));
  EXPECT_NE(building::placementDialog(), nullptr) << "Enter leaves the dialog open";
  EXPECT_EQ(building::placementDialog()->m_action, building::kTraceOutlines);
  EXPECT_EQ(pxaTakePostedLines().size(), 1u);
  building::addbud();  // open already: nothing changes
  ASSERT_TRUE(runner.play(*building::placementDialog(), L"close"));
  EXPECT_EQ(building::placementDialog(), nullptr);
  building::M_AddBudParm();  // no dialog: nothing

  open();
  EXPECT_EQ(shown(CAddBuild::kFloors), L"9");
  EXPECT_EQ(shown(CAddBuild::kFloorHeight), L"2.8");
  EXPECT_EQ(shown(CAddBuild::kElevation), L"5");
  EXPECT_EQ(shown(CAddBuild::kStiltHeight), L"1.5");
  EXPECT_EQ(shown(CAddBuild::kBudType), L"商业");
  EXPECT_EQ(shown(CAddBuild::kFillColor1), L"255,0,0");
  EXPECT_EQ(building::placementDialog()->IsDlgButtonChecked(CAddBuild::kExisting), 0u);
}

}  // namespace
