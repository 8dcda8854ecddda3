// rgixview: the control-index browse grid, modal.
#include "rgix/indexes/index_grid/dialogs/chg_mul_rgix.h"
#include "rgix/indexes/index_grid/index_grid_commands.h"

namespace rgix {

void rgixview() {
  ChgMulRgix dialog;
  dialog.DoModal();
}

}  // namespace rgix
