// CTreeDlg: the contents of the drawing-file library bar: the remembered folders, the folder tree,
// the files of the chosen folder and a preview of the chosen file.
#pragma once

#include <memory>

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/icon.h"
#include "host/win/image_list.h"
#include "layer/library/dir_tree_ctrl.h"

namespace layer {

class CTreeDlg : public CDialog {
 public:
  enum : int {
    kPreview = 1000,
    kFolders = 1002,
    kFileList = 1012,
    kTree = 1018,
    kPickFolder = 1020,
    kTreeSplitter = 1024,
    kPreviewSplitter = 1025,
  };
  enum : UINT_PTR { kTreeTimer = 1 };  // picks up the tree the worker read
  static constexpr int kImageSlots = 500;
  static const DialogTemplate kTemplate;

  explicit CTreeDlg(CWnd* parent = nullptr);
  ~CTreeDlg() override;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}  // Enter and Escape never end the embedded dialog
  void OnCancel() override {}

  void GoToFolder();
  void SaveOrLoadFolderList(int save);
  void FillFileList(const CString& folder);
  void AddFileRow(const CString& name, const CString& size, const CString& time);
  void OpenListedFile(const CString& name);
  bool OpenDrawingInHost(const CString& path);
  void LoadImagePreview();
  void PaintPreview();
  // Shows the tree the worker read; with wait, waits for it first.
  void TakeFolderTree(bool wait);
  // Places the panes in a dialog of cx × cy.
  void LayoutPanes(int cx, int cy);

  const CString& currentFolder() const { return folder_; }
  CDirTreeCtrl& tree() { return tree_; }
  CListCtrl& fileList() { return list_; }
  CImageList& images() { return images_; }

 private:
  void OnFolderChosen();
  void OnFolderLeft();
  void OnPickFolder();
  void OnTreeSelChanged(Notification& n);
  void OnTreeDblClick(Notification& n);
  void OnFileItemChanged(Notification& n);
  void OnFileDblClick(Notification& n);
  void OnTreeTimer(UINT_PTR id);
  void setFolder(const CString& folder);

  CString folder_ = L"/";
  CString selectedName_;
  CComboBox folders_;
  CListCtrl list_;
  CStatic preview_;
  CDirTreeCtrl tree_;
  CImageList images_;
  std::shared_ptr<PxaIconImage> moduleIcon_;
  std::shared_ptr<PxaIconImage> picture_;  // the picture previewed, null when none
  FolderTreeWorker worker_;
};

}  // namespace layer
