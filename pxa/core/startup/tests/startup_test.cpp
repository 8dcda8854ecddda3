// The title window and the splash, the about box, modules loaded and unloaded by hand, the menu
// file loaded again and the help files opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/control_bars.h"
#include "host/win/host_menus.h"
#include "host/win/registry.h"
#include "host/win/shell_open.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/core/startup/dialogs/about_dlg.h"
#include "pxa/core/startup/startup_commands.h"
#include "pxa/core/startup/title_window.h"

namespace {

// A title window that notes where it was put when it opened.
class WatchedTitle : public pxa::title {
 public:
  // The rectangle is read after the base class has run, since the window is given its place there.
  BOOL OnInitDialog() override {
    pxa::title::OnInitDialog();
    GetWindowRect(&placed);
    return TRUE;
  }
  CRect placed;
};

// Gives the title window a bitmap and a screen of known sizes, so that its place can be worked out
// by hand.
class TitleWindow : public RunnerTest {
 protected:
  void SetUp() override {
    PxaIconImage picture;
    picture.width = 400;
    picture.height = 300;
    picture.pixels.assign(400 * 300, 0xFF336699u);
    ASSERT_TRUE(pxaWriteIconFile(picture, folder.path() + L"/116.png"));
    pxaSetScreenSize(1920, 1080);
  }
  TemporaryFolder folder{L"pxa-bitmaps"};
};

TEST_F(TitleWindow, StandsCentredOnItsBitmapAndClosesAfterItsDuration) {
  PxaResourceScope resources(folder.path());
  WatchedTitle window;
  window.m_duration = 400;
  EXPECT_EQ(window.DoModal(), IDOK);
  // Centred by the bitmap's size: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390. The window
  // itself is one unit larger each way, hence 401 and 301.
  EXPECT_EQ(window.placed.left, 760);
  EXPECT_EQ(window.placed.top, 390);
  EXPECT_EQ(window.placed.Width(), 401);
  EXPECT_EQ(window.placed.Height(), 301);
  EXPECT_EQ(window.windowClock(), 410u);  // the first tick after 10 ms, then the duration
  EXPECT_EQ(actions.answered(), 0u);      // it asks for nothing
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(shown(L"open 102 \"\"")) << transcript();
}

TEST_F(TitleWindow, MytitleStaysFiveMinutes) {
  TestRegistry registry;
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  pxa::mytitle();
  EXPECT_TRUE(shown(L"close 102 1")) << transcript();
  EXPECT_FALSE(runner.failed()) << transcript();
}

class AboutBox : public RunnerTest {
 protected:
  TestRegistry registry;
  void SetUp() override { registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist")); }
};

TEST_F(AboutBox, ShowsItsPictureAndItsLinesAndCloses) {
  // Queued before the command, which does not return until the box is closed; 1 is IDOK, the close
  // button.
  play({L"show", L"click 1"});
  pxa::pxaabout();
  const std::string seen = transcript();
  EXPECT_TRUE(shown(L"open 105 \"版本信息\"")) << seen;
  EXPECT_NE(seen.find("picture bitmap 106"), std::string::npos) << seen;
  EXPECT_NE(seen.find("button \"关闭\""), std::string::npos) << seen;
  EXPECT_TRUE(shown(L"close 105 1")) << seen;
  const std::vector<CString>& lines = pxa::CAbout::textLines();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], L"");
  EXPECT_EQ(lines[2], L"─────────────────");
  EXPECT_EQ(lines[2].GetLength(), 17);
  EXPECT_EQ(lines[6], lines[2]);
  // A second box, opened directly, because the one in pxaabout is gone when the command returns
  // and its m_text with it.
  pxa::CAbout about;
  play({L"click 1"});
  about.DoModal();
  // The four extra characters are two CR LF pairs: one after the first line and one after the
  // empty second.
  EXPECT_EQ(about.m_text.Left(lines[0].GetLength() + 4), lines[0] + L"\r\n\r\n");
}

class LoadingByHand : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaResetSysVars();
    // With FILEDIA at 0 the file is asked for on the command line, where the scripted answers can
    // give its path.
    M_SetSysVar(L"FILEDIA", 0);
    // The product key exists after the first start; ld does not create it.
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  }
  void TearDown() override {
    // A loaded module would outlast the test, so it is unloaded even when the test failed halfway.
    acrxUnloadModule(kModule);
    pxaResetSysVars();
  }
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    return out.text();
  }
  CString remembered() {
    CString path;
    M_GetPxaReg(L"AppText2008", path);
    return path;
  }
  static constexpr const wchar_t* kModule = PXA_BINARY_DIR L"/lib/rxtestapp.so";
  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(LoadingByHand, LdLoadsOrReloadsAndUldUnloadsTheModuleRemembered) {
  const std::wstring path = kModule;
  EXPECT_EQ(run(&pxa::uld, {}), L"");  // nothing remembered yet
  std::wstring said = run(&pxa::ld, {path});
  EXPECT_NE(said.find(L"\n程序" + path + L"装入成功!"), std::wstring::npos) << wideToUtf8(said);
  // Nothing was loaded before, so ld must not have tried to unload.
  EXPECT_EQ(said.find(L"卸载"), std::wstring::npos);
  EXPECT_EQ(remembered(), path.c_str());
  // Already loaded: unloaded first, then loaded.
  said = run(&pxa::ld, {L""});  // the path remembered is offered
  // The position is kept because the order counts: the unloading has to be reported before the
  // loading.
  const std::size_t unloaded = said.find(L"\n程序" + path + L"卸载成功!");
  ASSERT_NE(unloaded, std::wstring::npos) << wideToUtf8(said);
  EXPECT_GT(said.find(L"\n程序" + path + L"装入成功!"), unloaded);
  // uld twice: the module goes, then there is nothing to unload.
  said = run(&pxa::uld, {});
  // Compared whole, as uld prints no newline in front.
  EXPECT_EQ(said, L"程序" + path + L"卸载成功!");
  // Unloading leaves the registry value in place, so the second uld still finds the path, tries it
  // and reports the failure instead of ending silently.
  EXPECT_EQ(run(&pxa::uld, {}), L"卸载失败!");
}

TEST_F(LoadingByHand, AFailedLoadStillRemembersThePath) {
  TemporaryFolder folder(L"pxa-ld");
  const CString bad = folder.path() + L"/not_a_module.arx";
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before ld reads the file.
  std::ofstream(std::filesystem::path(wideToUtf8(bad.GetString()))) << "text";
  const std::wstring said = run(&pxa::ld, {bad.GetString()});
  EXPECT_NE(said.find(L"\n装入失败!"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(remembered(), bad);
}

TEST_F(LoadingByHand, UldAfterARestartUnloadsTheModuleChosenBefore) {
  run(&pxa::ld, {kModule});
  // The host ends and starts again: the module goes, the registry is read anew from its file.
  acrxUnloadModule(kModule);
  reloadRegistry();
  // Loaded here without ld, which would have written the path to the registry again.
  acrxLoadModule(kModule, false);
  const std::wstring said = run(&pxa::uld, {});
  EXPECT_EQ(said, std::wstring(L"程序") + kModule + L"卸载成功!");
}

class MenuAndHelp : public ::testing::Test {
 protected:
  // Requests are recorded, so that the tests can read which file was to be opened.
  void SetUp() override { pxaRecordShellRequests(true); }
  void TearDown() override {
    // The host's menus are shared by the tests, so the group loaded here is taken out again.
    pxaHostMenus().unloadGroup(L"PXA");
    pxaClearShellRequests();
    pxaRecordShellRequests(false);
  }
  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(MenuAndHelp, MnuLoadsTheMenuFileOfTheSupportFolderAgain) {
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  CapturedOutput out;
  pxa::mnu();
  // The second run finds the group loaded; mnu unloads it first, so one group must remain and not
  // two.
  pxa::mnu();
  int groups = 0;
  // Counted one by one, since a lookup by name gives one group even if there were two.
  for (int i = 0; i < pxaHostMenus().groupCount(); ++i)
    groups += pxaHostMenus().group(i)->name() == L"PXA";
  EXPECT_EQ(groups, 1) << wideToUtf8(out.text());
  PxaMenuGroup* group = pxaHostMenus().group(L"PXA");
  ASSERT_NE(group, nullptr);
  // The menu source's pull-downs: the main module's first, then one per menu of the modules.
  const PxaPopupMenu* own = group->popup(L"POP1");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->name(), L"规划设计&P");
  EXPECT_GT(group->popupCount(), 20);
  EXPECT_FALSE(own->onMenuBar());
}

TEST_F(MenuAndHelp, BothHelpFilesAreOpenedWithTheDesktopsViewer) {
  pxa::pxahlp();  // no installation folder: nothing happens
  EXPECT_TRUE(pxaShellRequests().empty());
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  CapturedOutput out;
  pxa::pxahlp();
  pxa::guifan();
  ASSERT_EQ(pxaShellRequests().size(), 2u);
  const std::wstring dist = utf8ToWideLenient(PXA_SOURCE_DIR) + L"/dist/";
  EXPECT_EQ(pxaShellRequests()[0].argument, (dist + L"help/pxakg.chm").c_str());
  EXPECT_EQ(pxaShellRequests()[1].argument, (dist + L"help/guifan.chm").c_str());
}

}  // namespace
