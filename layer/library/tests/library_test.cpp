// The drawing-file library bar: the folders remembered in the registry, the folder tree read by
// a worker, the files of a folder with their icons, previews, and opening a file.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/ed/cmdline.h"
#include "host/ed/sysvars.h"
#include "host/win/control_bars.h"
#include "host/win/dialog_runner.h"
#include "host/win/shell_open.h"
#include "layer/library/file_dlg_bar.h"
#include "layer/module_state.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

namespace fs = std::filesystem;
using layer::CTreeDlg;

// Gives each test its own folder tree and registry values. Both are members, so they are still
// there while TearDown closes the bar.
class LibraryBar : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    root_ = fs::path(nativePath(folder_.path()));
    // The mixed case matters: sorted by character code the three would come as Beta, Zone,
    // archive, without case as archive, Beta, Zone. Zone alone has a sub-folder and so is the one
    // that can be expanded.
    fs::create_directories(root_ / "plans" / "Zone" / "deep");
    fs::create_directories(root_ / "plans" / "archive");
    fs::create_directories(root_ / "plans" / "Beta");
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
  }
  void TearDown() override {
    // The bar goes before the module state that holds its pointer, so that it ends through
    // DestroyWindow.
    layer::CloseFileDlgBar();
    layer::resetModuleState();
    // Drops lines a test left behind, which the next test would otherwise take for its own.
    pxaTakePostedLines();
    pxaRecordShellRequests(false);
  }
  static CString text(const fs::path& path) { return utf8ToWideLenient(path.string()).c_str(); }
  // Writes one byte, which the size column shows as "1".
  void touch(const fs::path& file) { std::ofstream(file) << "x"; }
  // Opens the bar on the folder and waits for its tree.
  CTreeDlg& openOn(const fs::path& folder) {
    // Set before the command, which builds a bar when there is none and otherwise just shows the
    // one it has.
    registry_.set(L"dwgfiledir", text(folder));
    layer::FileDlgBarCmd();
    CTreeDlg* dialog = layer::fileDlgBar()->dialog();
    // The top level is read on another thread, so without waiting the tree could still be empty.
    dialog->TakeFolderTree(true);
    return *dialog;
  }
  // Texts in sibling order, with the empty text of a folder not expanded yet included.
  std::vector<CString> childTexts(CTreeDlg& dialog, HTREEITEM item) {
    std::vector<CString> texts;
    for (HTREEITEM c = dialog.tree().GetChildItem(item); c; c = dialog.tree().GetNextSiblingItem(c))
      texts.push_back(dialog.tree().GetItemText(c));
    return texts;
  }

  TestRegistry registry_;
  TemporaryFolder folder_;
  fs::path root_;
};

}  // namespace

TEST_F(LibraryBar, DocksOnceAtTheLeftAndGoesAtTheClose) {
  CTreeDlg& dialog = openOn(root_ / "plans");
  layer::CMyDlgBar* bar = layer::fileDlgBar();
  EXPECT_EQ(bar->GetWindowText(), L"DWG文件库");
  // The bar is docked at the left, while EnableDocking allows both sides; the two checks keep
  // these apart.
  EXPECT_EQ(bar->GetBarStyle(), DWORD(CBRS_ALIGN_LEFT));
  EXPECT_EQ(bar->allowedSides(), DWORD(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
  EXPECT_TRUE(bar->IsVisible());
  // A second command must show the same bar, which also keeps the dialog reference taken above
  // valid.
  layer::FileDlgBarCmd();
  EXPECT_EQ(layer::fileDlgBar(), bar);
  EXPECT_EQ(&dialog, bar->dialog());
  // Counted just before closing, so the check holds whatever other bars the frame has.
  const size_t bars = acedGetAcadFrame()->controlBars().size();
  layer::CloseFileDlgBar();
  EXPECT_EQ(layer::fileDlgBar(), nullptr);
  EXPECT_EQ(acedGetAcadFrame()->controlBars().size(), bars - 1);
}

TEST_F(LibraryBar, TheTreeShowsTheFoldersSortedAndTheFolderPicked) {
  // Made before the bar opens, because the list is filled on opening and the check below expects
  // its one row.
  touch(root_ / "plans" / "a.dwg");
  CTreeDlg& dialog = openOn(root_ / "plans");
  HTREEITEM top = dialog.tree().GetRootItem();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(dialog.tree().GetItemText(top), text(root_ / "plans"));
  EXPECT_EQ(childTexts(dialog, top), (std::vector<CString>{L"archive", L"Beta", L"Zone"}));
  // Lower case on purpose: the search compares without case and must find "Zone".
  HTREEITEM zone = dialog.tree().FindChildByText(top, L"zone");
  ASSERT_NE(zone, nullptr);
  // The worker found "deep" below Zone, so addChildren gave it the one empty child; "deep" itself
  // is not shown yet.
  EXPECT_EQ(childTexts(dialog, zone), std::vector<CString>{L""});  // can be expanded
  EXPECT_EQ(dialog.fileList().GetItemCount(), 1);

  // A folder deeper down: expanded on the way, read again, selected; its files listed.
  touch(root_ / "plans" / "Zone" / "deep" / "b.dwg");
  // A second kind of file, so the count of 2 below shows that the list is not limited to drawings.
  touch(root_ / "plans" / "Zone" / "deep" / "c.png");
  ASSERT_TRUE(dialog.tree().SelectFolderPath(text(root_ / "plans" / "Zone" / "deep")));
  // The selection was made in code, so the test sends the dialog the notification itself; that is
  // what moves the current folder and fills the list.
  Notification selected(Event::TreeSelChanged, CTreeDlg::kTree);
  selected.treeItem = dialog.tree().GetSelectedItem();
  dialog.notify(selected);
  EXPECT_EQ(dialog.tree().ItemPathOf(dialog.tree().GetSelectedItem()),
            text(root_ / "plans" / "Zone" / "deep"));
  EXPECT_EQ(dialog.currentFolder(), text(root_ / "plans" / "Zone" / "deep"));
  EXPECT_EQ(dialog.fileList().GetItemCount(), 2);
}

TEST_F(LibraryBar, AFolderThatDoesNotExistLeavesTheTreeEmptyAndTheListAsItWas) {
  touch(root_ / "plans" / "a.dwg");
  CTreeDlg& dialog = openOn(root_ / "plans");
  ASSERT_EQ(dialog.fileList().GetItemCount(), 1);
  // Typing alone changes nothing here; the dialog takes the folder over when the field loses the
  // focus, which the test reports next.
  dialog.SetDlgItemText(CTreeDlg::kFolders, text(root_ / "missing"));
  Notification left(Event::KillFocus, CTreeDlg::kFolders);
  dialog.notify(left);
  dialog.TakeFolderTree(true);
  // ShowFolderTree deletes the old items before it looks at whether the root exists, so nothing of
  // "plans" remains, while the list keeps its one row.
  EXPECT_EQ(dialog.tree().GetCount(), 0u);
  EXPECT_EQ(dialog.fileList().GetItemCount(), 1);
}

TEST_F(LibraryBar, SixHundredFilesAreListedAndRowsFromFiveHundredHaveNoIcon) {
  // 600 files go well past the 500 rows that get an icon.
  for (int i = 0; i < 600; ++i) touch(root_ / "plans" / ("f" + std::to_string(i) + ".txt"));
  CTreeDlg& dialog = openOn(root_ / "plans");
  CListCtrl& list = dialog.fileList();
  ASSERT_EQ(list.GetItemCount(), 600);
  EXPECT_EQ(dialog.images().GetImageCount(), CTreeDlg::kImageSlots);
  // Both ends of the list and both sides of the limit: 499 is the last row with an icon, 500 the
  // first without.
  for (int row : {0, 499, 500, 599}) {
    EXPECT_EQ(int(list.GetItemData(row)), row);
    const bool hasIcon = dialog.images().image(row) != nullptr;
    EXPECT_EQ(hasIcon, row < 500) << row;
  }
  EXPECT_EQ(list.GetItemText(0, 1), L"1");
  const CString time = list.GetItemText(0, 2);
  // Ten characters of date, a space and five of time make 16; index 4 is the first dash and index
  // 13 the colon.
  EXPECT_EQ(time.GetLength(), 16) << time.GetString();  // YYYY-MM-DD HH:MM
  EXPECT_EQ(time[4], L'-');
  EXPECT_EQ(time[13], L':');
}

TEST_F(LibraryBar, ANewFolderGoesFirstAndTheFirstTenComeBackAfterARestart) {
  openOn(root_ / "plans");
  // Eleven folders each go in front of the one the bar opened on, which makes twelve: f10 at 0
  // down to f0 at 10, and "plans" at 11.
  for (int i = 0; i < 11; ++i) {
    const fs::path folder = root_ / ("f" + std::to_string(i));
    fs::create_directories(folder);
    CTreeDlg& dialog = *layer::fileDlgBar()->dialog();
    dialog.SetDlgItemText(CTreeDlg::kFolders, text(folder));
    // Losing the focus is what makes the dialog take the typed folder and store it.
    Notification left(Event::KillFocus, CTreeDlg::kFolders);
    dialog.notify(left);
  }
  CString stored;
  ASSERT_TRUE(M_GetPxaReg(L"dirtxt0", stored));
  EXPECT_EQ(stored, text(root_ / "f10"));
  // The stored list is longer than what comes back: entry 11 is still in the registry, though the
  // reopened bar shows ten.
  ASSERT_TRUE(M_GetPxaReg(L"dirtxt11", stored));
  EXPECT_EQ(stored, text(root_ / "plans"));
  ASSERT_TRUE(M_GetPxaReg(L"dwgfiledir", stored));
  EXPECT_EQ(stored, text(root_ / "f10"));

  layer::CloseFileDlgBar();  // a restart of the bar
  // Called directly and not through openOn, which would overwrite the dwgfiledir value this
  // restart is to start from.
  layer::FileDlgBarCmd();
  CTreeDlg& again = *layer::fileDlgBar()->dialog();
  CComboBox* folders = static_cast<CComboBox*>(again.GetDlgItem(CTreeDlg::kFolders));
  ASSERT_EQ(folders->GetCount(), 10);
  CString first, last;
  folders->GetLBText(0, first);
  folders->GetLBText(9, last);
  EXPECT_EQ(first, text(root_ / "f10"));
  // Ten entries from f10 downwards end at f1; f0 and "plans" fall off.
  EXPECT_EQ(last, text(root_ / "f1"));
}

TEST_F(LibraryBar, DrawingsOpenInTheHostAndOtherFilesWithTheirProgram) {
  touch(root_ / "plans" / "PLAN.DWG");
  touch(root_ / "plans" / "other.dwg");
  touch(root_ / "plans" / "plan.dwg.bak");
  CTreeDlg& dialog = openOn(root_ / "plans");
  // Gives the current drawing this path, so that the host has PLAN.DWG open when it is picked
  // below.
  ASSERT_EQ(pxaCurrentDrawing()->saveAs(text(root_ / "plans" / "PLAN.DWG")), Acad::eOk);

  dialog.OpenListedFile(L"PLAN.DWG");  // open already: made current, not opened again
  EXPECT_TRUE(pxaTakePostedLines().empty());
  dialog.OpenListedFile(L"other.dwg");
  // Taking the lines also empties the queue, so they are kept for the checks that follow.
  const std::vector<std::wstring> posted = pxaTakePostedLines();
  ASSERT_FALSE(posted.empty());
  std::wstring all;
  // Joined with "|" so that one search proves the command and the full path stand in two lines
  // directly after each other.
  for (const std::wstring& line : posted) all += line + L"|";
  EXPECT_NE(all.find(L"_.OPEN|" + std::wstring(text(root_ / "plans" / "other.dwg")) + L"|"),
            std::wstring::npos)
      << all;
  // The name contains ".dwg" but does not end in it, so it must go to the shell and not to the
  // host.
  dialog.OpenListedFile(L"plan.dwg.bak");
  EXPECT_TRUE(pxaTakePostedLines().empty());
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  EXPECT_EQ(pxaShellRequests()[0].program, L"xdg-open");
  EXPECT_EQ(pxaShellRequests()[0].argument, text(root_ / "plans" / "plan.dwg.bak"));

  // SDI refuses with its message; nothing opens.
  M_SetSysVar(L"SDI", 1);
  // One answer for the one message box; that none is left afterwards proves the box was shown.
  QueuedActions answers{L"click ok"};
  SilentOutput output;
  DialogRunner runner(answers, output);
  ScopedDialogRunner scoped(runner);
  EXPECT_FALSE(dialog.OpenDrawingInHost(text(root_ / "plans" / "other.dwg")));
  // Set back before the last checks, so that later tests find the variable at 0 even when one of
  // these fails.
  M_SetSysVar(L"SDI", 0);
  EXPECT_EQ(answers.left(), 0u);
  EXPECT_TRUE(pxaTakePostedLines().empty());
}

TEST_F(LibraryBar, APickedFileIsPreviewed) {
  // A real picture is needed here, since the single byte from touch, used for broken.jpg, cannot
  // be decoded.
  fs::copy_file(fs::path(PXA_SOURCE_DIR) / "dist" / "support" / "pxa" / "117.png",
                root_ / "plans" / "icon.png");
  touch(root_ / "plans" / "broken.jpg");
  // Saved through the database so that site.dwg is a true drawing file.
  AcDbDatabase drawing;
  ASSERT_EQ(drawing.saveAs(text(root_ / "plans" / "site.dwg")), Acad::eOk);
  CTreeDlg& dialog = openOn(root_ / "plans");
  CStatic* preview = static_cast<CStatic*>(dialog.GetDlgItem(CTreeDlg::kPreview));
  // Finds the row by name because FilesOf keeps the order the folder gives, then reports it as
  // selected the way the list would.
  auto pick = [&](const wchar_t* name) {
    for (int row = 0; row < dialog.fileList().GetItemCount(); ++row) {
      if (dialog.fileList().GetItemText(row, 0) != name) continue;
      Notification n(Event::ItemChanged, CTreeDlg::kFileList);
      n.item = row;
      n.newState = LVIS_SELECTED;
      dialog.notify(n);
    }
  };
  pick(L"icon.png");
  EXPECT_NE(preview->GetPicture(), nullptr);
  EXPECT_EQ(preview->GetPictureName(), L"icon.png");
  pick(L"broken.jpg");
  // Picked right after a good picture, so null shows that the old preview is cleared and not left
  // standing.
  EXPECT_EQ(preview->GetPicture(), nullptr);
  pick(L"site.dwg");
  EXPECT_NE(preview->GetPicture(), nullptr);
  EXPECT_EQ(preview->GetPictureName(), L"site.dwg");
}

TEST_F(LibraryBar, ANewFolderStopsTheOlderWorkerAndNoneOutlivesTheBar) {
  // Many folders give the first worker something to be stopped in. The result does not depend on
  // timing, since stop() joins and clears whether or not it had finished.
  for (int i = 0; i < 200; ++i) fs::create_directories(root_ / "many" / std::to_string(i));
  layer::FolderTreeWorker worker;
  worker.start(text(root_ / "many"));
  worker.start(text(root_ / "plans"));  // the first is stopped and waited for
  std::optional<layer::FolderLevel> level = worker.take(true);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->root, text(root_ / "plans"));
  EXPECT_EQ(level->subfolders.size(), 3u);
  // The thread is joined already, so this returns at once with nothing.
  EXPECT_FALSE(worker.take(true).has_value());  // taken once

  registry_.set(L"dwgfiledir", text(root_ / "many"));
  // openOn would wait for the worker; here the bar must be closed while the reading may still be
  // going on.
  layer::FileDlgBarCmd();
  layer::CloseFileDlgBar();  // joins the running worker
  EXPECT_EQ(layer::fileDlgBar(), nullptr);
}

TEST_F(LibraryBar, TheRootFolderKeepsItsSlash) {
  CTreeDlg& dialog = openOn("/");
  HTREEITEM top = dialog.tree().GetRootItem();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(dialog.tree().GetItemText(top), L"/");
  // Relies on the machine's root folder having at least one sub-folder.
  HTREEITEM first = dialog.tree().GetChildItem(top);
  ASSERT_NE(first, nullptr);
  // The expected path has a single slash; joining the top text "/" with another slash would give
  // two.
  const CString path = L"/" + dialog.tree().GetItemText(first);
  EXPECT_EQ(dialog.tree().ItemPathOf(first), path);
  // The trailing slash is trimmed first. The top item "/" then matches by its one character and
  // leaves the folder's name as the one part to find.
  EXPECT_TRUE(dialog.tree().SelectFolderPath(path + L"/"));
  // The same handle is expected because ExpandFolder replaces the children of the item and not the
  // item itself.
  EXPECT_EQ(dialog.tree().GetSelectedItem(), first);
}

TEST_F(LibraryBar, ADoubleClickedFolderOpensWithItsFoldersReadAgainAndCloses) {
  CTreeDlg& dialog = openOn(root_ / "plans");
  HTREEITEM zone = dialog.tree().FindChildByText(dialog.tree().GetRootItem(), L"Zone");
  ASSERT_NE(zone, nullptr);
  // Added after the tree was read, so it can appear only if the double click reads the folder
  // again.
  fs::create_directories(root_ / "plans" / "Zone" / "added");
  Notification open(Event::DblClick, CTreeDlg::kTree);
  open.treeItem = zone;
  dialog.notify(open);
  // The empty child is gone, and both folders stand there in sorted order.
  EXPECT_EQ(childTexts(dialog, zone), (std::vector<CString>{L"added", L"deep"}));
  EXPECT_TRUE(dialog.tree().GetItemState(zone, TVIS_EXPANDED) & TVIS_EXPANDED);
  // The same event on a folder that is open closes it.
  Notification close(Event::DblClick, CTreeDlg::kTree);
  close.treeItem = zone;
  dialog.notify(close);
  EXPECT_FALSE(dialog.tree().GetItemState(zone, TVIS_EXPANDED) & TVIS_EXPANDED);
  // Closing drops the folders read and leaves the one empty child, so the next opening reads the
  // disk again.
  EXPECT_EQ(childTexts(dialog, zone), std::vector<CString>{L""});
}
