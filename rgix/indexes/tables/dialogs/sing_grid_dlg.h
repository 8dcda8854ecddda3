// The cell dialog: a cell's text, style, height, alignment, colour and right and bottom lines,
// each value flagged when the user touched its control.
#pragma once

#include "host/win/color_combo.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class CSingGrid : public CDialog {
 public:
  enum : int {
    kText = 262,
    kStyle = 280,
    kHeight = 289,
    kAlign = 278,
    kColor = 281,
    kBottomLine = 294,
    kRightLine = 297,
  };
  static const DialogTemplate kTemplate;
  explicit CSingGrid(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_strText;
  CString m_strStyle;
  double m_dHeight = 0;
  int m_nAlign = 0;
  int m_nColor = 0;  // colour index
  int m_nBottomLine = 1;
  int m_nRightLine = 1;
  bool m_bSkipInit = false;
  // Set when the user touched the control of the value.
  bool m_bText = false, m_bStyle = false, m_bHeight = false, m_bAlign = false, m_bColor = false,
       m_bBottomLine = false, m_bRightLine = false;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnTextChanged() { m_bText = true; }
  void OnHeightChanged() { m_bHeight = true; }
  void OnStyleClosed() { m_bStyle = true; }
  void OnAlignClosed() { m_bAlign = true; }
  void OnColorClosed() { m_bColor = true; }
  void OnBottomLineClosed();
  void OnRightLineClosed();

  CComboBox style_, align_, bottomLine_, rightLine_;
  CAcUiTrueColorComboBox color_;
};

}  // namespace rgix
