// The handlers of the theme and system-drawing commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void MakeSyslayOut();
void ChgPaperName();
void ChgTuzhi();

}  // namespace rgix
