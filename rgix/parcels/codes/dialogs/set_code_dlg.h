// CSetCodeDlg: the land-use code editor. The tree of categories of the current data folder's
// LandCode.dat is edited in memory and filed by "保存"; nodes are moved by dragging them.
#pragma once

#include <vector>

#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"
#include "host/win/ole_drag_drop.h"
#include "plandb/helpers/land_codes/land_codes.h"

class CArchive;

namespace rgix {

class CSetCodeDlg;

// The tree's drop target: a node dropped onto another becomes its next sibling.
class CTreeDropTarget : public COleDropTarget {
 public:
  CSetCodeDlg* m_owner = nullptr;

  DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
  void OnDragLeave(CWnd* window) override;
  BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
};

class CSetCodeDlg : public CDialog {
 public:
  enum : int { kTree = 282, kAdd = 423, kModify = 300, kDelete = 422, kDefaults = 432 };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;
  static constexpr int kColumns = plandb::kLandCodeColumns;

  explicit CSetCodeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;  // "保存"
  const MessageMap& GetMessageMap() const override;

  // Reads the data folder's table into the tree; the tree stays empty when it cannot be read.
  void LoadTable();
  // Replaces the tree by the built-in tree of a code standard.
  void LoadDefaults(int codeType);
  // Files the tree through a temporary file: false, and why, when it could not be written.
  bool SaveTable(CString& why) const;

  // The drop target's side of a drag.
  void dragOver(CPoint point);
  void dragLeave();
  bool drop();

  CTreeCtrl m_tree;
  std::vector<CString> m_nodes;  // node n holds columns 19n to 19n+18
  HTREEITEM m_selected = nullptr;
  CString m_fileName = plandb::kLandCodeFile;
  plandb::ParameterFileRead m_read;  // how the table read when the editor opened

 private:
  void clear();
  HTREEITEM insertNode(const std::vector<CString>& columns, HTREEITEM parent, bool hasChildren,
                       HTREEITEM after = TVI_LAST);
  int readList(CArchive& ar, HTREEITEM parent, int depth);
  std::vector<plandb::LandCodeNode> nodesUnder(HTREEITEM parent) const;
  std::vector<CString> columnsOf(HTREEITEM item) const;
  bool holdsNode(HTREEITEM item) const;
  void moveChildren(HTREEITEM from, HTREEITEM to);

  void OnSelChanged(Notification& n);
  void OnDblClick(Notification& n);
  void OnRightClick();
  void OnBeginDrag(Notification& n);
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnDefaults();

  CTreeDropTarget m_dropTarget;
  bool m_registered = false;
  bool m_dragging = false;
};

}  // namespace rgix
