// The plan-sheet layout commands: each runs one operation of a CLayout made for it.
#include "plandb/helpers/command_input.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/layouts_memory.h"

namespace rgix {

void SetTuzeParm() {
  CLayout layout;
  layout.SetTuzeParm();
}

void MakeLayout() {
  CLayout layout;
  layout.MakeLayout(0);
}

void MkLayoutAuto() {
  int& mode = layoutsMemory().sheetLayoutMode;
  int answer = 0;
  if (!M_GetInt(kChooseLayoutMode, mode, answer, 0)) return;
  // A failed prompt returns before this line, so the remembered mode changes only with an accepted
  // answer.
  mode = answer;
  CLayout layout;
  // Mode 1 skips the overwrite question below; any other answer goes on to it.
  if (answer == 1) {
    layout.MakeLayouts();
    return;
  }
  // The question comes only when sheet viewports exist, and a No returns before MakeLayout runs.
  if (layout.HasSheetVports() &&
      !M_GetYesNo(L"\n再次生成会压盖原有图则，是否继续?[是(Y)/否(N)]<N>:", 0))
    return;
  layout.MakeLayout(1);
}

void LinkRgix() {
  CLayout layout;
  layout.LinkRgix();
}

void UpdatRgix() {
  CLayout layout;
  layout.UpdatRgix();
}

}  // namespace rgix
