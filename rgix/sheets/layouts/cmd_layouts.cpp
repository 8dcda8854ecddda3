// The plan-sheet layout commands: each runs one operation of a CLayout made for it.
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"

namespace rgix {

void SetTuzeParm() {
  CLayout layout;
  layout.SetTuzeParm();
}

void UpdatRgix() {
  CLayout layout;
  layout.UpdatRgix();
}

}  // namespace rgix
