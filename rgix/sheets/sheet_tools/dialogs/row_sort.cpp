/*
 * Orders the rows of a report list by calling SortItems with a comparison that gets two row
 * indexes as item data and fetches the texts of the chosen column from the list itself.
 */
#include "rgix/sheets/sheet_tools/dialogs/row_sort.h"

namespace rgix {
namespace {

struct SortOrder {
  const CListCtrl* list;
  int column;
  bool ascending;
};

int compareRows(LPARAM first, LPARAM second, LPARAM data) {
  const auto* order = reinterpret_cast<const SortOrder*>(data);
  const int result = order->list->GetItemText(int(first), order->column)
                         .CompareNoCase(order->list->GetItemText(int(second), order->column));
  return order->ascending ? result : -result;
}

}  // namespace

void SortRowsByColumn(CListCtrl& list, int column, bool ascending) {
  // Whatever the caller kept as item data is overwritten.
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemData(row, row);
  // A local is enough here, as SortItems uses it only until it returns.
  const SortOrder order{&list, column, ascending};
  list.SortItems(&compareRows, DWORD_PTR(&order));
}

}  // namespace rgix
