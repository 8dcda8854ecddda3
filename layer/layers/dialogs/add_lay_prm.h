// CAddLayPrm: one row of the standard layer table (key, layer name, colour, linetype), filled by
// the caller before and read after the dialog.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/dialog.h"

namespace layer {

class CAddLayPrm : public CDialog {
 public:
  enum : int { kKey = 1002, kName = 1003, kColour = 1004, kLinetype = 1015 };
  static const DialogTemplate kTemplate;

  explicit CAddLayPrm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_key, m_name, m_linetype;
  DWORD m_colour = 0;  // packed

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnColour();
  void showColour();

  CColorButton colourButton_;
  DWORD chosen_ = 0;
};

}  // namespace layer
