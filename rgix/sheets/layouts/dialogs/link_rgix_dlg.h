// CLinkRgixDlg: the parcels by number and land-use code; the caller takes the number of the row
// chosen last.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"

namespace rgix {

class CLinkRgixDlg : public CDialog {
 public:
  enum : int { kList = 367 };
  static const DialogTemplate kTemplate;

  explicit CLinkRgixDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  // Number, code, number, code ... of every parcel, in table order.
  CStringArray m_pairs;
  // The number shown chosen at the start, and the one chosen last.
  CString m_number;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnItemChanged(Notification& n);

  CImageList rowHeight_;  // one picture 1 by 20: rows 20 pixels high
  CListCtrl list_;
};

}  // namespace rgix
