// Combo boxes (drop-down, drop-list, sorted) and list boxes.
#pragma once
#include <vector>

#include "host/win/window.h"

enum : int { CB_ERR = -1, LB_ERR = -1 };

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
  bool selected = false;  // multiple-selection list boxes
};

// Items of a combo or list box; a combo's edit part is the window text.
struct ListState : WindowState {
  std::vector<ListItem> items;
  int current = -1;
  bool droppedDown = false;
  bool sorted() const;
  int add(const CString& text);                // at the end, or in order when sorted
  int insert(int index, const CString& text);  // -1 appends
  int find(int after, const CString& text,
           bool exact) const;  // case-insensitive; prefix unless exact
  bool valid(int index) const { return index >= 0 && index < int(items.size()); }
  void select(int index);  // sets the current item and a combo's edit part
};

class CComboBox : public CWnd {
 public:
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);  // answers the count left, or CB_ERR
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);                       // -1 clears; CB_ERR when out of range
  int GetLBText(int index, CString& text) const;  // answers the length, or CB_ERR
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR prefix) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int SelectString(int startAfter, LPCTSTR prefix);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  BOOL LimitText(int) { return TRUE; }
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
};

class CListBox : public CWnd {
 public:
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR prefix) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int SelectString(int startAfter, LPCTSTR prefix);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int GetSel(int index) const;                // multiple selection
  int SetSel(int index, BOOL select = TRUE);  // -1 takes every item
  int GetSelCount() const;
  int GetSelItems(int max, int* indexes) const;
};
