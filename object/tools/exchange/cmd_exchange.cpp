// ClientDlg and SeverDlg: the two exchange dialogs, run modally with the module's resources.
#include "host/ed/document_lock.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/exchange/dialogs/client_dialog.h"
#include "object/tools/exchange/dialogs/server_dialog.h"
#include "object/tools/exchange/exchange_commands.h"

namespace object {

void ClientDlg() { M_RunDialogCommand<exchange::CClient>(); }

// The drawing stays locked while the dialog inserts what arrives.
void SeverDlg() {
  PxaDocumentLock lock;
  M_RunDialogCommand<exchange::CSever>();
}

}  // namespace object
