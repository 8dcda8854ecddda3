// DrawSheet draws a new table from the table editor; ChgGridSheet edits one already drawn.
#include "host/db/objectid.h"
#include "host/ed/prompts.h"
#include "plandb/helpers/layers.h"
#include "rgix/indexes/tables/dialogs/sheet_dlg.h"
#include "rgix/indexes/tables/sheet_tables.h"
#include "rgix/indexes/tables/table_selection.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace rgix {

// Gathers the table in the editor first and asks for the insertion point afterwards; cancelling
// either one returns before anything reaches DrawSheetTable.
void DrawSheet() {
  M_GetLayerText(L"TX-GID", 1);
  CSheet editor;
  editor.rowCount = 10;
  editor.colCount = 6;
  // One blank text per cell, 10 * 6 = 60; cellTexts runs row by row and its length has to follow
  // rowCount and colCount.
  for (int i = 0; i < 60; ++i) editor.cellTexts.Add(L"");
  if (editor.DoModal() != IDOK) return;
  ads_point picked;
  if (acedGetPoint(nullptr, kInsertionPoint, picked) != RTNORM) return;
  AcDbObjectId id;
  DrawSheetTable(AcGePoint3d(picked[0], picked[1], picked[2]), editor.rowCount, editor.colCount,
                 editor.tableTitle, editor.cellTexts, id);
}

void ChgGridSheet() {
  const AcDbObjectIdArray tables = SelectOfType(L"ACAD_TABLE", kPickTables, true);
  if (tables.length() != 1) return;
  CSheet editor;
  // The read has to succeed before the editor opens, which the short circuit ensures; Cancel
  // leaves WriteSheetToTable uncalled.
  if (!ReadTableToSheet(tables[0], editor.rowCount, editor.colCount, editor.tableTitle,
                        editor.cellTexts, editor.cellFlags) ||
      editor.DoModal() != IDOK)
    return;
  WriteSheetToTable(tables[0], editor.rowCount, editor.colCount, editor.tableTitle,
                    editor.cellTexts, editor.cellFlags);
}

}  // namespace rgix
