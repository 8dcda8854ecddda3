// The frame dialog (dialog 102, "图框选择"): sheet size, lengthening, orientation, scale and unit
// of a sheet frame, with its title and countersign blocks, and a preview of the sheet.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace vexo {

class tukuang : public CAcUiDialog {
 public:
  enum : int {
    kLength = 1007, kWidth = 1008, kTitleBlock = 1011, kCountersign = 1012, kScale = 1013,
    kPreview = 1015, kOrientation = 1016, kSize = 1017, kLengthening = 1018, kUnit = 1019,
  };
  // The preview's client area in pixels.
  static constexpr int kPreviewWidth = 160, kPreviewHeight = 120;
  static const DialogTemplate kTemplate;

  explicit tukuang(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CComboBox m_orientationBox, m_lengtheningBox, m_sizeBox;
  CStatic m_preview;
  int m_countersign = 1;
  int m_length = 1189;  // paper millimetres
  CString m_scale;
  int m_titleBlock = 1;
  int m_width = 841;
  CString m_orientation, m_size, m_lengthening, m_unit;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  void OnSizeCloseUp();
  void OnLengtheningCloseUp();
  void OnOrientationCloseUp();
  void OnSheetEdited();
  void OnTitleBlock();
  void OnCountersign();
  // Paints the sheet, its inner frame and the blocks into the preview.
  void OnPaint();

 private:
  void lengthsFromChoice();
};

}  // namespace vexo
