// The viewport commands of plan sheets on viewports made in a paper layout.
#include "rgix/sheets/sheet_tools/viewport_tools.h"

#include <gtest/gtest.h>

#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/sheet_tools/dialogs/set_tz_layer_dlg.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using sheettest::addViewport;

using sheettest::handle;

// The shared viewport measures 100 x 60 on paper at scale 0.5, so it shows 200 x 120 model units
// around (1000, 2000).
class ViewportTools : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    // The layout must be current first, because addViewport appends to the paper space of the
    // current layout.
    landtest::setLayout(L"图则");
    viewport = addViewport({200, 150, 0}, 100, 60, {1000, 2000}, 0.5);
  }
  // Opens the viewport just for the call of f and returns a value, so that it is closed again when
  // a command needs to open it for writing.
  template <class F>
  auto read(F f) {
    Opened<AcDbViewport> vp(viewport, AcDb::kForRead);
    return f(vp.get());
  }
  double scale() {
    return read([](AcDbViewport* vp) { return vp->customScale(); });
  }
  AcDbObjectId viewport;
};

// The refusal has to come before the first prompt: all four answers are still waiting afterwards,
// and the viewport is unchanged.
TEST_F(ViewportTools, TheCommandsRefuseTheModelTab) {
  landtest::setLayout(L"Model");
  for (auto command : {&rgix::ListVport, &rgix::VportShow, &rgix::LockVport, &rgix::ChgVportSc,
                       &rgix::ChgVpSpace}) {
    CapturedOutput out;
    ScriptedAnswers answers{L"0", handle(viewport), L"", L"2"};
    command();
    EXPECT_EQ(out.text(), L"\n命令不允许在模型选项卡中使用!");
    EXPECT_EQ(answers.remaining(), 4u);
  }
  EXPECT_TRUE(read([](AcDbViewport* vp) { return vp->isOn() && !vp->isLocked(); }));
}

// The rows run in order on one viewport and build on each other. Each row checks both states,
// which shows that hiding leaves the lock alone and locking leaves the visibility alone.
TEST_F(ViewportTools, ShowAndLockTakeOneForOnAnyOtherAnswerForOff) {
  const struct {
    void (*command)();
    const wchar_t* answer;
    bool on, locked;
  } cases[] = {
      {&rgix::LockVport, L"1", true, true},   {&rgix::VportShow, L"0", false, true},
      {&rgix::VportShow, L"", false, true},  // the last answer again
      {&rgix::VportShow, L"1", true, true},   {&rgix::LockVport, L"2", true, false},
      {&rgix::VportShow, L"2", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(wideToUtf8(c.answer)));
    {
      // The answers are the choice, the viewport picked by its handle, and an empty one that ends
      // the selection.
      ScriptedAnswers answers{c.answer, handle(viewport), L""};
      c.command();
    }
    EXPECT_EQ(read([](AcDbViewport* vp) { return vp->isOn(); }), c.on);
    EXPECT_EQ(read([](AcDbViewport* vp) { return vp->isLocked(); }), c.locked);
  }
}

// Zero, negative, empty and cancelled answers leave 0.5 in place; "2" is applied, and "b" then
// replaces it with the 0.25 stored in the xdata.
TEST_F(ViewportTools, ANewScaleMustBePositiveAndBGoesBackToTheStoredView) {
  {
    // The block closes the viewport before the command has to open it for writing.
    Opened<AcDbViewport> vp(viewport, AcDb::kForWrite);
    M_AddXdata(vp.get(), L"scale", L"0.250000");
    M_AddXdata(vp.get(), L"cenptx", L"10.000000");
    M_AddXdata(vp.get(), L"cenpty", L"20.000000");
  }
  const struct {
    const wchar_t* answer;
    double scale;
  } cases[] = {{L"0", 0.5}, {L"-2", 0.5}, {L"", 0.5}, {L"*cancel*", 0.5}, {L"2", 2}, {L"b", 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(wideToUtf8(c.answer)));
    CapturedOutput out;
    {
      ScriptedAnswers answers{handle(viewport), L"", c.answer};
      rgix::ChgVportSc();
    }
    EXPECT_NEAR(scale(), c.scale, 1e-9);
  }
  // The stored centre comes back together with the stored scale.
  EXPECT_EQ(read([](AcDbViewport* vp) { return vp->viewCenter(); }), AcGePoint2d(10, 20));
}

// The missing xdata reads as scale 0, and RestoreVportView skips such a viewport before it touches
// the centre.
TEST_F(ViewportTools, RestoringAViewportWithoutStoredScaleLeavesIt) {
  EXPECT_EQ(rgix::CLayout().RestoreVportView({viewport}), 0);
  EXPECT_EQ(scale(), 0.5);
  EXPECT_EQ(read([](AcDbViewport* vp) { return vp->viewCenter(); }), AcGePoint2d(1000, 2000));
}

// Sizes are paper size / scale: 60 / 0.5 = 120 high and 100 / 0.5 = 200 wide. The corners lie half
// of that, 100 and 60, from the centre (1000, 2000).
TEST_F(ViewportTools, ListingPrintsScaleModelSizeCentreCornersAndPaperCentre) {
  CapturedOutput out;
  {
    ScriptedAnswers answers{handle(viewport)};
    rgix::ListVport();
  }
  // Just the end is compared, since the selection prompt may have printed text before the listing.
  EXPECT_TRUE(out.text().ends_with(
      L"\n比例：0.500\n高度：120.000\n宽度：200.000\n中心点坐标：(1000.000,2000.000,0)"
      L"\n左下坐标：(900.000,1940.000,0)\n右上坐标：(1100.000,2060.000,0)"
      L"\n中心坐标：(200.000,150.000,0.000)"))
      << wideToUtf8(out.text());
}

// The layout name must match in full: "图则" is found, while "图则1" in the second drawing is not.
TEST_F(ViewportTools, SheetViewportsAreFoundOnlyInTheLayoutNamedForThem) {
  EXPECT_EQ(rgix::CLayout().HasSheetVports(), 1);
  TestDrawing other;
  landtest::setLayout(L"图则1");
  addViewport({200, 150, 0}, 100, 60, {0, 0}, 1);
  EXPECT_EQ(rgix::CLayout().HasSheetVports(), 0);
}

TEST_F(ViewportTools, LayersTickedInTheDialogAreFrozenAndNoneIsThawed) {
  const AcDbObjectId first = sheettest::makeLayer(L"甲"), second = sheettest::makeLayer(L"乙");
  sheettest::makeLayer(L"丙");
  {
    Opened<AcDbViewport> vp(viewport, AcDb::kForWrite);
    vp->freezeLayersInViewport({first});
  }
  // 甲 starts ticked: unticking it leaves it frozen all the same.
  play({L"rowcheck 367 甲 0", L"rowcheck 367 乙 1", L"click ok", L"rowcheck 367 丙 1",
        L"click cancel"});
  for (int run = 0; run < 2; ++run) {
    ScriptedAnswers answers{handle(viewport)};
    rgix::VportLayOff();
  }
  AcDbObjectIdArray frozen;
  read([&](AcDbViewport* vp) { return vp->getFrozenLayerList(frozen); });
  EXPECT_EQ(frozen.length(), 2);
  EXPECT_TRUE(frozen.contains(first));
  EXPECT_TRUE(frozen.contains(second));
}

// The layers are made in the order b, A but come back as A, b, so the result follows the list and
// not the order of creation or ticking.
TEST_F(ViewportTools, TheLayerDialogStartsWithTheGivenLayersTickedAndGivesBackTheTicked) {
  const AcDbObjectId b = sheettest::makeLayer(L"b"), a = sheettest::makeLayer(L"A");
  rgix::CSetTzLayerDlg dialog;
  dialog.m_layerIds = {b};
  play({L"choose 367 A", L"rclick 367", L"menu 431", L"check 409", L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_layerIds, (AcDbObjectIdArray{a, b}));  // in list order: sorted by name
  EXPECT_EQ(dialog.m_onlyShowSelected, 1);
}

TEST(KeepCommonIds, AnEmptyListTakesTheOtherElseOnlyCommonIdsStayInOrder) {
  // The lists need nothing but distinct ids, so those of a new database's own tables and model
  // space will do.
  AcDbDatabase db;
  AcDbObjectId a = db.modelSpaceId(), b = db.layerTableId(), c = db.blockTableId();
  AcDbObjectIdArray running;
  rgix::CLayout layout;
  layout.KeepCommonIds({a, b}, running);
  EXPECT_EQ(running, (AcDbObjectIdArray{a, b}));
  running = {c, a, b};
  // Removing a from {c, a, b} leaves {c, b}: the order is that of the running list, not that of
  // the other.
  layout.KeepCommonIds({b, c}, running);
  EXPECT_EQ(running, (AcDbObjectIdArray{c, b}));
}

}  // namespace
