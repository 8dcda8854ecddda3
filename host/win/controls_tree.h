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

enum : UINT { TVIS_SELECTED = 0x0002, TVIS_DROPHILITED = 0x0008, TVIS_EXPANDED = 0x0020 };
enum : UINT { TVHT_NOWHERE = 0x0001, TVHT_ONITEM = 0x0046 };
enum : int { TVSIL_NORMAL = 0, TVSIL_STATE = 2 };

class CImageList;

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
  CImageList* images = nullptr;
  bool contains(HTREEITEM item) const;
  HTREEITEM findPath(const CString& path) const;  // node texts from the top joined by "/"
  CString pathOf(HTREEITEM item) const;
  // The items shown, top to bottom: those whose ancestors are all expanded.
  std::vector<HTREEITEM> shownItems() const;
  bool itemRect(HTREEITEM item, CRect& rect, bool textOnly) const;  // false when not shown
};

// Headless layout: each shown item is a row of this height, indented by its level.
constexpr int kTreeRowHeight = 16;
constexpr int kTreeIndent = 19;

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
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SortChildren(HTREEITEM item);
  COLORREF SetBkColor(COLORREF color);
  BOOL EnsureVisible(HTREEITEM) { return TRUE; }
  // The item's row; FALSE when it is not shown.
  BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;
  // The shown item at a point of the client area, or null (flags TVHT_NOWHERE).
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  CImageList* SetImageList(CImageList* images, int kind);  // answers the list set before
  CImageList* GetImageList(int kind) const;
};
