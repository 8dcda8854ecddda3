// RainCal: the rain-water dialog over the values kept from the last run.
#include "rgix/lines/rain/dialogs/rain_cal.h"
#include "rgix/lines/rain/rain_commands.h"
#include "rgix/lines/rain/rain_memory.h"

namespace rgix {

void RainCal() {
  RainMemory& kept = rainMemory();
  CRainCal dialog;
  dialog.takeKept(kept);
  dialog.DoModal();
  dialog.keep(kept);
}

}  // namespace rgix
