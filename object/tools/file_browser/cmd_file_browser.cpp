// dwgview and setxd: the file browser and the file information, run modally with the module's
// resources.
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/file_browser/dialogs/file_info_dialog.h"
#include "object/tools/file_browser/dialogs/file_view_dialog.h"
#include "object/tools/file_browser/file_browser_commands.h"

namespace object {

void dwgview() { M_RunDialogCommand<file_browser::dwgfileview>(); }

void setxd() { M_RunDialogCommand<file_browser::CfileInfo>(); }

}  // namespace object
