// CSetYdCodeDlg: the land-use code tree (template 134): an empty tree with its pictures and its
// right-click menu; "保存" closes it with OK, "关闭" with Cancel, "缺省值" changes nothing, and
// nothing is read or stored.
#pragma once

#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "host/win/ole_drag_drop.h"

namespace text {

class CSetYdCodeDlg;

// The tree's drop target, kept by the dialog but never registered with the tree.
class CTreeDropTarget : public COleDropTarget {
 public:
  CSetYdCodeDlg* m_owner = nullptr;
};

class CSetYdCodeDlg : public CDialog {
 public:
  enum : int { kTree = 1081, kDefaults = 3 };
  static const DialogTemplate kTemplate;

  explicit CSetYdCodeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  CTreeCtrl m_tree;
  CTreeDropTarget m_dropTarget;
  CImageList m_images;
  HTREEITEM m_lastHit = nullptr;  // the item of the last right click

 private:
  void OnDefaults() {}
  void OnRightClick(Notification& n);
  void OnAnswerZero(Notification& n) { n.result = 0; }
};

}  // namespace text
