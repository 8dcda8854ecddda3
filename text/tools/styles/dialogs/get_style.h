// cGetStyle "字体设置": picks a Chinese TrueType family, a style of the drawing or a single-line
// style; OK makes a style of that name current and sets TEXTSIZE to the drawing's text height.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace text {

class cGetStyle : public CDialog {
 public:
  enum : int { kNames = 1000, kChosen = 1001 };
  static const DialogTemplate kTemplate;

  explicit cGetStyle(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnSelChangeNames();
  // Adds the name unless the list holds it already (without regard to case).
  void addName(const CString& name);

  CStatic chosen_;
  CListBox names_;
};

}  // namespace text
