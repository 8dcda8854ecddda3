/*
 * Runs the sending dialog: a choice writes the selected entities to a temporary file, and a send
 * passes that file to a worker thread. The worker changes no control itself but posts status texts
 * and the button's final state to the dialog. Neither a choice nor a send starts while a transfer
 * runs.
 */
#include "object/tools/exchange/dialogs/client_dialog.h"

#include "host/base/user_temp.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/ssget.h"
#include "host/win/data_exchange.h"
#include "object/tools/exchange/client.h"
#include "object/tools/exchange/drawing_files.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"

namespace object::exchange {

const DialogTemplate CClient::kTemplate{
    125,
    L"客户端",
    {
        {IDC_STATIC, ControlKind::Static, L"服务器名:"},
        {kServer, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 24}},
        {kChoose, ControlKind::Button, L"选择实体", 0, {}, {LayoutHint::kNewRow}},
        {kSend, ControlKind::Button, L"发送", WS_DISABLED},
        {IDCANCEL, ControlKind::Button, L"关闭", BS_DEFPUSHBUTTON},
        {kStatus, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 36}},
    }};

CClient::CClient(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}

CClient::~CClient() { sender_.stop(); }

BOOL CClient::DestroyWindow() {
  // The transfer uses sockets, so the worker is stopped before the library is released.
  sender_.stop();
  sockets_.reset();
  return CAcUiDialog::DestroyWindow();
}

void CClient::DoDataExchange(CDataExchange* pDX) { DDX_CBString(pDX, kServer, m_server); }

BOOL CClient::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  sockets_.emplace();
  settings_ = readExchangeSettings();
  m_server = L"127.0.0.1";
  // The base call fills the combo box from m_server through DoDataExchange, so the text is set
  // before it.
  return CAcUiDialog::OnInitDialog();
}

const MessageMap& CClient::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kChoose, &CClient::OnChoose),
      onClicked(kSend, &CClient::OnSend),
      onMessage(WM_ACAD_KEEPFOCUS, &CClient::OnKeepFocus),
  };
  return map;
}

void CClient::setStatus(const CString& text) { SetDlgItemText(kStatus, text); }

void CClient::enableSend(bool enable) {
  if (CWnd* send = GetDlgItem(kSend)) send->EnableWindow(enable);
}

void CClient::OnChoose() {
  AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
  // The end of a running transfer sets the send button for its own file, which would be wrong for
  // one chosen meanwhile.
  if (!drawing || sender_.running()) return;
  CString why;
  tempFile_ = pxaMakeUserTempFile(L"PXA", &why);
  if (tempFile_.IsEmpty()) {
    M_ReportFailure(L"无法建立临时文件", why);
    return;
  }
  // Every path from here reaches CompleteEditorCommand, which must pair with this call.
  BeginEditorCommand();
  // The ":$" option takes two prompts, for adding and for removing entities.
  const wchar_t* prompts[2] = {L"\n选择实体:", L""};
  SelectionSetGuard selection;
  AcDbObjectIdArray ids;
  if (acedSSGet(L":$", prompts, nullptr, nullptr, selection.name()) == RTNORM)
    ids = pxaSelectionSetIds(selection.name());
  bool written = false;
  if (!ids.isEmpty()) {
    written = writeEntitiesFile(drawing, ids, tempFile_, why);
    if (written) {
      CString text;
      text.Format(L"已选中%d个实体!", int(ids.length()));
      setStatus(text);
    } else {
      M_ReportFailure(tempFile_, why);
    }
  }
  CompleteEditorCommand();
  // A cancelled or empty selection also disables sending, because tempFile_ already names the new
  // file with no entities in it.
  enableSend(written);
}

void CClient::OnSend() {
  if (sender_.running() || !UpdateData(TRUE)) return;
  enableSend(false);
  // The worker gets copies, so later edits of the members on the dialog's thread cannot reach it.
  const CString server = m_server, file = tempFile_;
  sender_.start(*this, [this, server, file](std::stop_token stop) {
    const ClientEvents events{[this](const CString& text) {
      workerCalls().post([this, text] { setStatus(text); });
    }};
    const bool connected = sendDrawing(stop, server, file, settings_, events);
    // Before a connection the selection's file stays and may be sent again.
    workerCalls().post([this, connected] { enableSend(!connected); });
  });
}

}  // namespace object::exchange
