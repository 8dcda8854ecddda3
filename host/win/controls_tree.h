// CTreeCtrl: trees of text nodes with item data, selection, expansion and a drop target.
#pragma once
#include <memory>
#include <vector>

#include "host/win/window.h"

struct TreeNode {
  CString text;
  DWORD_PTR data = 0;
  int image = 0, selectedImage = 0;
  bool expanded = false;
  bool hasChildrenFlag = false;  // shows the child button before children are added
  TreeNode* parent = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children;
};

// Place markers of InsertItem, as the framework's.
extern const HTREEITEM TVI_ROOT;
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;
extern const HTREEITEM TVI_SORT;

enum : UINT { TVE_COLLAPSE = 1, TVE_EXPAND = 2, TVE_TOGGLE = 3 };
enum : UINT {
  TVGN_ROOT = 0,
  TVGN_NEXT = 1,
  TVGN_PREVIOUS = 2,
  TVGN_PARENT = 3,
  TVGN_CHILD = 4,
  TVGN_CARET = 9
};

struct TreeState : WindowState {
  TreeNode root;
  HTREEITEM selected = nullptr;
  HTREEITEM dropHighlight = nullptr;
  COLORREF backColor = 0xFFFFFF;
  bool contains(HTREEITEM item) const;
  HTREEITEM findPath(const CString& path) const;  // node texts from the top joined by "/"
  CString pathOf(HTREEITEM item) const;
};

class CTreeCtrl : public CWnd {
 public:
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL ItemHasChildren(HTREEITEM item) const;
  BOOL SetItemHasChildren(HTREEITEM item, BOOL has);  // the child button before children exist
  BOOL SelectItem(HTREEITEM item);
  HTREEITEM GetSelectedItem() const;
  BOOL SelectDropTarget(HTREEITEM item);
  HTREEITEM GetDropHilightItem() const;
  BOOL Expand(HTREEITEM item, UINT code);
  BOOL SortChildren(HTREEITEM item);
  COLORREF SetBkColor(COLORREF color);
  BOOL EnsureVisible(HTREEITEM) { return TRUE; }
};
