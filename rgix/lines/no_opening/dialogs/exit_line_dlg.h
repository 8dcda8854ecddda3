// CExitLineDlg: the floating panel of the no-opening lines. Its action buttons record an action
// and send ExitLineParm, which runs it in command context; its value buttons type their distance
// into the waiting prompt.
#pragma once

#include "host/ge/acarray.h"
#include "host/win/dialog.h"
#include "rgix/lines/no_opening/exit_line_file.h"

namespace rgix {

class CExitLineDlg : public CDialog {
 public:
  enum : int { kParams = 357, kManual = 358, kAuto = 359, kCheck = 360 };
  enum Action : int { kParamsAction = 0, kManualAction, kAutoAction, kCheckAction };
  // The value button of each distance, row-major.
  static constexpr int kValueButtons[kExitLineCells] = {1160, 1161, 1162, 1163, 1164, 1168,
                                                        1172, 1167, 1165, 1169, 1173, 1177,
                                                        1166, 1170, 1174, 1178};
  static const DialogTemplate kTemplate;

  explicit CExitLineDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  AcArray<double> m_distances;
  int m_arcMode = 0;
  int m_action = kParamsAction;
  CString m_layerName;
  double m_textHeight = 3.5;
  double m_lineWidth = 4.0;
  CString m_fileName = kExitLineFile;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}
  void OnCancel() override { close(); }
  // Destroys the window (Cancel, the close box and the module's unload).
  void close() { DestroyWindow(); }

  // 1 when the file gave the 16 distances; a missing file leaves none.
  int LoadParams();
  // The distances as the captions of the value buttons, when there are 16.
  void ShowValues();
  void SetAction(int action);
  // Runs the recorded action.
  void RunAction();

  void OnParams();
  void GenerateManual();
  void GenerateAuto();
  void CheckNoOpeningLines();

 private:
  void OnParamsButton() { SetAction(kParamsAction); }
  void OnManual() { SetAction(kManualAction); }
  void OnAuto() { SetAction(kAutoAction); }
  void OnCheck() { SetAction(kCheckAction); }
  void OnValue(Notification& n);
};

}  // namespace rgix
