// GetRgixCode: chooses which parcel value to take out of index blocks, among the captions of a
// parcel's value texts.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class GetRgixCode : public CDialog {
 public:
  enum : int { kCaptions = 275 };
  static const DialogTemplate kTemplate;

  explicit GetRgixCode(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_caption;  // the chosen caption after OK

 private:
  CComboBox captions_;
};

}  // namespace rgix
