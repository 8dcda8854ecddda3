// The standard layer table editor and the layer maker, each run modally.
#include "layer/layers/dialogs/make_lay_dlg.h"
#include "layer/layers/dialogs/set_lay_prm.h"
#include "layer/layers/layers_commands.h"

namespace layer {

void LayDlgCmd() {
  CSetLayPrm dialog;
  dialog.DoModal();
}

void MakeLayDlgCmd() {
  CMakeLayDlg dialog;
  dialog.DoModal();
}

}  // namespace layer
