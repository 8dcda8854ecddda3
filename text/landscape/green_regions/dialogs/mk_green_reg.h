// CMkGreenReg "绘制绿地": the modeless green-region window (template 132). It holds the fill
// settings of new green regions; each of its six picture buttons records its mode and sends
// PxaGreenReg, which does the work. Escape and the title bar's close button close it, Enter does
// nothing, and it keeps the keyboard focus while the user works in it.
#pragma once

#include "host/win/bitmap.h"
#include "host/win/color_combo.h"
#include "host/win/control_bars.h"
#include "host/win/dialog.h"
#include "text/landscape/green_regions/green_region_style.h"

namespace text {

// The pictures of the window's buttons, bitmaps 114 to 119 of "image/text/green/".
class GreenWindowResources : public PxaResourceScope {
 public:
  GreenWindowResources();
};

class CMkGreenReg : public CDialog {
 public:
  enum : int {
    kGradientAngle = 1023,
    kStartColour = 1024,
    kPattern = 1028,
    kPatternAngle = 1029,
    kEndColour = 1030,
    kGradient = 1031,
    kPatternScale = 1032,
    kShowBorder = 1053,
    kShowPattern = 1073,
    kShowGradient = 1074,
    kGet = 1078,
    kModify = 1013,
    kInOrder = 1080,
    kTrace = 1077,
    kSelect = 1076,
    kPoint = 1075,
  };
  // The work of PxaGreenReg, by the button last pressed.
  enum Mode : int { kByPoint, kByPolylines, kByTrace, kByCurves, kGetSettings, kApplySettings };
  static const DialogTemplate kTemplate;

  CMkGreenReg();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL DestroyWindow() override;
  void OnOK() override {}
  void OnCancel() override;
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
  const MessageMap& GetMessageMap() const override;

  // The settings shown, the colours those of the two boxes.
  GreenRegionStyle style() const;
  // Shows the settings; each colour by its entry, added to the box's recent colours when
  // missing, else the box's first entry.
  void showStyle(const GreenRegionStyle& style);
  // The start and end colours of the boxes, an index colour by its red, green and blue.
  void ReadGreenRegColors(Rgb& start, Rgb& end) const;
  const CButtonST& button(int id) const;

  int m_mode = kByPoint;

 private:
  void pressed(int button);

  double m_gradientAngle = 0;
  double m_patternAngle = 0;
  CString m_pattern = L"AR-SAND";
  int m_showGradient = 1;
  int m_showBorder = 1;
  int m_showPattern = 1;
  double m_patternScale = 0;
  int m_gradient = 0;
  CAcUiTrueColorComboBox endColour_;
  CAcUiTrueColorComboBox startColour_;
  CButtonST buttons_[6];
};

}  // namespace text
