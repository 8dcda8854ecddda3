// CKillacadDlg (template 104): the scanner's window, with its start, stop and exit picture
// buttons and a status line. The scan runs on a worker thread that hands its button states and
// status lines to the dialog's loop.
#pragma once

#include <memory>

#include "host/win/control_bars.h"
#include "host/win/dialog.h"
#include "host/win/dialog_worker.h"

namespace pxa {

class CKillacadDlg : public CDialog {
 public:
  CKillacadDlg();
  ~CKillacadDlg() override;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  // Exit, Esc and the close box: the scan stops first.
  void OnCancel() override;

  void OnStartScan();
  void OnStopScan();

  // The counts of the scan that ran last, read once its worker has stopped.
  int found() const { return found_; }
  int deleted() const { return deleted_; }
  // Why a file it found stayed where it was; empty when it took them all.
  const CString& refusal() const { return refusal_; }

 private:
  void ScanWorker(std::stop_token stop);
  // From the worker: the buttons' states and the status line, carried out in the dialog's loop.
  void postButtons(bool scanning);
  void postStatus(const CString& text);

  CButtonST m_start, m_stop, m_exit;
  std::unique_ptr<PxaIconImage> m_icon;
  PxaDialogWorker m_worker;
  int found_ = 0;
  int deleted_ = 0;
  CString refusal_;
};

}  // namespace pxa
