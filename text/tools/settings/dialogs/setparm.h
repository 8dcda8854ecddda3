// setparm "绘图参数设置": the drawing's scale, text height and unit and the code standard; closing a
// list recomputes the height, OK stores the values (and stays open without a drawing).
#pragma once

#include "host/win/dialog.h"
#include "text/tools/settings/drawing_parameters.h"

namespace text {

class setparm : public CDialog {
 public:
  enum : int { kScale = 1030, kHeight = 1031, kUnit = 1032, kCodeType = 1033 };
  static const DialogTemplate kTemplate;

  explicit setparm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnCloseUpScale() { takeListEntry(kScale, values_.scale); }
  void OnCloseUpUnit() { takeListEntry(kUnit, values_.unit); }
  // Takes every control, then the entry selected in the list, and shows the height that suits.
  void takeListEntry(int list, CString& member);

  DrawingParameters values_;
};

}  // namespace text
