/*
 * Runs combo boxes and list boxes on one ListState, which holds the items, the current index and,
 * for a combo, the edit text. The control calls reach that state through LIST_OR, and those that
 * behave alike in both classes go on to the shared helpers. Indexes count from zero and -1 means
 * no item, so whatever adds or removes items has to keep the current index on its item.
 */
#include "host/win/controls_list.h"

#include <cwctype>

namespace {

ListState* list(WindowState* s) { return dynamic_cast<ListState*>(s); }

// Compares letter by letter in lower case; when one text is the start of the other, the shorter
// comes first: "ab" against "ABC" gives 2 - 3 = -1.
int compareNoCase(const CString& a, const CString& b) {
  for (int i = 0;; ++i) {
    // The end is tested before the letters are read, so neither text is indexed past its length.
    if (i == a.GetLength() || i == b.GetLength()) return a.GetLength() - b.GetLength();
    wint_t x = std::towlower(wint_t(a[i])), y = std::towlower(wint_t(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
}

bool startsWithNoCase(const CString& text, const CString& prefix) {
  // The length test keeps a text shorter than the prefix from matching; an empty prefix matches
  // every item.
  return text.GetLength() >= prefix.GetLength() &&
         compareNoCase(text.Left(prefix.GetLength()), prefix) == 0;
}

}  // namespace

bool ListState::sorted() const {
  // Each kind of control has its own sort flag in the same style word, so the kind decides which
  // one is read.
  return kind == ControlKind::ComboBox ? (style & CBS_SORT) != 0 : (style & LBS_SORT) != 0;
}

int ListState::add(const CString& text) {
  int at = int(items.size());
  if (sorted()) {
    // Passing over equal texts too puts a new duplicate after the ones already there: adding "b"
    // to "a", "B", "c" gives index 2. The scan relies on the items already being in order.
    at = 0;
    while (at < int(items.size()) && compareNoCase(items[at].text, text) <= 0) ++at;
  }
  return insert(at, text);
}

// Puts the item exactly where asked, even in a sorted list. An index equal to the count appends; a
// larger one fails with -1.
int ListState::insert(int index, const CString& text) {
  if (index < 0) index = int(items.size());
  if (index > int(items.size())) return -1;
  items.insert(items.begin() + index, ListItem{text});
  // Keeps the same item current: with current 2, an insert at 1 makes it 3. No selection at -1
  // stays -1, as index is not negative here.
  if (current >= index) ++current;
  return index;
}

int ListState::find(int after, const CString& text, bool exact) const {
  int n = int(items.size());
  if (n == 0) return -1;
  // Of four items with after = 2, the order of search is 3, 0, 1, 2, so the item at after is tried
  // last. An after outside the list starts at item 0.
  int start = (after < 0 || after >= n) ? 0 : after + 1;
  // Searches the whole list once, wrapping round from the item after startAfter.
  for (int k = 0; k < n; ++k) {
    int i = (start + k) % n;
    if (exact ? compareNoCase(items[i].text, text) == 0 : startsWithNoCase(items[i].text, text))
      return i;
  }
  return -1;
}

// An invalid index clears the selection. In a combo this also replaces the edit text, with the
// item's text or with nothing.
void ListState::select(int index) {
  current = valid(index) ? index : -1;
  if (kind == ControlKind::ComboBox) text = current >= 0 ? items[current].text : CString();
}

// Declares s for the rest of the method, or returns fail when the window is null or holds another
// kind of state. Methods without a result pass an empty argument.
#define LIST_OR(fail)          \
  ListState* s = list(m_hWnd); \
  if (!s) return fail

// Shared bodies of the combo and list box calls.
namespace {

int deleteItem(ListState* s, UINT index) {
  if (!s->valid(int(index))) return -1;
  s->items.erase(s->items.begin() + index);
  // Deleting the current item clears the selection, and a combo's edit text with it. Deleting an
  // earlier one only lowers the index, since the same item stays current.
  if (s->current == int(index))
    s->select(-1);
  else if (s->current > int(index))
    --s->current;
  return int(s->items.size());
}

int itemText(const ListState* s, int index, CString& text) {
  if (!s->valid(index)) return -1;
  text = s->items[index].text;
  return text.GetLength();
}

int setData(ListState* s, int index, DWORD_PTR data) {
  if (!s->valid(index)) return -1;
  s->items[index].data = data;
  return 0;
}

int setCurrent(ListState* s, int index) {
  if (index != -1 && !s->valid(index)) {
    // An index out of range still drops the old selection before the call fails.
    s->select(-1);
    return -1;
  }
  s->select(index);
  return index;
}

// Selects the first match; when there is none, the earlier selection stays.
int selectPrefix(ListState* s, int after, LPCTSTR prefix) {
  int i = s->find(after, prefix, false);
  if (i >= 0) s->select(i);
  return i;
}

}  // namespace

int CComboBox::AddString(LPCTSTR text) {
  LIST_OR(CB_ERR);
  return s->add(text);
}
int CComboBox::InsertString(int index, LPCTSTR text) {
  LIST_OR(CB_ERR);
  return s->insert(index, text);
}
int CComboBox::DeleteString(UINT index) {
  LIST_OR(CB_ERR);
  return deleteItem(s, index);
}
void CComboBox::ResetContent() {
  LIST_OR();
  s->items.clear();
  // Also empties a combo's edit text, which clearing the items alone would leave standing.
  s->select(-1);
}
int CComboBox::GetCount() const {
  LIST_OR(CB_ERR);
  return int(s->items.size());
}
int CComboBox::GetCurSel() const {
  LIST_OR(CB_ERR);
  return s->current;
}
int CComboBox::SetCurSel(int index) {
  LIST_OR(CB_ERR);
  return setCurrent(s, index);
}
int CComboBox::GetLBText(int index, CString& text) const {
  LIST_OR(CB_ERR);
  return itemText(s, index, text);
}
int CComboBox::GetLBTextLen(int index) const {
  LIST_OR(CB_ERR);
  return s->valid(index) ? s->items[index].text.GetLength() : CB_ERR;
}
int CComboBox::FindString(int after, LPCTSTR prefix) const {
  LIST_OR(CB_ERR);
  return s->find(after, prefix, false);
}
int CComboBox::FindStringExact(int after, LPCTSTR text) const {
  LIST_OR(CB_ERR);
  return s->find(after, text, true);
}
int CComboBox::SelectString(int after, LPCTSTR prefix) {
  LIST_OR(CB_ERR);
  return selectPrefix(s, after, prefix);
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  LIST_OR(CB_ERR);
  return setData(s, index, data);
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  LIST_OR(DWORD_PTR(CB_ERR));
  // The error is -1 widened to DWORD_PTR, so item data of that same value can't be told from a
  // failure.
  return s->valid(index) ? s->items[index].data : DWORD_PTR(CB_ERR);
}
void CComboBox::ShowDropDown(BOOL show) {
  LIST_OR();
  s->droppedDown = show != FALSE;
}
BOOL CComboBox::GetDroppedState() const {
  LIST_OR(FALSE);
  return s->droppedDown;
}

int CListBox::AddString(LPCTSTR text) {
  LIST_OR(LB_ERR);
  return s->add(text);
}
int CListBox::InsertString(int index, LPCTSTR text) {
  LIST_OR(LB_ERR);
  return s->insert(index, text);
}
int CListBox::DeleteString(UINT index) {
  LIST_OR(LB_ERR);
  return deleteItem(s, index);
}
void CListBox::ResetContent() {
  LIST_OR();
  s->items.clear();
  s->select(-1);
}
int CListBox::GetCount() const {
  LIST_OR(LB_ERR);
  return int(s->items.size());
}
int CListBox::GetCurSel() const {
  LIST_OR(LB_ERR);
  return s->current;
}
int CListBox::SetCurSel(int index) {
  LIST_OR(LB_ERR);
  return setCurrent(s, index);
}
int CListBox::GetText(int index, CString& text) const {
  LIST_OR(LB_ERR);
  return itemText(s, index, text);
}
int CListBox::GetTextLen(int index) const {
  LIST_OR(LB_ERR);
  return s->valid(index) ? s->items[index].text.GetLength() : LB_ERR;
}
int CListBox::FindString(int after, LPCTSTR prefix) const {
  LIST_OR(LB_ERR);
  return s->find(after, prefix, false);
}
int CListBox::FindStringExact(int after, LPCTSTR text) const {
  LIST_OR(LB_ERR);
  return s->find(after, text, true);
}
int CListBox::SelectString(int after, LPCTSTR prefix) {
  LIST_OR(LB_ERR);
  return selectPrefix(s, after, prefix);
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
  LIST_OR(LB_ERR);
  return setData(s, index, data);
}
DWORD_PTR CListBox::GetItemData(int index) const {
  LIST_OR(DWORD_PTR(LB_ERR));
  return s->valid(index) ? s->items[index].data : DWORD_PTR(LB_ERR);
}

int CListBox::GetSel(int index) const {
  LIST_OR(LB_ERR);
  if (!s->valid(index)) return LB_ERR;
  // Multiple-selection boxes keep a flag in each item; the others have just the current index to
  // compare with.
  return (s->style & LBS_MULTIPLESEL) ? s->items[index].selected : index == s->current;
}

// Sets the items' flags and leaves the current index alone.
int CListBox::SetSel(int index, BOOL select) {
  LIST_OR(LB_ERR);
  if (index != -1 && !s->valid(index)) return LB_ERR;
  for (int i = 0; i < int(s->items.size()); ++i)
    if (index == -1 || i == index) s->items[i].selected = select != FALSE;
  return 0;
}

int CListBox::GetSelCount() const {
  LIST_OR(LB_ERR);
  int n = 0;
  for (const ListItem& item : s->items) n += item.selected;
  return n;
}

// Writes the flagged indexes in ascending order and stops at max, so the caller's array needs room
// for max entries.
int CListBox::GetSelItems(int max, int* indexes) const {
  LIST_OR(LB_ERR);
  int n = 0;
  for (int i = 0; i < int(s->items.size()) && n < max; ++i)
    if (s->items[i].selected) indexes[n++] = i;
  return n;
}
