// The command of the mapping editor.
#pragma once

namespace gisexport {

// Opens CSetPrmDlg on gisdata.mdb; everything is written as it is edited.
void SetGisPrm();

}  // namespace gisexport
