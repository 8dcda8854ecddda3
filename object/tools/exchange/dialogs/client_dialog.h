// CClient (客户端): the selected entities written to a private temporary file and sent to the
// server named in the combo box, one transfer at a time, on a worker thread.
#pragma once

#include <optional>

#include "host/win/dialog.h"
#include "host/win/dialog_worker.h"
#include "object/tools/exchange/dialogs/socket_library.h"
#include "object/tools/exchange/settings.h"

namespace object::exchange {

class CClient : public CAcUiDialog {
 public:
  enum : int { kServer = 143, kStatus = 140, kChoose = 223, kSend = 227 };
  static const DialogTemplate kTemplate;

  explicit CClient(CWnd* parent = nullptr);
  ~CClient() override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override { CAcUiDialog::OnOK(); }
  const MessageMap& GetMessageMap() const override;

  void OnChoose();
  void OnSend();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return TRUE; }

 private:
  void setStatus(const CString& text);
  void enableSend(bool enable);

  CString m_server = L"127.0.0.1";
  CString tempFile_;
  ExchangeSettings settings_;
  std::optional<SocketLibraryUse> sockets_;
  PxaDialogWorker sender_;
};

}  // namespace object::exchange
