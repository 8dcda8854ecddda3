// CMkPxaline ("绘景观分析线"): the modeless styled-line dialog. It holds the fourteen style values
// of a styled line; its buttons record an operation and send MakePxaLine, whose handler does the
// work. Enter does nothing (the dialog has no OK); Esc and the close box close it.
#pragma once

#include "building/drafting/styled_line_style.h"
#include "host/win/color_combo.h"
#include "host/win/dialog.h"

namespace building {

class CMkPxaline : public CAcUiDialog {
 public:
  enum : int {
    kWidth = 1020,
    kLong = 1021,
    kType = 1022,
    kGap = 1023,
    kShort = 1024,
    kLineWidth = 1025,
    kArrowStyle = 1026,
    kFill = 1027,
    kFillColour = 1028,
    kShadowColour = 1029,
    kArrowsShown = 1030,
    kFromCurves = 1031,
    kRestyle = 1032,
    kReadBack = 1033,
    kShadow = 1034,
    kEdge = 1035,
    kShadowLength = 1036,
    kAskWidth = 1037,
    kDraw = 1038,
    kSamples = 1039,
    kExplode = 1040,
  };
  // The operations MakePxaLine carries out, by the button last pressed.
  enum Operation : int { kDrawLines, kCurvesToLines, kRestyleLines, kReadStyle, kAskBandWidth,
                         kLinesToPolylines };
  static const DialogTemplate kTemplate;

  CMkPxaline();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
  const MessageMap& GetMessageMap() const override;

  // The style of the shown values (texts turned into numbers, colours into true colours).
  StyledLineStyle style() const;
  // Shows the style's values (the band width as well when `withWidth`).
  void showStyle(const StyledLineStyle& style, bool withWidth);
  double bandWidth() const { return m_width; }
  void setBandWidth(double width);

  int m_operation = kDrawLines;

 private:
  void pressed(int button);
  void OnSamples();

  CString m_fill, m_arrowStyle, m_shadow, m_edge, m_type, m_arrowsShown;
  double m_d1 = 0.5, m_d2 = 0.5, m_d3 = 0.5, m_width = 15, m_lineWidth = 0.05,
         m_shadowLength = 0.2;
  CAcUiTrueColorComboBox fillColour_;
  CAcUiTrueColorComboBox shadowColour_;
};

// Opens the dialog unless it is open.
void M_ShowMkPxalineDlg();
// The open dialog, or null.
CMkPxaline* styledLineDialog();
// Closes the dialog: 1 when there was none or its window was destroyed.
int M_DestroyMkPxalineDlg();

}  // namespace building
