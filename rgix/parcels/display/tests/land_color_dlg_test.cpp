// The colouring dialog and its command: the values listed on their colours, colours changed by
// the chooser or as a gradient, schemes written and read, the legend and the colours applied.
#include "rgix/parcels/display/dialogs/land_color_dlg.h"

#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/framework_types.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/display/display_commands.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace {

using parceltest::addLand;

// Runs the colouring dialog on scripted actions and checks three things: the rows in the
// transcript, the colours stored on the parcels and the hatches drawn.
class LandColorDialog : public RunnerTest {
 protected:
  TestDrawing drawing;
  AcDbObjectIdArray lands;

  // Parcels of the plot ratios on the layout 强度.
  void addRatios(std::initializer_list<double> ratios) {
    for (double ratio : ratios) {
      // The parcels lie on top of one another; only their plot ratios tell them apart.
      lands.append(addLand(0, 0, 100, 100));
      Opened<AcdbPxaLand> p(lands.last(), AcDb::kForWrite);
      p->setCaseRate(ratio);
    }
    landtest::setLayout(L"强度");
  }
  Adesk::UInt32 colorOf(int i, int theme) {
    Opened<AcdbPxaLand> p(lands[i], AcDb::kForRead);
    Adesk::UInt32 color = 0;
    p->trueColor(theme, color);
    return color;
  }
  int hatches() {
    int count = 0;
    for (AcDbObjectId id : parceltest::blockEntities(drawing.db.currentSpaceId())) {
      // An entity of another type does not open as a hatch and is passed over, so the count holds
      // hatches alone.
      Opened<AcDbHatch> hatch(id, AcDb::kForRead);
      if (hatch) ++count;
    }
    return count;
  }
  bool showsRow(const char* row) { return transcript().find(row) != std::string::npos; }
};

TEST_F(LandColorDialog, ListsEachValueOnItsColourAndOkColoursTheCurrentThemeOnly) {
  // The ratio 1.5 occurs twice but must give one row. Sorted, 0.80 takes the light end of the
  // gradient and 1.50 the dark end.
  addRatios({1.5, 0.8, 1.5});
  play({L"show", L"click ok"});
  rgix::ChgLandMulColor();
  EXPECT_TRUE(showsRow("report [容积率|颜色]")) << transcript();
  EXPECT_TRUE(showsRow("#0 0.80 | 255,153,153 {255,153,153}")) << transcript();
  EXPECT_TRUE(showsRow("#1 1.50 | 102,0,0 {102,0,0}")) << transcript();
  EXPECT_TRUE(showsRow("按强度")) << transcript();
  // Indices here are parcels, not rows: parcel 0 has ratio 1.5 and so gets the colour of row 1,
  // with 102 stored as 0x66.
  EXPECT_EQ(colorOf(0, 6), 0xC2660000u);
  EXPECT_EQ(colorOf(1, 6), 0xC2FF9999u);
  EXPECT_EQ(colorOf(0, 7), 0u);
}

// The parcels take the colours the legend shows, on the current theme only.
TEST_F(LandColorDialog, TheLegendIsDrawnAtThePointAndTheParcelsShowItsColours) {
  addRatios({1.5, 0.8});
  play({L"click 1139"});
  ScriptedAnswers point{L"0,0"};
  CapturedOutput out;
  rgix::ChgLandMulColor();
  EXPECT_NE(out.text().find(L"\n输入图例插入点:"), std::wstring::npos);
  EXPECT_EQ(colorOf(0, 6), 0xC2660000u);
  EXPECT_EQ(colorOf(1, 6), 0xC2FF9999u);
  EXPECT_EQ(colorOf(0, 7), 0u);
  // Two different ratios make two legend items, with one filled box for each.
  EXPECT_EQ(hatches(), 2);
}

TEST_F(LandColorDialog, ModelAndLandUseDrawingsAreRefused) {
  addRatios({1.5});
  for (const wchar_t* layout : {L"Model", L"用地"}) {
    landtest::setLayout(layout);
    CapturedOutput out;
    rgix::ChgLandMulColor();
    EXPECT_NE(out.text().find(L"\n在“模型”或“用地”图纸显示状态下无效!参见“ChgTuzhi”命令"),
              std::wstring::npos);
    EXPECT_EQ(runner.transcript().size(), 0u);  // no dialog
  }
}

TEST_F(LandColorDialog, ChosenColourGoesToEverySelectedRowAndAGradientSpansAllRows) {
  addRatios({1, 2, 3});
  // Row 1 is picked and coloured through the chooser, then the gradient is run while that single
  // row is selected. Both "show" lines put the list into the transcript, so the state between the
  // two steps can be checked.
  play({L"choose 367 #1", L"rclick 367", L"menu 1121", L"color 10,20,30", L"show", L"rclick 367",
        L"menu 1117", L"show", L"click cancel"});
  // The dialog is run without its command so that its values can still be read after DoModal
  // returns.
  rgix::CLandColorDlg dialog;
  dialog.m_lands = lands;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  // The chooser changed row 1; with fewer than two rows selected the gradient runs over all.
  EXPECT_TRUE(showsRow("#1 2.00 | 10,20,30 {10,20,30}")) << transcript();
  // The menu's gradient blends the channels directly, so its middle is not the preset one, which
  // goes through hue and lightness and comes out as 255,1,1.
  const COLORREF middle = rgix::blend(RGB(255, 153, 153), RGB(102, 0, 0), 0.5);
  EXPECT_EQ(dialog.m_values.colors,
            (std::vector<COLORREF>{RGB(255, 153, 153), middle, RGB(102, 0, 0)}));
  EXPECT_EQ(colorOf(1, 6), 0u);  // cancel writes nothing
}

TEST_F(LandColorDialog, AGradientOverTheSelectedRowsLeavesTheOthers) {
  addRatios({1, 2, 3, 4});
  rgix::CLandColorDlg dialog;
  dialog.m_lands = lands;
  actions.beforeAnswer = [&](size_t line) {
    if (line != 0) return;
    // The list exists only while the dialog is up, so the rows are selected from the hook, just
    // before the first scripted line is answered.
    for (int row : {0, 1, 2}) dialog.list().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  };
  play({L"rclick 367", L"menu 1117", L"click cancel"});
  dialog.DoModal();
  const COLORREF c0 = dialog.m_values.colors[0], c2 = dialog.m_values.colors[2];
  // Rows 0 and 2 are the ends of the selected stretch, so only row 1 between them is worked out
  // anew. Row 3 keeps the dark preset of the highest ratio.
  EXPECT_EQ(dialog.m_values.colors[1], rgix::blend(c0, c2, 0.5));
  EXPECT_EQ(dialog.m_values.colors[3], RGB(102, 0, 0));
}

TEST_F(LandColorDialog, ExportWritesTheSchemeAndAFailureKeepsTheDialogOpen) {
  addRatios({1, 2});
  TemporaryFolder folder;
  const CString good = joinPath(folder.path(), L"强度配色.dat");
  // The folder "none" is never made, so writing there must fail.
  const CString bad = joinPath(folder.path(), L"none/强度配色.dat");
  // Menu 1118 exports and 1119 reads a scheme. The first export fails and its message is answered
  // with OK; the lines after it can only be played if the dialog is still open. The second export
  // succeeds, is read back, and the last OK ends the dialog.
  for (const CString& line :
       {CString(L"rclick 367"), CString(L"menu 1118"), L"file " + bad, CString(L"click ok"),
        CString(L"rclick 367"), CString(L"menu 1118"), L"file " + good, CString(L"rclick 367"),
        CString(L"menu 1119"), L"file " + good, CString(L"show"), CString(L"click ok")})
    actions.lines.push_back(line);
  rgix::CLandColorDlg dialog;
  dialog.m_lands = lands;
  rgix::M_GetSysLayoutNames(dialog.m_themeNames);
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_TRUE(showsRow("未能写入")) << transcript();
  EXPECT_TRUE(showsRow("强度配色")) << transcript();  // the name proposed
  rgix::ValueColors read;
  // Reading for theme 6 must find the very colours the dialog ended with.
  ASSERT_TRUE(rgix::readColorScheme(good, 6, read));
  EXPECT_EQ(read.colors, dialog.m_values.colors);
  EXPECT_TRUE(showsRow("#1 2.00 | 102,0,0 {102,0,0}")) << transcript();
}

TEST_F(LandColorDialog, CellColoursFollowTheirRowsAsRowsGo) {
  addRatios({1, 2, 3, 4, 5});
  rgix::CLandColorDlg dialog;
  dialog.m_lands = lands;
  std::vector<COLORREF> before, after;
  actions.beforeAnswer = [&](size_t line) {
    if (line != 0) return;
    rgix::CColorListCtrl& list = dialog.list();
    // Column 1 is the colour column. Its backgrounds are noted first, to be compared after each
    // change to the rows.
    for (int row = 0; row < 5; ++row) before.push_back(list.cellBackground(row, 1));
    // Rows 3 and 4 move up to 2 and 3 and must take their colours with them.
    list.DeleteItem(2);
    for (int row = 0; row < 4; ++row) after.push_back(list.cellBackground(row, 1));
    list.InsertItem(4, L"new");
    after.push_back(list.cellBackground(4, 1));  // no colour of its own
    // Clearing the list must drop the stored colours too, or the next row 0 would show the colour
    // of the old one.
    list.DeleteAllItems();
    list.InsertItem(0, L"again");
    after.push_back(list.cellBackground(0, 1));
  };
  play({L"click cancel"});
  dialog.DoModal();
  const COLORREF white = RGB(255, 255, 255);
  EXPECT_EQ(after,
            (std::vector<COLORREF>{before[0], before[1], before[3], before[4], white, white}));
}

}  // namespace
