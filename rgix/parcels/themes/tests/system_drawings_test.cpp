// The theme in force, the system drawings made from a frame and a window, copies and titles
// put into them, and the model-space theme chosen for the parcels.
#include "rgix/parcels/themes/system_drawings.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/layout.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "rgix/module_state.h"
#include "rgix/parcels/themes/dialogs/chg_tuzhi_dlg.h"
#include "rgix/parcels/themes/themes_commands.h"

namespace {

// Gives each test a new drawing and helpers to fill it and to read back the paper layouts.
// Commands run against scripted answers, so the order of the answers must follow the order of the
// prompts.
class Themes : public RunnerTest {
 protected:
  // Parcels can be created after the class registration. Clearing the module state resets the
  // remembered ChgPaperName choice, so one test's answer does not become another's default.
  void SetUp() override {
    landtest::registerLand();
    pxaResetSysVars();
    rgix::resetModuleState();
  }
  // MODEMACRO and the other system variables outlive the fixture's drawing, so they are reset here
  // as well.
  void TearDown() override { pxaResetSysVars(); }

  // Call order matters: the parcel added first decides the model-space theme. The parcel is closed
  // after the append so that the commands can open it.
  AcDbObjectId addParcel(Adesk::UInt16 theme) {
    auto* land = new AcdbPxaLand;
    landtest::setSquare(*land);
    land->setViewType(theme);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(land, id));
    land->close();
    return id;
  }
  // Takes a new entity, hands it to the drawing and closes it; the caller keeps the id and must
  // not use the pointer afterwards.
  AcDbObjectId addEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
  // A frame polyline marked for numbering and a line without the mark.
  void addFrame() {
    auto* pline = new AcDbPolyline;
    const AcGePoint2dArray corners = landtest::rectangle(0, 0, 200, 150);
    for (int i = 0; i < corners.length(); ++i) pline->addVertexAt(i, corners[i]);
    pline->setClosed(true);
    M_AddXdata(pline, L"UsePlot", L"1");
    addEntity(pline);
    addEntity(new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(200, 10, 0)));
  }
  static std::wstring current() { return acdbLayoutManager()->getActiveLayoutName(true); }
  // Also serves to bring a layout into being: tests name layouts here that the new drawing does
  // not have yet.
  static void setCurrent(const wchar_t* name) { landtest::setLayout(name); }
  static CString modeMacro() {
    CString text;
    M_GetSysVar(L"MODEMACRO", text);
    return text;
  }
  // The entities of a layout's paper space.
  static std::vector<AcDbObjectId> paperEntities(const wchar_t* layout) {
    Opened<AcDbLayout> sheet(acdbLayoutManager()->findLayoutNamed(layout), AcDb::kForRead);
    Opened<AcDbBlockTableRecord> block(sheet->getBlockTableRecordId(), AcDb::kForRead);
    return block->entityIds();
  }
  // Opening an id as T yields nothing for an entity of another class, which filters the list by
  // type.
  template <class T>
  static std::vector<AcDbObjectId> paperEntitiesOf(const wchar_t* layout) {
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : paperEntities(layout)) {
      Opened<T> entity(id, AcDb::kForRead);
      if (entity) out.push_back(id);
    }
    return out;
  }

  // Built before SetUp runs and anew for each test, so layouts and parcels do not carry over.
  TestDrawing drawing;
};

TEST_F(Themes, CurrentThemeComesFromTheFirstParcelOrTheLayoutName) {
  EXPECT_EQ(rgix::M_GetCurViewType(), 0);  // model space without parcels
  // Different themes show that the first parcel wins: 5 is expected, not 9.
  addParcel(5);
  addParcel(9);
  EXPECT_EQ(rgix::M_GetCurViewType(), 5);
  // The layout name now outweighs the parcels, which still carry 5 and 9; 强度 stands at position 6.
  setCurrent(L"强度");
  EXPECT_EQ(rgix::M_GetCurViewType(), 6);
  setCurrent(L"Sheet");
  EXPECT_EQ(rgix::M_GetCurViewType(), 0);
  TestDrawing none;
  // Without a working drawing the result is 0 as well, not a failure.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(rgix::M_GetCurViewType(), 0);
}

TEST_F(Themes, SystemDrawingsAreMadeOnlyWhereMissingTheLastStayingCurrent) {
  // Themes 1 and 2 exist beforehand and stay empty, so a polyline turning up in them would show
  // that an existing layout had been filled.
  setCurrent(L"道路");
  setCurrent(L"用地");
  setCurrent(L"Model");
  addFrame();
  {
    // The answers are the two window corners, then "all" to pick both frame entities and an empty
    // line to end the selection.
    ScriptedAnswers answers{L"0,0", L"200,150", L"all", L""};
    rgix::MakeSyslayOut();
  }
  const std::vector<std::wstring> names = acdbLayoutManager()->layoutNames();
  CStringArray themes;
  rgix::M_GetSysLayoutNames(themes);
  for (int theme = 1; theme < rgix::kThemeCount; ++theme) {
    SCOPED_TRACE(wideToUtf8(themes[theme].GetString()));
    // A count of 1 shows both that the layout is present and that an existing one was not made
    // twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::wstring(themes[theme].GetString())), 1);
    const bool made = theme > 2;  // 道路 and 用地 are left as they were
    EXPECT_EQ(paperEntitiesOf<AcDbPolyline>(themes[theme]).size(), made ? 1u : 0u);
    if (made) {
      EXPECT_EQ(paperEntitiesOf<AcDbViewport>(themes[theme]).size(), 1u);
    }
  }
  // 三维 is theme 22, the last in the loop, so it is the one left current.
  EXPECT_EQ(current(), L"三维");
  EXPECT_FALSE(acedLayoutManager()->createViewports());  // the options stay as set
  EXPECT_FALSE(acedLayoutManager()->showPaperBackground());
}

TEST_F(Themes, FramesAreNumberedByThemeAndOtherEntitiesCopiedUnchanged) {
  addFrame();
  {
    ScriptedAnswers answers{L"0,0", L"200,150", L"all", L""};
    rgix::MakeSyslayOut();
  }
  // 绿地 is theme 5, hence the "6" expected in CodeName.
  const std::vector<AcDbObjectId> frames = paperEntitiesOf<AcDbPolyline>(L"绿地");
  ASSERT_EQ(frames.size(), 1u);
  Opened<AcDbPolyline> frame(frames[0], AcDb::kForRead);
  CString number;
  EXPECT_TRUE(M_GetXdata(frame.get(), L"CodeName", number));
  EXPECT_EQ(number, L"6");
  double width = 0;
  frame->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 0.001);
  const std::vector<AcDbObjectId> lines = paperEntitiesOf<AcDbLine>(L"绿地");
  ASSERT_EQ(lines.size(), 1u);
  Opened<AcDbLine> line(lines[0], AcDb::kForRead);
  // The line carries no "UsePlot" mark, so numbering passes it by although it was copied in the
  // same call.
  EXPECT_FALSE(M_GetXdata(line.get(), L"CodeName", number));
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 10, 0));
}

TEST_F(Themes, TheViewportShowsTheWindowLockedWithTheSurveyLayersFrozenWhicheverCornerComesFirst) {
  // Two of the five hidden survey layers are made, which accounts for the frozen count of 2 below;
  // the other three are absent and must not cause a failure.
  M_MakeLayer(M_GetLayerText(L"DM-BG", 0), 7, false);
  M_MakeLayer(M_GetLayerText(L"DM-ZB", 0), 7, false);
  addFrame();
  // The same window picked from either end must give the same viewport.
  for (const auto& corners : {std::pair{L"10,20", L"210,170"}, std::pair{L"210,170", L"10,20"}}) {
    // On the second pass both layouts exist from the first, and 设施 would be skipped unless
    // deleted, leaving the swapped corners untested. On the first pass there is nothing to delete.
    for (const wchar_t* theme : {L"设施", L"三维"}) acdbLayoutManager()->deleteLayout(theme);
    // The previous pass ended in a paper layout, while the frame to be picked lies in model space.
    setCurrent(L"Model");
    ScriptedAnswers answers{corners.first, corners.second, L"all", L""};
    rgix::MakeSyslayOut();
    const std::vector<AcDbObjectId> viewports = paperEntitiesOf<AcDbViewport>(L"设施");
    ASSERT_EQ(viewports.size(), 1u);
    Opened<AcDbViewport> vp(viewports[0], AcDb::kForRead);
    // The middle of the window: (10+210)/2 = 110 and (20+170)/2 = 95.
    EXPECT_EQ(vp->centerPoint(), AcGePoint3d(110, 95, 0));
    EXPECT_DOUBLE_EQ(vp->width(), 200);
    EXPECT_DOUBLE_EQ(vp->height(), 150);
    EXPECT_DOUBLE_EQ(vp->customScale(), 1);
    EXPECT_EQ(vp->viewCenter(), AcGePoint2d(110, 95));
    EXPECT_TRUE(vp->isLocked());
    EXPECT_TRUE(vp->isOn());
    EXPECT_EQ(M_GetEntLayer(vp.get()), M_GetLayerText(L"TX-TUK", 0));
    AcDbObjectIdArray frozen;
    vp->getFrozenLayerList(frozen);
    EXPECT_EQ(frozen.length(), 2);
  }
}

// The three scripts stop at the first corner, at the second corner and at an empty frame
// selection. The layout count stays at 2 because nothing is created until all three inputs are in.
TEST_F(Themes, MakeSyslayOutMakesNothingWhenCancelledOrWithoutAFrame) {
  addFrame();
  for (std::initializer_list<std::wstring> lines :
       {std::initializer_list<std::wstring>{L"*cancel*"},
        {L"0,0", L"*cancel*"},
        {L"0,0", L"200,150", L""}}) {
    ScriptedAnswers answers(lines);
    rgix::MakeSyslayOut();
    EXPECT_EQ(acdbLayoutManager()->countLayouts(), 2);  // Model and Layout1
  }
}

TEST_F(Themes, RetitlingOffersTheThemeTitleAndWritesTextsAndMultilineTexts) {
  // 高度 is theme 7, so ChgPaperName goes straight to retitling, without asking for a choice first.
  setCurrent(L"高度");
  const AcDbObjectId text = addEntity(new AcDbText(AcGePoint3d(0, 0, 0), L"x", {}, 2.5));
  auto* paragraph = new AcDbMText;
  paragraph->setContents(L"y");
  const AcDbObjectId mtext = addEntity(paragraph);
  // The empty answer accepts the offered title; the second replaces it. The prompt must offer the
  // theme's title both times, even after the texts have changed.
  for (const wchar_t* answer : {L"", L"新标题"}) {
    CapturedOutput out;
    ScriptedAnswers answers{L"all", L"", answer};
    rgix::ChgPaperName();
    EXPECT_NE(out.text().find(L"\n输入字符串<高度控制控制图>:"), std::wstring::npos);
    const CString expected = *answer ? answer : L"高度控制控制图";
    EXPECT_EQ(Opened<AcDbText>(text, AcDb::kForRead)->textStringCopy(), expected);
    EXPECT_EQ(Opened<AcDbMText>(mtext, AcDb::kForRead)->contentsCopy(), expected);
  }
}

TEST_F(Themes, InModelSpaceTheChoiceCopiesIntoExistingSystemDrawingsAndIsRemembered) {
  setCurrent(L"道路");
  setCurrent(L"人口");
  setCurrent(L"Model");
  addEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
  {
    // There are no parcels in model space, so the theme is 0 and the choice is asked for. The
    // empty first answer takes the initial choice 0, copying; the other two select the line.
    ScriptedAnswers answers{L"", L"all", L""};
    rgix::ChgPaperName();
  }
  EXPECT_EQ(paperEntitiesOf<AcDbLine>(L"道路").size(), 1u);
  EXPECT_EQ(paperEntitiesOf<AcDbLine>(L"人口").size(), 1u);
  // 人口 comes after 道路 in theme order, so it is the last layout visited and stays current.
  EXPECT_EQ(current(), L"人口");
  setCurrent(L"Model");
  {
    // Choice 1 is stored as soon as it is answered, so cancelling the text selection that follows
    // does not undo it.
    ScriptedAnswers answers{L"1", L"*cancel*"};
    rgix::ChgPaperName();
  }
  CapturedOutput out;
  // Cancelling at once is enough here, since the prompt has by then printed the remembered <1>.
  ScriptedAnswers answers{L"*cancel*"};
  rgix::ChgPaperName();
  EXPECT_NE(out.text().find(L"(1)]<1>:"), std::wstring::npos);
}

TEST_F(Themes, ChgTuzhiWritesTheChosenThemeIntoEveryParcelAndNamesItInTheStatusLine) {
  struct Case {
    std::vector<const wchar_t*> actions;
    Adesk::UInt16 theme;
    const wchar_t* status;
  };
  // OK alone keeps the first parcel's theme, which the dialog opens on.
  for (const Case& c : {Case{{L"click ok"}, 3, L"当前图纸显示:指标"},
                        Case{{L"choose 1151 #2", L"click ok"}, 2, L"当前图纸显示:用地"}}) {
    // A separate drawing per case keeps the first case's parcels out of the second one's
    // selection.
    TestDrawing fresh;
    const AcDbObjectId first = addParcel(3), second = addParcel(7);
    for (const wchar_t* line : c.actions) actions.lines.push_back(line);
    rgix::ChgTuzhi();
    for (AcDbObjectId id : {first, second}) {
      Adesk::UInt16 theme = 0;
      Opened<AcdbPxaLand>(id, AcDb::kForRead)->viewType(theme);
      EXPECT_EQ(theme, c.theme) << transcript();
    }
    EXPECT_EQ(modeMacro(), c.status);
  }
}

TEST_F(Themes, ChgTuzhiRefusesPaperSpaceAndADrawingWithoutParcels) {
  struct Case {
    const wchar_t* layout;
    const wchar_t* message;
  };
  // Whole outputs are compared, so each refusal must print its one message and nothing else. The
  // paper-space check comes before the parcel selection, which is why the second case does not
  // also complain about missing parcels.
  for (const Case& c : {Case{L"Model", L"\n图中没有地块!请先使用\"绘制地块\"命令绘制地块。"},
                        Case{L"强度", L"\n请在模型空间使用该命令!"}}) {
    setCurrent(c.layout);
    CapturedOutput out;
    rgix::ChgTuzhi();
    EXPECT_EQ(out.text(), c.message);
  }
}

TEST_F(Themes, ThemeDialogCancelAndAnEmptyListLeaveTheStatusLine) {
  struct Case {
    const wchar_t* button;
    bool names;
  };
  M_SetSysVar(L"MODEMACRO", L"before");
  // With names loaded, the preset row 0 would be valid, so it is the cancel that keeps the status
  // line. Without names OK is pressed, but row 0 lies outside the empty list.
  for (const Case& c : {Case{L"click cancel", true}, Case{L"click ok", false}}) {
    play({c.button});
    rgix::CChgTuzhiDlg dialog;
    if (c.names) rgix::M_GetSysLayoutNames(dialog.m_names);
    dialog.DoModal();
    EXPECT_EQ(modeMacro(), L"before") << transcript();
  }
}

}  // namespace
