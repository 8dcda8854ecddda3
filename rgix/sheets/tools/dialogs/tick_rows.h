// The tick menu of the check-box layer and layout lists: menu 116 with "全部选择", "全部清除",
// "选择" and "清除".
#pragma once

#include "host/win/controls_report.h"
#include "host/win/menu.h"

namespace rgix {

enum : UINT { kTickAll = 429, kUntickAll = 430, kTickSelected = 431, kUntickSelected = 433 };

// Shows menu 116 for the list at the cursor; "选择" and "清除" are greyed without a selected row.
void ShowTickMenu(CListCtrl& list, CWnd* owner);
void TickAllRows(CListCtrl& list, BOOL tick);
void OnTickSelectedRows(CListCtrl& list);
void OnUntickSelectedRows(CListCtrl& list);

}  // namespace rgix
