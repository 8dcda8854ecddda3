// Handlers of the current-state record commands.
#pragma once

namespace rgix {

// Records current-state land, red-line land or population on outlined areas.
void SetxzInfo();
// Lists the current-state records of one kind as a table, with its Excel output.
void XZGride();

}  // namespace rgix
