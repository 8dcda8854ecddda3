// The material of the first selected run of a kind, through CChgPipeMatDlg.
#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/dialogs/chg_pipe_mat_dlg.h"
#include "pipeline/attributes/pipe_attrs.h"

namespace pipeline {
namespace {

void changeMaterial(Network kind) {
  AcDbObjectIdArray ids;
  if (!selectPipesOfKind(kind, 1, ids)) return;
  CChgPipeMatDlg dialog(networkKind(kind).kindCode, ids[0]);
  dialog.DoModal();
}

}  // namespace

void ChgDrainMat() { changeMaterial(Network::kDrain); }
void ChgRainMat() { changeMaterial(Network::kRain); }
void ChgSewgMat() { changeMaterial(Network::kSewage); }
void ChgSupwtMat() { changeMaterial(Network::kSupply); }

}  // namespace pipeline
