// The handlers of the drawing-table commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void DrawSheet();
void ChgGridSheet();
void ChgGridStyle();
void GetOldGride();
void ChgSingleGrid();
void MultGridEidt();
void MergeGrid();
void UnMergeGrid();
void GridRowInsFt();
void GridRowInsBk();
void GridRowDel();
void GridColInsFt();
void GridColInsBk();
void GridColDel();
void LineToTable();
void LinkExcelTab();
void UpdateTable();
void LinkSinTable();

}  // namespace rgix
