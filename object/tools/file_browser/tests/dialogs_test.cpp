// The browser and the file information dialog in a drawing: a search through the menu, the rows,
// the sort, the information and preview of a selected drawing, the list's own menu and folders
// opened; the text "文件信息" stored and shown again.
#include <cstdio>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/win/shell_open.h"
#include "object/tests/support/road_fixture.h"
#include "object/tools/file_browser/dialogs/file_info_dialog.h"
#include "object/tools/file_browser/dialogs/file_view_dialog.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/working_database.h"

using namespace object::file_browser;

namespace {

class FileBrowser : public roadtest::RoadTest {
 protected:
  // Requests to open a folder are recorded for the tests to read. The destructor also clears the
  // record, so each test counts from none.
  FileBrowser() { pxaRecordShellRequests(true); }
  ~FileBrowser() override {
    pxaClearShellRequests();
    pxaRecordShellRequests(false);
  }
  // A drawing of `lines` lines holding the title-block values.
  CString drawingFile(const wchar_t* relative, int lines,
                      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values = {}) {
    AcDbDatabase db;
    {
      // M_SetXrecord takes no database, so db is made the working one for this block.
      plandb::WorkingDatabase writing(&db);
      for (int i = 0; i < lines; ++i)
        appendToBlock(db.modelSpaceId(), new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 9, 0)));
      for (const auto& [key, text] : values) EXPECT_EQ(M_SetXrecord(key, text), 1);
    }
    const CString path = joinPath(folder.path(), relative);
    makeFolders(folderOf(path));
    EXPECT_EQ(db.saveAs(path), Acad::eOk);
    return path;
  }
  // The texts of one column from the top row down, which shows both the content and the order of
  // the list.
  std::vector<CString> column(dwgfileview& dialog, int column) const {
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(dwgfileview::kList));
    std::vector<CString> texts;
    for (int row = 0; row < list->GetItemCount(); ++row) texts.push_back(list->GetItemText(row, column));
    return texts;
  }
  CString text(CDialog& dialog, int id) const {
    CString t;
    dialog.GetDlgItemText(id, t);
    return t;
  }
  TemporaryFolder folder;
};

}  // namespace

TEST_F(FileBrowser, ASearchListsTheTreeSortsBySizeAndStopsWhenTold) {
  const CString small = drawingFile(L"a.dwg", 1);
  const CString large = drawingFile(L"sub/b.dwg", 200);
  const CString top = withTrailingSeparator(folder.path());
  dwgfileview dialog;
  std::vector<std::vector<CString>> names;
  CString status, stopped;
  // The index is that of the script line about to be played, counted from 0, so each check sees
  // the effect of the line before it: 3 comes after the wait, 4 and 5 after the two sorts, 6 after
  // the stop command.
  actions.beforeAnswer = [&](size_t line) {
    if (line == 3) status = text(dialog, dwgfileview::kStatus);
    if (line == 4 || line == 5) names.push_back(column(dialog, 0));
    if (line == 6) stopped = text(dialog, dwgfileview::kStatus);
  };
  const std::wstring chosen = L"folder " + std::wstring(folder.path().GetString());
  // "sort 135 1" clicks column 1, the size. The file with 200 lines is the larger, so the first
  // click puts a.dwg on top and the second puts b.dwg there.
  play({L"menu 138", chosen.c_str(), L"wait 5000", L"sort 135 1", L"sort 135 1", L"menu 101",
        L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(status, CString(L"已搜寻到2个文件!"));
  // Ascending at the first click, descending at the second, by value.
  EXPECT_EQ(names, (std::vector<std::vector<CString>>{{small, large}, {large, small}}));
  // The stop command still answers after the search has finished, as it asks only whether one was
  // started.
  EXPECT_EQ(stopped, CString(L"搜寻结束!"));
}

TEST_F(FileBrowser, ANewFolderStopsTheSearchStillRunningBeforeItsListBegins) {
  // Many folders give the first search enough work to be still under way when the second is asked
  // for. The files may be empty, since the search looks only at names and file status.
  for (int i = 0; i < 300; ++i) {
    const std::wstring name = L"old/part" + std::to_wstring(i) + L"/sheet.dwg";
    const CString path = joinPath(folder.path(), name.c_str());
    makeFolders(folderOf(path));
    std::FILE* f = std::fopen(nativePath(path).c_str(), "wb");
    std::fclose(f);
  }
  const CString kept = drawingFile(L"new/site.dwg", 1);
  dwgfileview dialog;
  std::vector<CString> names;
  CString status;
  actions.beforeAnswer = [&](size_t line) {
    if (line != 5) return;
    names = column(dialog, 0);
    status = text(dialog, dwgfileview::kStatus);
  };
  const std::wstring old = L"folder " + std::wstring(joinPath(folder.path(), L"old").GetString());
  const std::wstring now = L"folder " + std::wstring(joinPath(folder.path(), L"new").GetString());
  play({L"menu 138", old.c_str(), L"menu 138", now.c_str(), L"wait 5000", L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // A single row left over from the old folder would break this equality.
  EXPECT_EQ(names, std::vector<CString>{kept});
  EXPECT_EQ(status, CString(L"已搜寻到1个文件!"));
}

TEST_F(FileBrowser, ASelectedDrawingShowsItsTitleBlockOnceAndTheListsMenuWorks) {
  const CString path = drawingFile(L"plan/site.dwg", 3, {{L"说明", L"总平面"}, {L"工程名称", L"新区"}});
  // Sorts before site.dwg, so other.dwg is row 0 and site.dwg is row 1, the row the script picks.
  drawingFile(L"plan/other.dwg", 1);
  dwgfileview dialog;
  CString information, again, shown;
  std::vector<CString> left;
  actions.beforeAnswer = [&](size_t line) {
    if (line == 7) left = column(dialog, 0);
    if (line != 4) return;
    information = dialog.GetDlgItem(dwgfileview::kInformation)->GetWindowText();
    shown = static_cast<CStatic*>(dialog.GetDlgItem(dwgfileview::kPreview))->GetPictureName();
    // The same row selected again is not read again: the file changed meanwhile.
    drawingFile(L"plan/site.dwg", 3, {{L"说明", L"changed"}});
    // Sent straight to the dialog as a fresh selection of row 1, so only the comparison with the
    // last shown path can keep the file from being read again.
    Notification n(Event::ItemChanged, dwgfileview::kList);
    n.item = 1;
    n.newState = LVIS_SELECTED;
    dialog.notify(n);
    again = dialog.GetDlgItem(dwgfileview::kInformation)->GetWindowText();
  };
  const std::wstring chosen = L"folder " + std::wstring(folder.path().GetString());
  play({L"menu 138", chosen.c_str(), L"wait 5000", L"choose 135 #1", L"dblclick 135 #1",
        L"rclick 135 #1", L"menu 234", L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // The values were stored with 说明 first, yet 工程名称 is shown first: the order of the text does not
  // follow the order of storing.
  EXPECT_EQ(information, CString(L"工程名称:新区\r\n说明:总平面\r\n"));
  EXPECT_EQ(again, information);
  EXPECT_EQ(shown, CString(L"site.dwg"));
  // Exactly one request, from the double click; choosing the row and opening the list's menu ask
  // for none.
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  EXPECT_EQ(pxaShellRequests()[0].argument, folderOf(path));
  EXPECT_EQ(left, std::vector<CString>{joinPath(folder.path(), L"plan/other.dwg")});
}

TEST_F(FileBrowser, TheFileInformationIsStoredAndShownAgain) {
  {
    CfileInfo dialog;
    // The second "click ok" answers the success message, which appears before the dialog closes.
    play({L"set 149 第一期\r\n第二行", L"click ok", L"click ok"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(shown(L"message \"cadhost\" \"设置成功!\" ok")) << transcript();
  }
  CString stored;
  EXPECT_EQ(M_GetXrecord(kFileInfoKey, stored), 1);
  EXPECT_EQ(stored, CString(L"第一期\r\n第二行"));
  // A new dialog object, so the text it shows can come only from the drawing and not from a member
  // left over.
  CfileInfo dialog;
  CString opened;
  // Read while the dialog is open, just before the cancel, when OnInitDialog has already loaded
  // the text.
  actions.beforeAnswer = [&](size_t) { opened = dialog.m_text; };
  play({L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(opened, stored);
}
