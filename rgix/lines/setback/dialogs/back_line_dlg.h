// CBackLineDlg: the modeless setback-line panel (dialog 1174). Its action buttons store the
// action and send "BackLineParm", which does the work in command context; its 22 value buttons
// type their distance into the prompt that waits.
#pragma once

#include "host/win/dialog.h"
#include "plandb/helpers/parameter_file.h"
#include "rgix/lines/setback/setback_lines.h"

namespace rgix {

class CBackLineDlg : public CAcUiDialog, public SetbackLines {
 public:
  enum : int {
    kParams = 357,
    kAuto = 358,
    kManual = 359,
    kModify = 360,
    kBatch = 361,
    kGenerate = 362,
    kFirstValue = 1163,
  };
  static const DialogTemplate kTemplate;

  CBackLineDlg() : CAcUiDialog(kTemplate) {}

  int m_action = 0;
  CString m_fileName = L"Backline.dat";
  plandb::ParameterFileRead m_read;  // how the file read when the panel loaded it

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }

  // The table and the option from the data folder's file (defaults when it is missing or bad);
  // 1 when the file was read.
  int LoadParams();
  // Writes them whole; 0 (with a message box) when there is no table or the file cannot be
  // written.
  int SaveParams();
  // The captions of the value buttons ("%.2f" without trailing zeros), with 22 values only.
  void ShowValues();
  void SetAction(int action);
  // The settings dialog: its table and option are taken and saved when it ends with OK (it stays
  // open while they cannot be saved), then shown. 0 when it was cancelled.
  int OnParams();
  // Runs the stored action (BackLineParm).
  void RunAction();
};

// The open panel, or null.
CBackLineDlg* backLineDialog();
// Creates and shows the panel unless it is open.
void M_ShowBackLineDlg();
// Closes the panel when it is open and lets it go; 1.
int M_DestroyBackLineDlg();

}  // namespace rgix
