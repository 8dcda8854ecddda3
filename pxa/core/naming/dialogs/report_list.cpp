/*
 * Prepares a list control when its dialog opens; the caller inserts rows after it returns.
 */
#include "pxa/core/naming/dialogs/report_list.h"

#include "host/win/data_exchange.h"

namespace pxa {

void setUpReportList(CDialog& dialog, int id, CListCtrl& list,
                     std::span<const ReportColumn> columns) {
  constexpr DWORD kListStyle = 0x2031;
  CDataExchange bind(&dialog, FALSE);
  DDX_Control(&bind, id, list);
  list.DeleteAllItems();
  while (list.GetColumnCount() > 0) list.DeleteColumn(0);
  const int w = list.GetStringWidth(L"龙");
  // With "龙" 14 pixels wide, a column of 12 characters gets 12 * 14 + 15 = 183 pixels.
  for (int c = 0; c < int(columns.size()); ++c)
    list.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].characters * w + 15);
  list.SetExtendedStyle(list.GetExtendedStyle() | kListStyle);
}

}  // namespace pxa
