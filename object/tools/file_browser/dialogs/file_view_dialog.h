// dwgfileview (DWG文件搜索): searches a folder tree for drawing files on a worker thread, lists
// them with size, time and attributes, shows the selected drawing's preview and title-block
// information, and opens a file's folder.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/dialog_worker.h"
#include "object/tools/file_browser/file_search.h"

namespace object::file_browser {

class dwgfileview : public CDialog {
 public:
  enum : int { kList = 135, kPreview = 139, kStatus = 140, kInformation = 146 };
  enum : int { kSearch = 138, kStop = 101, kRemoveRows = 234, kOpenFolder = 233 };
  static const DialogTemplate kTemplate;

  explicit dwgfileview(CWnd* parent = nullptr);
  ~dwgfileview() override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

  void OnSearch();
  void OnStop();
  void OnRemoveRows();
  void OnOpenFocusedFolder();
  void OnListRightClick(Notification& n);
  void OnListDblClick(Notification& n);
  void OnColumnClick(Notification& n);
  void OnItemChanged(Notification& n);
  void OnExit();

 private:
  void setUpList();
  void startSearch();
  // Stops a running search and carries out what it handed over; "搜寻结束!" when asked.
  void stopSearch(bool tell);
  void addRow(const DrawingFile& file);
  void openFolderOf(int row);
  void showPreview();

  PxaDialogWorker search_;
  CString currentFile_;
  CString searchFolder_;
  CString lastShown_;
  int sortOrder_[10] = {};
  CListCtrl list_;
  CStatic preview_;
};

}  // namespace object::file_browser
