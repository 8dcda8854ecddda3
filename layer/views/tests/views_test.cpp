// The 3D view dialog: its buttons send M_View3dParm, which sets the view, the style, the sun and
// sky or perspective of the working drawing.
#include <gtest/gtest.h>

#include "host/base/clock.h"
#include "host/db/active_view.h"
#include "host/db/background.h"
#include "host/db/dictionary.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/sun.h"
#include "host/ed/cmdline.h"
#include "host/ed/sysvars.h"
#include "layer/module_state.h"
#include "layer/tests/support/command_runs.h"
#include "layer/views/sun_sky.h"
#include "layer/views/view3d_dlg.h"
#include "layer/views/views_commands.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using layer::CView3dDlg;

class View3dDialog : public ::testing::Test {
 protected:
  void SetUp() override { pxaFixToday(pxaJulianDay(2026, 6, 21)); }
  void TearDown() override {
    layer::CloseView3dDlg();
    layer::resetModuleState();
    pxaFixToday(0);
    pxaTakePostedLines();
  }
  CView3dDlg& open() {
    layer_test::runCommand(&layer::View3dCmd, {});
    CView3dDlg* dialog = layer::openView3dDlg();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  // Presses a button; the line it sent, which then runs as the command line would run it.
  std::wstring press(int id) {
    Notification click(Event::Clicked, id);
    layer::openView3dDlg()->notify(click);
    std::wstring sent;
    for (const std::wstring& line : pxaTakePostedLines()) sent += line;
    if (sent.find(L"M_View3dParm") != std::wstring::npos)
      layer_test::runCommand(&layer::View3dParmCmd, {});
    return sent;
  }
  AcDbObjectId skyEntry() {
    AcDbObjectId dictionaryId, id;
    if (acdbNamedDictionary(&drawing.db, ACAD_BACKGROUND_DICTIONARY, false, dictionaryId) ==
        Acad::eOk)
      if (Opened<AcDbDictionary> d(dictionaryId, AcDb::kForRead); d) d->getAt(L"PXASKYBACK", id);
    return id;
  }

  TestDrawing drawing;
};

TEST_F(View3dDialog, OpensOnceWithItsButtons) {
  CView3dDlg& dialog = open();
  EXPECT_EQ(dialog.GetWindowText(), L"轴侧观察");
  int buttons = 0;
  for (const ControlTemplate& control : CView3dDlg::kTemplate.controls)
    if (control.kind == ControlKind::Button) ++buttons;
  EXPECT_EQ(buttons, 20);
  open();
  EXPECT_EQ(layer::openView3dDlg(), &dialog);
  EXPECT_EQ(press(CView3dDlg::kOrbit),
            L"\x1b\x1b"
            L"3DORBIT");
  press(IDCANCEL);
  EXPECT_EQ(layer::openView3dDlg(), nullptr);
  EXPECT_TRUE(layer::CloseView3dDlg());
}

// Each code does its host command: the view, the style, perspective; 背景 nothing.
TEST_F(View3dDialog, EachButtonRunsItsHostCommand) {
  open();
  struct Case {
    int id, code;
    const wchar_t* variable;
    const wchar_t* value;
  };
  for (const Case& c : std::initializer_list<Case>{
           {146, 8, L"VIEWDIR", L"1.0000,-1.0000,1.0000"},
           {130, 0, L"VIEWDIR", L"-1.0000,1.0000,1.0000"},
           {145, 7, L"VIEWDIR", L"0.0000,-1.0000,0.0000"},
           {139, 4, L"VIEWDIR", L"0.0000,0.0000,1.0000"},
           {143, 6, L"VIEWDIR", L"-1.0000,-1.0000,1.0000"},
           {149, 11, L"SHADEMODE", L"\"Hidden\""},
           {150, 12, L"VSEDGES", L"1"},
           {151, 13, L"VSEDGES", L"0"},
           {152, 14, L"VSEDGES", L"1"},
           {148, 10, L"SHADEMODE", L"\"3D\""},
           {147, 9, L"SHADEMODE", L"\"2D\""},
           {155, 17, L"PERSPECTIVE", L"1"},
           {153, 15, L"PERSPECTIVE", L"1"},
       }) {
    EXPECT_EQ(press(c.id), L"\x1b\x1bM_View3dParm") << c.id;
    EXPECT_EQ(layer::openView3dDlg()->View3dOp, c.code);
    EXPECT_EQ(pxaFormatSysVar(c.variable), c.value) << c.id;
  }
}

// 日光 twice replaces the sky with one tied to a new sun (11:30 today, intensity 2); 二维 then
// takes the background off the view and leaves the sky in the dictionary.
TEST_F(View3dDialog, SunAndSkyReplaceTheirFormerOnesAndTwoDClearsTheBackground) {
  open();
  press(154);
  const AcDbObjectId firstSky = skyEntry();
  const AcDbObjectId firstSun = acdbActiveView(&drawing.db).sun;
  press(154);
  const AcDbActiveView view = acdbActiveView(&drawing.db);
  ASSERT_FALSE(skyEntry().isNull());
  EXPECT_NE(skyEntry(), firstSky);
  EXPECT_NE(view.sun, firstSun);
  EXPECT_EQ(view.background, skyEntry());
  {
    Opened<AcDbSkyBackground> sky(skyEntry(), AcDb::kForRead);
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->sunId(), view.sun);
    Opened<AcDbSun> sun(view.sun, AcDb::kForRead);
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->julianDay(), pxaJulianDay(2026, 6, 21));
    EXPECT_EQ(sun->timeMs(), (11 * 3600 + 30 * 60) * 1000);
    EXPECT_EQ(sun->intensity(), 2.0);
    EXPECT_EQ(sun->skyParameters().redBlueShift, 0.5);
  }
  press(147);
  EXPECT_TRUE(acdbActiveView(&drawing.db).background.isNull());
  EXPECT_FALSE(skyEntry().isNull());
}

// Typed without the dialog it does nothing; in a layout no sun and no sky are made.
TEST_F(View3dDialog, NothingWithoutTheDialogAndNoSunInALayout) {
  layer_test::runCommand(&layer::View3dParmCmd, {});
  EXPECT_EQ(pxaFormatSysVar(L"VIEWDIR"), L"0.0000,0.0000,1.0000");
  drawing.db.setTilemode(false);
  open();
  press(154);
  EXPECT_TRUE(skyEntry().isNull());
  drawing.db.setTilemode(true);
  EXPECT_TRUE(acdbActiveView(&drawing.db).sun.isNull());
}

}  // namespace
