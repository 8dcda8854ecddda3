// The handlers of the earthwork commands and the work they share with the tests; their names and
// flags stand in vexo/commands.cpp.
#pragma once

namespace vexo {

void tfgrid();
void tfxzbg();
void tfsjbg();
void tfxzbgs();
void tfsjbgs();
void tfinxz();
void tfinsj();
void tfoutxz();
void tfoutsj();
void tfcal();
void tfcs();
void ntfgrid();
void ntf();
void ChgTfXzBg();
void ChgTfSjBg();

// The walk from node to node and the picking at points, for one kind (0 current, 1 design).
void TfWalkElevations(int kind);
void TfPickElevations(int kind);
// The csv exchange of one kind: 1 when a file was read.
int TfImportCsv(int kind);
void TfExportCsv(int kind);
// One pass of ChgTfXzBg (kind 0) or ChgTfSjBg (kind 1): true when a corner elevation changed.
bool TfEditCornerHeights(int kind);

}  // namespace vexo
