// mnudlg end to end: the system menu file's items listed, the ticked ones written as the quick
// menu and put on the menu bar.
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/host_menus.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/commands.h"
#include "vexo/module_state.h"

namespace {

// Each test gets an installation folder of its own, which the registry value pxadir names, so the
// command reads and writes its menu files there.
class QuickMenu : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder install{L"vexo-quick-menu"};
  // Built from install, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  CString support = install.path() + L"/sys64/cad2012/";

  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", install.path().GetString());
    // An output file stream creates no folders, so this one must exist before writeSystemMenu
    // opens a file in it.
    makeFolders(support.GetString());
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
  }
  void TearDown() override {
    // The host's menus are reached through a global function and are not part of the fixture, so
    // the group a test loaded is taken out here.
    pxaHostMenus().unloadGroup(L"FastTool");
    pxaRemoveCommandGroup(vexo::kCommandGroup);
  }
  // Three items of this file are listable: 图框, 网格 and 图例. [图库] has nothing after its bracket,
  // [->更多] only opens a submenu, and [工具] stands after "***TOOLBARS", outside the pull-down
  // section.
  void writeSystemMenu() {
    std::string gbk;
    wideToCodePage(CodePage::kGbk,
                   L"***MENUGROUP=PXA\r\n***POP1\r\n[图库]\r\n[图框]^C^Ctukuan\r\n[->更多]\r\n"
                   L"[网格]^C^Chzbw\r\n[<-图例]^C^Cmktuli\r\n***TOOLBARS\r\n[工具]^C^Cx\r\n",
                   gbk);
    std::ofstream(nativePath((support + L"PXA.mnu").GetString()), std::ios::binary) << gbk;
  }
  // A file that does not exist reads as an empty string, which is how a test sees that nothing was
  // written.
  std::string quickMenu() const {
    std::ifstream in(nativePath((support + L"FastTool.mnu").GetString()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string gbk(const wchar_t* text) {
    std::string bytes;
    wideToCodePage(CodePage::kGbk, text, bytes);
    return bytes;
  }
  bool run() {
    ScriptedAnswers scripted({});
    return pxaRunCommandLine(L"mnudlg");
  }
};

TEST_F(QuickMenu, TheTickedItemsAreWrittenAndTheirMenuPutAtTheEndOfTheBar) {
  writeSystemMenu();
  // The bar's size is taken before the run, so the test does not depend on how many menus the host
  // starts with.
  const std::size_t bar = pxaHostMenus().menuBar().size();
  play({L"show", L"rowcheck 1000 图框 1", L"rowcheck 1000 图例 1", L"click ok"});
  ASSERT_TRUE(run()) << transcript();
  // 图例 stands in the system menu as "[<-图例]"; its mark is gone in the written line.
  EXPECT_EQ(quickMenu(), "***MENUGROUP=FastTool\r\n***POP1\r\n" + gbk(L"[快速&F]") + "\r\n" +
                             gbk(L"[图框]^C^Ctukuan\r\n[图例]^C^Cmktuli\r\n"));
  const auto& menus = pxaHostMenus().menuBar();
  ASSERT_EQ(menus.size(), bar + 1) << wideToUtf8(out.text());
  EXPECT_EQ(menus.back()->name(), L"快速&F");
  // The next run lists every item unticked and puts the new menu where the old one stood.
  play({L"show", L"rowcheck 1000 网格 1", L"click ok"});
  ASSERT_TRUE(run()) << transcript();
  ASSERT_EQ(pxaHostMenus().menuBar().size(), bar + 1);
  // The first run left two items, so a single one shows that the second file replaced the first
  // and was not added to it.
  ASSERT_EQ(pxaHostMenus().menuBar().back()->items().size(), 1u);
  EXPECT_EQ(pxaHostMenus().menuBar().back()->items()[0].caption, L"网格");
}

TEST_F(QuickMenu, NoneTickedWritesTheHeadLinesAndLeavesTheGroupUnloaded) {
  writeSystemMenu();
  const std::size_t bar = pxaHostMenus().menuBar().size();
  play({L"click ok"});
  ASSERT_TRUE(run()) << transcript();
  // The file is written even with nothing ticked; the checks below show that only the loading is
  // left out.
  EXPECT_EQ(quickMenu(), "***MENUGROUP=FastTool\r\n***POP1\r\n" + gbk(L"[快速&F]") + "\r\n");
  EXPECT_EQ(pxaHostMenus().group(L"FastTool"), nullptr);
  EXPECT_EQ(pxaHostMenus().menuBar().size(), bar);
}

TEST_F(QuickMenu, WithoutTheSystemMenuTheListIsEmptyAndOkKeepsTheDialogOpen) {
  // The first OK must leave the dialog up, as the steps after it need one to act on. The
  // transcript is then searched for the cancel step to show that the script got that far.
  play({L"click ok", L"show", L"click cancel"});
  ASSERT_TRUE(run()) << transcript();
  EXPECT_TRUE(quickMenu().empty());
  EXPECT_NE(transcript().find("click cancel"), std::string::npos);
}

}  // namespace
