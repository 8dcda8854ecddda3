// What the report commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct ReportsMemory {
  // The field tables' output: draw (0), file (1) or header editor (2), shared by all of them.
  int fieldTableMode = 0;
  // BalanceTableOut's last choice (summary, balance, file) and file template (0 main classes, 1
  // one level deeper).
  int balanceChoice = 1;
  int balanceTemplate = 1;
};

// The area's one instance, reset when the module unloads.
inline ReportsMemory& reportsMemory() { return remembered<ReportsMemory>(); }

}  // namespace rgix
