// The layer dialogs, each run modally: the table editor, the layer maker, the merge, the draw
// order.
#include "layer/layers/dialogs/lay_order.h"
#include "layer/layers/dialogs/make_lay_dlg.h"
#include "layer/layers/dialogs/merge_layer.h"
#include "layer/layers/dialogs/set_lay_prm.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layer_file.h"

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
  // Without rows the dialog would offer nothing to make.
  CStringArray rows;
  CDWordArray colours;
  const plandb::ParameterFileRead read = plandb::readLayerFile(rows, colours);
  if (colours.IsEmpty())
    return M_ReportFailure(
        L"", read.complete() ? M_FileReason(read.path, L"标准图层表中没有任何行") : read.why);
  CMakeLayDlg dialog;
  dialog.DoModal();
}

}  // namespace layer
