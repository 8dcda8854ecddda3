/*
 * Keeps a short list of coloured cells beside the base list control and writes the backgrounds
 * back into it after a change. Row operations go to the base class first, and the stored rows move
 * only when it succeeds. Cells without an entry take the list's own background.
 */
#include "rgix/parcels/display/color_list_ctrl.h"

#include <algorithm>

namespace rgix {

void CColorListCtrl::SetCellColor(COLORREF color, int row, int column) {
  auto it = std::find_if(cells_.begin(), cells_.end(), [&](const CellColor& cell) {
    return cell.row == row && cell.column == column;
  });
  if (it != cells_.end())
    it->color = color;
  else
    cells_.push_back({color, row, column});
  paint();
}

COLORREF CColorListCtrl::cellBackground(int row, int column) const {
  for (const CellColor& cell : cells_)
    if (cell.row == row && cell.column == column) return cell.color;
  return background_;
}

BOOL CColorListCtrl::SetBkColor(COLORREF color) {
  if (!CListCtrl::SetBkColor(color)) return FALSE;
  background_ = color;
  paint();
  return TRUE;
}

int CColorListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  const int row = CListCtrl::InsertItem(index, text, image);
  if (row >= 0) {
    // Entries are shifted before painting, or colours would land on the rows' old places.
    OnItemInserted(row);
    paint();
  }
  return row;
}

BOOL CColorListCtrl::DeleteItem(int index) {
  if (!CListCtrl::DeleteItem(index)) return FALSE;
  OnItemDeleted(index);
  paint();
  return TRUE;
}

BOOL CColorListCtrl::DeleteAllItems() {
  if (!CListCtrl::DeleteAllItems()) return FALSE;
  OnAllItemsDeleted();
  return TRUE;
}

// An entry at the inserted row itself stays, and colours the new item.
void CColorListCtrl::OnItemInserted(int row) {
  for (CellColor& cell : cells_)
    if (cell.row > row) ++cell.row;
}

void CColorListCtrl::OnItemDeleted(int row) {
  // Entries of the deleted row go first: after deleting row 2, an entry from row 3 becomes row 2
  // and must not be erased with it.
  std::erase_if(cells_, [row](const CellColor& cell) { return cell.row == row; });
  for (CellColor& cell : cells_)
    if (cell.row > row) --cell.row;
}

void CColorListCtrl::paint() {
  // A list without columns still has column 0 painted.
  const int columns = std::max(1, GetColumnCount());
  for (int row = 0; row < GetItemCount(); ++row)
    for (int column = 0; column < columns; ++column)
      CListCtrl::SetCellColor(row, column, cellBackground(row, column));
}

}  // namespace rgix
