#include "pxa/core/scanner/dialogs/killacad_dlg.h"

#include "host/base/drives.h"
#include "host/win/bitmap.h"
#include "pxa/core/scanner/quarantine.h"
#include "pxa/core/scanner/scanner.h"

namespace pxa {
namespace {

constexpr int kStop = 141;
constexpr int kStatus = 148;
constexpr UINT kIcon = 103;

const DialogTemplate kKillVirusTemplate(104, L"查杀ACAD不能炸开病毒",
                               {{IDOK, ControlKind::Button, L"开始查毒", BS_DEFPUSHBUTTON},
                                {kStop, ControlKind::Button, L"停止查毒"},
                                {IDCANCEL, ControlKind::Button, L"退    出"},
                                {kStatus, ControlKind::Static, L""}});

// Each button: its bitmap under the mouse, its bitmap otherwise, its tooltip; white is clear.
struct PictureButton {
  int id;
  UINT under, otherwise;
  const wchar_t* tip;
};
constexpr PictureButton kButtons[] = {
    {IDOK, 135, 134, L"开始查毒"},
    {kStop, 133, 136, L"停止查毒"},
    {IDCANCEL, 129, 132, L"退    出"},
};

CString countsText(const wchar_t* format, int found, int deleted) {
  CString text;
  text.Format(format, found, deleted);
  return text;
}

}  // namespace

CKillacadDlg::CKillacadDlg() : CDialog(kKillVirusTemplate) {}

CKillacadDlg::~CKillacadDlg() { m_worker.stop(); }

BOOL CKillacadDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CBitmap icon;
  if (icon.LoadBitmap(kIcon)) {
    m_icon = std::make_unique<PxaIconImage>(*icon.image());
    SetIcon(m_icon.get(), FALSE);
  }
  CButtonST* buttons[] = {&m_start, &m_stop, &m_exit};
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    buttons[i]->SubclassDlgItem(UINT(kButtons[i].id), this);
    buttons[i]->SetBitmaps(kButtons[i].under, RGB(255, 255, 255), kButtons[i].otherwise,
                           RGB(255, 255, 255));
    buttons[i]->SetTooltipText(kButtons[i].tip);
    buttons[i]->ActivateTooltip(TRUE);
  }
  return TRUE;
}

const MessageMap& CKillacadDlg::GetMessageMap() const {
  static const MessageMap map = {onClicked(IDOK, &CKillacadDlg::OnStartScan),
                                 onClicked(kStop, &CKillacadDlg::OnStopScan)};
  return map;
}

// A press while a scan runs (before its worker has disabled the button) is ignored.
void CKillacadDlg::OnStartScan() {
  m_worker.start(*this, [this](std::stop_token stop) { ScanWorker(stop); });
}

void CKillacadDlg::ScanWorker(std::stop_token stop) {
  postButtons(true);
  StartupFileScanner scanner(stop, [this](const CString& text) { postStatus(text); },
                             quarantineFolder());
  scanner.ScanAllDrives(pxaDrives());
  found_ = scanner.found();
  deleted_ = scanner.deleted();
  refusal_ = scanner.refusal();
  if (scanner.stopped()) return;  // the stop tells the counts itself
  postButtons(false);
  CString status = countsText(L"查找完成!共发现%d个病毒文件，已删除%d个。", found_, deleted_);
  if (!refusal_.IsEmpty()) status += L" " + refusal_;
  postStatus(status);
}

// Stops the worker and waits for it; what it handed on and was not yet carried out is dropped, so
// that nothing it did shows after the interrupted message.
void CKillacadDlg::OnStopScan() {
  if (!m_worker.started()) return;
  m_worker.stop();
  workerCalls().dropPosted();
  GetDlgItem(IDOK)->EnableWindow(TRUE);
  GetDlgItem(kStop)->EnableWindow(FALSE);
  SetDlgItemText(kStatus,
                 countsText(L"查找中断!共发现%d个病毒文件，已删除%d个。", found_, deleted_).GetString());
}

void CKillacadDlg::OnCancel() {
  OnStopScan();
  CDialog::OnCancel();
}

void CKillacadDlg::postButtons(bool scanning) {
  workerCalls().post([this, scanning] {
    GetDlgItem(IDOK)->EnableWindow(scanning ? FALSE : TRUE);
    GetDlgItem(kStop)->EnableWindow(scanning ? TRUE : FALSE);
  });
}

void CKillacadDlg::postStatus(const CString& text) {
  workerCalls().post([this, text] { SetDlgItemText(kStatus, text.GetString()); });
}

}  // namespace pxa
