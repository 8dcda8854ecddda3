// MakeStreetLine and PxaVportSTLn open the sheet boundary panel, M_StreetLine runs what its buttons
// asked for; TzLayOption sets the layers of the sheet viewport kinds.
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/own_document.h"
#include "rgix/sheets/boundary_lines/boundary_lines_commands.h"
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"
#include "rgix/sheets/boundary_lines/dialogs/tuze_option_dlg.h"
#include "rgix/sheets/layouts/layout.h"

namespace rgix {

void CLayout::MakeStreetLine() {
  M_SetSysVar(L"TILEMODE", 1);
  M_ShowStreetLineDlg(1);
}

void MakeStreetLine() {
  CLayout layout;
  layout.MakeStreetLine();
}

void PxaVportSTLn() {
  if (!plandb::workingDatabase()) return;
  M_SetSysVar(L"TILEMODE", 1);
  M_ShowStreetLineDlg(0);
}

void M_StreetLine() {
  CStreetLineDlg* dialog = M_StreetLineDlg();
  if (!dialog || !ActivateOwnDocument(dialog->m_docName)) return;
  dialog->RunOperation();
}

void TzLayOption() {
  CTuzeOptionDlg dialog;
  dialog.DoModal();
}

}  // namespace rgix
