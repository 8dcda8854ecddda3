// The browser VexoDlg, its live preview and view modes, the zoom window and the layout.
#include "vexo/furniture/library/dialogs/vexo_dlg.h"

#include <fstream>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/visualstyle.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/library/block_preview.h"
#include "vexo/furniture/library/browser_layout.h"
#include "vexo/furniture/library/dialogs/zoom_dlg.h"
#include "vexo/furniture/library/tests/library_fixture.h"

namespace {

using librarytest::Block;
using librarytest::Library;

// Two groups; 园林 holds the libraries 树木 (乔木, 灌木, 草坪) and 小品 (乔木 again, 座椅).
class Browser : public Library {
 protected:
  // Folder paths, not bare group names: the tests pass them straight to makeLibrary and
  // LibraryFilePath.
  CString garden, roads;
  void SetUp() override {
    Library::SetUp();
    garden = group(L"园林");
    roads = group(L"道路");
    makeLibrary(garden, L"树木",
                {{L"乔木", L"标志:1;图层:绿化;注释:高大;"}, {L"灌木", L""}, {L"草坪", L"", 4}});
    makeLibrary(garden, L"小品", {{L"乔木", L""}, {L"座椅", L"标志:16;图层:;注释:;"}});
    makeLibrary(roads, L"路灯", {{L"灯", L""}});
  }
  // Writes the three registry values the window starts from, so it has to run before the dialog
  // opens. An empty block name opens the window with no block selected.
  void remember(const wchar_t* group, const wchar_t* library, const wchar_t* block) {
    M_SetPxaReg(L"VexoPath", group);
    M_SetPxaReg(L"VexoDwg", library);
    M_SetPxaReg(L"VexoBlock", block);
  }
  // Opens the window, plays the lines, lets the test look before the last line is answered.
  INT_PTR run(vexo::VexoDlg& dialog, std::initializer_list<const wchar_t*> lines,
              const std::function<void()>& look = {}) {
    play(lines);
    // Taken after play has added its lines, so the index also holds for a second run in one test,
    // when earlier lines are still in the queue.
    const size_t last = actions.lines.size() - 1;
    // The look happens while the window is still open, because the controls it reads are gone once
    // DoModal has returned. The last line therefore has to be the one that closes the browser.
    actions.beforeAnswer = [&, last](size_t i) {
      if (i == last && look) look();
    };
    return dialog.DoModal();
  }
  CString text(vexo::VexoDlg& dialog, int id) {
    CString t;
    dialog.GetDlgItemText(id, t);
    return t;
  }
  static std::vector<CString> items(vexo::VexoDlg& dialog, int list) {
    auto* control = static_cast<CListCtrl*>(dialog.GetDlgItem(list));
    std::vector<CString> names;
    for (int i = 0; i < control->GetItemCount(); ++i) names.push_back(control->GetItemText(i, 0));
    return names;
  }
  // Finds the item by its command id, so the answer does not depend on its place in the menu.
  static bool greyed(const CMenu& menu, UINT item) {
    return menu.GetMenuState(item, MF_BYCOMMAND) & MF_GRAYED;
  }
};

// The three remembered names have to work in sequence: the group fills the library list, the
// library opens its drawing and fills the block list, and the block is selected, previewed and
// ready to insert.
TEST_F(Browser, OpensOnTheRememberedGroupLibraryAndBlock) {
  remember(L"园林", L"树木", L"乔木");
  vexo::VexoDlg dialog(L"", L"");
  run(dialog, {L"click cancel"}, [&] {
    EXPECT_EQ(items(dialog, vexo::VexoDlg::kLibraries), (std::vector<CString>{L"小品", L"树木"}));
    EXPECT_EQ(items(dialog, vexo::VexoDlg::kBlocks),
              (std::vector<CString>{L"乔木", L"灌木", L"草坪"}))
        << "the hidden block is no item, the others sorted by name";
    EXPECT_TRUE(dialog.libraryDrawing().isOpen());
    EXPECT_EQ(dialog.blockPreview().lastPreviewed(), L"乔木");
    EXPECT_EQ(dialog.preview().GetPictureName(), L"block 乔木, Basic, from 0,0,1");
    EXPECT_TRUE(dialog.GetDlgItem(vexo::VexoDlg::kInsert)->IsWindowEnabled());
  });
}

TEST_F(Browser, AGroupChangeClearsBothListsAndTheNames) {
  remember(L"园林", L"树木", L"乔木");
  vexo::VexoDlg dialog(L"", L"");
  // The window opens with a library and a block already chosen, so the empty names afterwards come
  // from the group change. The new group's library is listed but not opened, which is why the
  // block list is empty.
  run(dialog, {L"choose 264 道路", L"click cancel"}, [&] {
    EXPECT_EQ(items(dialog, vexo::VexoDlg::kLibraries), (std::vector<CString>{L"路灯"}));
    EXPECT_TRUE(items(dialog, vexo::VexoDlg::kBlocks).empty());
    EXPECT_EQ(dialog.libraryName(), L"");
    EXPECT_EQ(dialog.blockName(), L"");
  });
  // Read after the window has closed: the new group has to be in the registry for the next
  // opening.
  CString group;
  M_GetPxaReg(L"VexoPath", group);
  EXPECT_EQ(group, L"道路");
}

// One block selected fills the info, the menu and the remembered name; selecting them all
// changes none of them.
TEST_F(Browser, OneSelectedBlockFillsTheInfoAndTheMenu) {
  remember(L"园林", L"树木", L"");
  vexo::VexoDlg dialog(L"", L"");
  // 乔木 is chosen and copied, then 灌木 is chosen, then all three blocks are selected at once. The
  // name and the info text must still be those of 灌木, the last block selected alone.
  run(dialog,
      {L"choose 1000 乔木", L"show", L"menu 40006", L"choose 1000 灌木", L"menu 40013",
       L"click cancel"},
      [&] {
    auto* blocks = static_cast<CListCtrl*>(dialog.GetDlgItem(vexo::VexoDlg::kBlocks));
    EXPECT_EQ(blocks->GetSelectedCount(), 3u);
    EXPECT_EQ(dialog.blockName(), L"灌木");
    EXPECT_EQ(text(dialog, vexo::VexoDlg::kInfo), L"块名:灌木\r\n标志:\r\n图层:\r\n注释:");
    EXPECT_FALSE(greyed(dialog.menu(), vexo::VexoDlg::kRenameBlocks));
    EXPECT_FALSE(greyed(dialog.menu(), vexo::VexoDlg::kPasteBlocks)) << "the clipboard holds 树木";
  });
  // The clipboard keeps what was selected at the moment of copying, so the later choice of 灌木 and
  // the selection of all blocks leave it at 乔木.
  EXPECT_EQ(dialog.clipboard().library, L"树木");
  EXPECT_EQ(dialog.clipboard().names, (std::vector<CString>{L"乔木"}));

  // None selected: the block items greyed from the library's change.
  M_SetPxaReg(L"VexoBlock", L"");
  // A new window starts with an empty clipboard, so pasting is greyed here although the first
  // window had copied a block. Deleting the library stays possible, as it needs no selected block.
  vexo::VexoDlg again(L"", L"");
  run(again, {L"click cancel"}, [&] {
    EXPECT_TRUE(greyed(again.menu(), vexo::VexoDlg::kRenameBlocks));
    EXPECT_TRUE(greyed(again.menu(), vexo::VexoDlg::kPasteBlocks));
    EXPECT_FALSE(greyed(again.menu(), vexo::VexoDlg::kDeleteLibrary));
  });
}

TEST_F(Browser, SelectingAnotherLibraryWithTheSameBlockSelectsItAgain) {
  remember(L"园林", L"树木", L"乔木");
  vexo::VexoDlg dialog(L"", L"");
  // Both libraries hold a 乔木, so the block name outlives the change of library. BlockPreview skips
  // a name it has just drawn, so the change has to make it forget the name, or the picture of the
  // first library's block would stay.
  run(dialog, {L"choose 1065 小品", L"click cancel"}, [&] {
    auto* blocks = static_cast<CListCtrl*>(dialog.GetDlgItem(vexo::VexoDlg::kBlocks));
    ASSERT_EQ(blocks->GetSelectedCount(), 1u);
    POSITION pos = blocks->GetFirstSelectedItemPosition();
    EXPECT_EQ(blocks->GetItemText(blocks->GetNextSelectedItem(pos), 0), L"乔木");
    EXPECT_EQ(dialog.libraryName(), L"小品");
    EXPECT_EQ(dialog.blockPreview().lastPreviewed(), L"乔木")
        << "the other library's block of that name is drawn again";
  });
}

TEST_F(Browser, DoubleClickInsertsTheDrawingsOwnDefinition) {
  remember(L"园林", L"树木", L"");
  AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
  // The working drawing gets its own 灌木 before the window opens, so the double click meets a name
  // that exists on both sides.
  define(*current, {{L"灌木", L"", 3}});
  vexo::VexoDlg dialog(L"", L"");
  // No line follows the double click, so it has to close the window with IDOK by itself, without a
  // question in between.
  ASSERT_EQ(run(dialog, {L"dblclick 1000 灌木"}), IDOK) << transcript();
  EXPECT_TRUE(dialog.readyToInsert());
  EXPECT_EQ(dialog.blockName(), L"灌木");
}

TEST_F(Browser, ViewModesReachThePreviewAndTheRegistry) {
  remember(L"园林", L"树木", L"乔木");
  AcDbObjectId hidden;
  // Fetched before the window opens, as the id that the preview's style is compared with once the
  // menu item has been played.
  ASSERT_EQ(acdbVisualStyleOfType(acdbHostApplicationServices()->workingDatabase(),
                                  AcDbVisualStyle::kHidden, hidden),
            Acad::eOk);
  vexo::VexoDlg dialog(L"", L"");
  run(dialog, {L"menu 40061", L"click cancel"}, [&] {
    EXPECT_EQ(dialog.viewMode(), 3);
    EXPECT_EQ(dialog.preview().view()->visualStyle(), hidden);
  });
  // The mode is stored as text, so the number 3 comes back as the string "3".
  CString stored;
  M_GetPxaReg(L"viewmode", stored);
  EXPECT_EQ(stored, L"3");
  EXPECT_EQ(M_LoadOrSaveBlockView(0, 0), 0) << "the window's end clears the block-view flag";
}

TEST_F(Browser, TheZoomWindowLeavesItsBlockSelected) {
  remember(L"园林", L"树木", L"草坪");
  vexo::VexoDlg dialog(L"", L"");
  // The first cancel closes the zoom window and the second the browser, so the look falls between
  // them, when the browser has control again.
  run(dialog, {L"menu 40042", L"show", L"click cancel", L"click cancel"}, [&] {
    auto* blocks = static_cast<CListCtrl*>(dialog.GetDlgItem(vexo::VexoDlg::kBlocks));
    ASSERT_EQ(blocks->GetSelectedCount(), 1u);
    POSITION pos = blocks->GetFirstSelectedItemPosition();
    const int item = blocks->GetNextSelectedItem(pos);
    // Counted from 0: 草坪 is the third name in the list. It has to be the hot item as well as the
    // selected one.
    EXPECT_EQ(item, 2);
    EXPECT_EQ(blocks->GetHotItem(), 2);
  });
  // The transcript puts the title in quotes and doubles the quotes inside it; the title itself
  // reads 图块放大显示-"草坪".
  EXPECT_TRUE(shown(L"== dialog 117 \"图块放大显示-\"\"草坪\"\"\" ==")) << transcript();
  EXPECT_TRUE(shown(L"  127 combo \"缺省\" #0 [缺省]")) << transcript();
  EXPECT_TRUE(shown(L" 1068 picture block 草坪, Realistic, from 0,0,1")) << transcript();
}

TEST_F(Browser, ZoomWindowStylesStartWithTheDefaultThenTheDrawings) {
  AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // These two lookups account for the drawing's styles in the box: with the default entry in
  // front, three names are expected.
  ASSERT_EQ(acdbVisualStyleOfType(current, AcDbVisualStyle::kRealistic, id), Acad::eOk);
  ASSERT_EQ(acdbVisualStyleOfType(current, AcDbVisualStyle::kHidden, id), Acad::eOk);
  const CString path = vexo::LibraryFilePath(garden, L"树木");
  vexo::CZoomDlg zoom(path, L"灌木", nullptr, 0);
  play({L"choose 127 三维隐藏"});
  // The queue's length before the cancel line is added is the index that line will get. The check
  // thus runs after the style has been chosen and before the window closes.
  size_t last = actions.lines.size();
  play({L"click cancel"});
  actions.beforeAnswer = [&](size_t i) {
    if (i != last) return;
    auto* box = static_cast<CComboBox*>(zoom.GetDlgItem(vexo::CZoomDlg::kStyleBox));
    std::vector<CString> names;
    for (int k = 0; k < box->GetCount(); ++k) {
      CString t;
      box->GetLBText(k, t);
      names.push_back(t);
    }
    EXPECT_EQ(names.front(), L"缺省");
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(zoom.preview().view()->shadeMode(), AcPlShadeMode::kHidden);
    EXPECT_EQ(zoom.GetWindowText(), L"图块放大显示-\"灌木\"");
  };
  zoom.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
}

// The cases share one preview and run in order, each starting from the style the one before left.
// Mode 2 sets the wireframe, mode 1 finds no style of its own and keeps it, and the unknown mode 7
// changes nothing and does not redraw. Mode 0 replaces it with a style that has no id in the
// drawing and raises the block-view flag.
TEST_F(Library, ViewModesByTable) {
  TemporaryFolder scratch{L"vexo-modes"};
  AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId wire;
  ASSERT_EQ(acdbVisualStyleOfType(current, AcDbVisualStyle::k3DWireframe, wire), Acad::eOk);
  CDialog dialog{DialogTemplate(1, L"p", {{1015, ControlKind::Picture}})};
  ASSERT_TRUE(dialog.createWindow());
  CGsPreviewCtrl preview;
  ASSERT_TRUE(preview.SubclassDlgItem(1015, &dialog));
  preview.init();
  struct Case {
    int mode;
    bool applied;
    AcDbObjectId style;  // null: in memory
    int blockView;
  } cases[] = {
      {2, true, wire, 0},
      {1, true, wire, 0},  // the drawing lacks 2D wireframe: the style stays, still redrawn
      {7, false, wire, 0},
      {0, true, AcDbObjectId(), 1},
  };
  // Starts the flag at 0, so the 1 expected in the last case is the work of mode 0.
  M_LoadOrSaveBlockView(1, 0);
  for (const Case& c : cases) {
    // Redraws are counted from here for each case, since the counter keeps running over the whole
    // table.
    const int updates = preview.view()->updates();
    EXPECT_EQ(vexo::ApplyViewMode(preview, current, c.mode, false), c.applied) << c.mode;
    EXPECT_EQ(preview.view()->visualStyle(), c.style) << c.mode;
    EXPECT_EQ(preview.view()->updates(), updates + (c.applied ? 1 : 0)) << c.mode;
    EXPECT_EQ(M_LoadOrSaveBlockView(0, 0), c.blockView) << c.mode;
  }
  // The preview lets go of the picture control before the window that owns the control is
  // destroyed.
  preview.detach();
  dialog.destroyWindowStates();
}

TEST_F(Library, ThePreviewDrawsEachNameOnceUntilForgotten) {
  const CString folder = group(L"g");
  const CString path = makeLibrary(folder, L"lib", {{L"A", L""}, {L"B", L""}});
  // Built without a default drawing, as readDwgFile needs an empty database to fill.
  AcDbDatabase library(false, true);
  ASSERT_EQ(library.readDwgFile(path.GetString()), Acad::eOk);
  CDialog dialog{DialogTemplate(1, L"p", {{1015, ControlKind::Picture}})};
  ASSERT_TRUE(dialog.createWindow());
  CGsPreviewCtrl preview;
  ASSERT_TRUE(preview.SubclassDlgItem(1015, &dialog));
  preview.init();
  vexo::BlockPreview shown;
  struct Case {
    const wchar_t* name;
    bool drawn;
  } cases[] = {{L"A", true}, {L"a", false}, {L"B", true}, {L"", false}, {L"missing", true}};
  // The order matters, as each answer depends on the name before it: "a" is not drawn again
  // because names compare without case, the empty name draws nothing, and "missing" counts as
  // drawn although the library has no such block.
  for (const Case& c : cases)
    EXPECT_EQ(shown.ShowBlockPreview(preview, &library, c.name), c.drawn) << c.name;
  EXPECT_EQ(preview.GetPicture(), nullptr) << "a missing block leaves the preview empty";
  // A name that was not found is remembered like any other, so asking again does no work until
  // forget() clears it.
  EXPECT_FALSE(shown.ShowBlockPreview(preview, &library, L"MISSING"));
  shown.forget();
  EXPECT_TRUE(shown.ShowBlockPreview(preview, &library, L"MISSING"));
  EXPECT_FALSE(shown.ShowBlockPreview(preview, nullptr, L"A")) << "no library open";
  preview.detach();
  dialog.destroyWindowStates();
}

// The expected numbers follow from the window's size. At a width of 616 the left column is (616 -
// 16) / 3 = 200 wide and the preview four fifths of that, 160, high; at 316 they are 100 and 80.
// The buttons hang on the right edge: close ends at 616 - 12 = 604 and starts 75 earlier at 529,
// and insert ends 8 before that, at 521.
TEST(BrowserLayoutTest, TwoSizes) {
  struct Case {
    int width, height;
    CRect libraries, preview, blocks, insert, close;
  } cases[] = {
      // a = 200, p = 160
      {616, 400, {6, 28, 206, 230}, {6, 234, 206, 394}, {210, 4, 610, 346},
       {446, 361, 521, 384}, {529, 361, 604, 384}},
      // a = 100, p = 80
      {316, 300, {6, 28, 106, 210}, {6, 214, 106, 294}, {110, 4, 310, 246},
       {146, 261, 221, 284}, {229, 261, 304, 284}},
  };
  for (const Case& c : cases) {
    const vexo::BrowserLayout out =
        vexo::LayOutBrowser({c.width, c.height, 20, 170, 50, 75, 23});
    auto same = [](const CRect& a, const CRect& b) {
      return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    EXPECT_TRUE(same(out.libraries, c.libraries)) << c.width;
    EXPECT_TRUE(same(out.preview, c.preview)) << c.width;
    EXPECT_TRUE(same(out.blocks, c.blocks)) << c.width;
    EXPECT_TRUE(same(out.insert, c.insert)) << c.width;
    EXPECT_TRUE(same(out.close, c.close)) << c.width;
  }
}

// A library drawing that does not read is told when it is chosen, and so is 添加新块 on it.
TEST_F(Browser, ADamagedLibraryIsToldWhenChosenAndWhenABlockIsAddedToIt) {
  // The file has the right extension but no drawing inside. Listing goes by name, so it appears
  // among the libraries and the failure shows when it is opened.
  const CString damaged = vexo::LibraryFilePath(garden, L"坏");
  {
    std::ofstream file(nativePath(damaged.GetString()), std::ios::binary);
    file << "not a drawing";
  }
  remember(L"园林", L"", L"");
  vexo::VexoDlg dialog(L"", L"");
  // Each "click ok" answers a message box: the first comes from choosing the library, the second
  // from adding a block to it. The last line closes the browser, which has to stay usable after
  // both.
  run(dialog, {L"choose 1065 坏", L"click ok", L"menu 40004", L"click ok", L"click cancel"});
  const std::string t = transcript();
  const std::string file = wideToUtf8(damaged.str());
  // Both messages carry the full path and end in a colon, after which the reason follows; its
  // wording is left open here. The second message is the first with the failed action put in
  // front.
  EXPECT_NE(t.find("图库读取失败: " + file + ": "), std::string::npos) << t;
  EXPECT_NE(t.find("无法添加新块: 图库读取失败: " + file + ": "), std::string::npos) << t;
  EXPECT_FALSE(dialog.libraryDrawing().isOpen());
}

}  // namespace
