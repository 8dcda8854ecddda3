// CAddMlandDlg: the modeless street-block palette. Its buttons store a pick mode and send
// "MakeMLandDlg", which does the work in command context.
#pragma once

#include "host/win/color_combo.h"
#include "host/win/dialog.h"
#include "rgix/parcels/street_blocks/street_block_values.h"

namespace rgix {

class CAddMlandDlg : public CAcUiDialog {
 public:
  enum : int {
    kNumber = 215,
    kCode = 177,
    kColor = 182,
    kPick = 285,    // 点选
    kObject = 290,  // 选物
    kTrace = 295,   // 描边
    kGet = 416,     // 获取
    kModify = 300,  // 修改
    kChain = 298,   // 按次
  };
  static const DialogTemplate kTemplate;

  CAddMlandDlg() : CAcUiDialog(kTemplate) {}

  StreetBlockValues m_values;
  int m_pickMode = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }

  // Takes the controls' values (false when one is out of range) and the colour of combo 182.
  bool takeValues();
  // Shows the values, selecting the colour (added to the recent colours when missing).
  void showValues();

 private:
  template <int Mode>
  void OnPickMode() {
    m_pickMode = Mode;
    postWork();
  }
  void postWork();
  CAcUiTrueColorComboBox m_colorBox;
};

// The open street-block dialog, or null.
CAddMlandDlg* streetBlockDialog();
// Creates and shows the dialog unless it is open.
void M_ShowAddMlandDlg();
// Closes the dialog when it is open and lets it go (module unload).
void M_DestroyAddMlandDlg();

}  // namespace rgix
