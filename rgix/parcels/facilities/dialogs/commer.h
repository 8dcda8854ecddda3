// commer: the facility symbols of the library with check boxes; Refresh reads the names again
// from the library drawing and writes the list file.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace rgix {

class commer : public CDialog {
 public:
  enum : int { kList = 236, kRefresh = 101, kHelp = 103 };
  static const DialogTemplate kTemplate;

  explicit commer(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  CStringArray m_selection;  // ticked at opening; the ticked names after OK

 private:
  void OnRefresh();
  void OnHelp();
  void showNames(const CStringArray& names);

  CListCtrl list_;
};

}  // namespace rgix
