// Dialogs around a report list with check boxes (list 367) and its tick menu 116: "全部选择",
// "全部清除", "选择" and "清除".
#pragma once

#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"

namespace rgix {

enum : UINT { kTickAll = 429, kUntickAll = 430, kTickSelected = 431, kUntickSelected = 433 };

void OnTickSelectedRows(CListCtrl& list);
void OnUntickSelectedRows(CListCtrl& list);

class CTickListDialog : public CDialog {
 public:
  enum : int { kList = 367 };
  using CDialog::CDialog;
  const MessageMap& GetMessageMap() const override;

 protected:
  // Binds the list, empties it and gives it check boxes and these left-aligned columns.
  void SetUpList(std::initializer_list<std::pair<const wchar_t*, int>> columns);

  CListCtrl list_;

 private:
  // Menu 116 at the cursor; "选择" and "清除" are greyed without a selected row.
  void OnContextMenu();
  void OnTickAll();
  void OnUntickAll();
  void OnTickSelected();
  void OnUntickSelected();
};

}  // namespace rgix
