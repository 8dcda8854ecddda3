// CSever (服务器): listens for drawings from other workstations, inserts each into the current
// drawing on the main thread, saves a ".dwg" drawing after it and lists every transfer.
#pragma once

#include <optional>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "object/tools/exchange/dialogs/socket_library.h"
#include "object/tools/exchange/server.h"

namespace object::exchange {

class CSever : public CAcUiDialog {
 public:
  enum : int { kList = 135, kStatus = 140, kView = 225 };
  static const DialogTemplate kTemplate;

  explicit CSever(CWnd* parent = nullptr);
  ~CSever() override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  const MessageMap& GetMessageMap() const override;

  void OnView();

 private:
  void startListening();
  void stopListening();
  void addRow(const Header& header, const PxaIPv4& from);

  CListCtrl list_;
  ExchangeServer server_;
  std::optional<SocketLibraryUse> sockets_;
  int listening_ = 0;
  bool listenFailed_ = false;
};

}  // namespace object::exchange
