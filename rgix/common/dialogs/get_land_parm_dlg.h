// CGetLandParmDlg: one text attribute of a parcel, typed or joined from texts picked in the
// drawing.
#pragma once

#include "host/win/dialog.h"

namespace rgix {

class CGetLandParmDlg : public CAcUiDialog {
 public:
  enum : int { kLabel = 235, kValue = 261, kPick = 4 };
  static const DialogTemplate kTemplate;

  explicit CGetLandParmDlg(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CString m_fieldName;  // set by the caller; the label reads it followed by ":"
  CString m_value;      // the starting value, and the result after OK

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnPick();
};

}  // namespace rgix
