// CColorListCtrl: a report list that paints chosen cells on a background colour of their own,
// keeping the cell colours with their rows as rows come and go.
#pragma once

#include <vector>

#include "host/win/controls_report.h"

namespace rgix {

class CColorListCtrl : public CListCtrl {
 public:
  // One cell's colour (COLORREF layout).
  struct CellColor {
    COLORREF color;
    int row;
    int column;
  };

  // Sets or replaces a cell's background and repaints at once.
  void SetCellColor(COLORREF color, int row, int column);
  // The background a cell is painted on: its own colour, else the list's.
  COLORREF cellBackground(int row, int column) const;
  const std::vector<CellColor>& cellColors() const { return cells_; }

  BOOL SetBkColor(COLORREF color);
  // The list's own operations, with the cell colours kept in step.
  int InsertItem(int index, LPCTSTR text, int image = -1);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();

 private:
  void OnItemInserted(int row);
  void OnItemDeleted(int row);
  void OnAllItemsDeleted() { cells_.clear(); }
  // Paints every cell of every row on its background.
  void paint();

  std::vector<CellColor> cells_;
  COLORREF background_ = 0xFFFFFF;  // the list's own, as the list starts
};

}  // namespace rgix
