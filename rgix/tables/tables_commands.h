// The handlers of the drawing-table commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void DrawSheet();
void ChgGridSheet();
void ChgGridStyle();
void GetOldGride();

}  // namespace rgix
