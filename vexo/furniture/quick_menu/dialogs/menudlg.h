// The quick-menu builder menudlg (dialog 111, "快捷菜单"): the command items of the system menu
// file with check boxes; OK writes the ticked ones as the quick menu and puts it on the bar.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"

namespace vexo {

class menudlg : public CDialog {
 public:
  enum : int { kList = 1000 };
  static const DialogTemplate kTemplate;

  explicit menudlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CImageList m_images;
  CString m_supportFolder;  // set before the dialog is shown
  int m_sortDirection = 0;
  CListCtrl m_list;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;
  void OnColumnClick(Notification& n);

 private:
  void readSystemMenu();
  // The quick menu file written with the ticked rows' lines: how many, -1 when it could not be
  // created.
  int writeQuickMenu(const CString& path) const;
};

}  // namespace vexo
