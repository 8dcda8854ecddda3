// The layer dialogs, each run modally: the table editor, the layer maker, the merge, the draw
// order.
#include "layer/layers/dialogs/lay_order.h"
#include "layer/layers/dialogs/make_lay_dlg.h"
#include "layer/layers/dialogs/merge_layer.h"
#include "layer/layers/dialogs/set_lay_prm.h"
#include "layer/layers/layers_commands.h"

namespace layer {

void LayDlgCmd() {
  CSetLayPrm dialog;
  dialog.DoModal();
}

void MergLayCmd() {
  CMergeLayer dialog;
  dialog.DoModal();
}

void LayerOrderCmd() {
  CLayOrder dialog;
  dialog.DoModal();
}

void MakeLayDlgCmd() {
  CMakeLayDlg dialog;
  dialog.DoModal();
}

}  // namespace layer
