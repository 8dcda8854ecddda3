// ChgGridStyle restyles whole drawing tables, a column or a row of them; GetOldGride turns old
// drafting tables into drawing tables.
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/win/color_chooser.h"
#include "plandb/helpers/command_input.h"
#include "rgix/indexes/tables/dialogs/font_dlg.h"
#include "rgix/indexes/tables/grid_style.h"
#include "rgix/indexes/tables/sheet_tables.h"
#include "rgix/indexes/tables/table_selection.h"
#include "rgix/indexes/tables/tables_commands.h"
#include "rgix/indexes/tables/tables_memory.h"

namespace rgix {
namespace {

// The number typed at the prompt is compared with these values directly, so their order must match
// the prompt's choices.
enum ChangeMode { kFont, kHeight, kTextColor, kBackColor, kFitColumns, kFitRows };

// The row or column of the range, asked when the range needs one; false on cancel or bad letters.
bool askRangeNumber(int rangeMode) {
  TablesMemory& state = tablesMemory();
  if (rangeMode == kTableColumn) {
    CString letters;
    int column = 0;
    // Cancelled or unreadable letters return before the remembered number is overwritten.
    if (!M_GetStr(kColumnLetters, L"A", letters, 0) || !ColumnFromLetters(letters, column))
      return false;
    state.gridRangeNumber = column;
  } else if (rangeMode == kTableRow) {
    // The remembered number is both the default offered and the place for the answer. Rows and
    // columns share it.
    return M_GetInt(kRowNumber, state.gridRangeNumber, state.gridRangeNumber, 0) == 1;
  }
  return true;
}

// What a change sets on each cell of the range.
struct CellChange {
  // Just the member that belongs to the mode is filled in and read.
  int mode = kFont;
  AcDbObjectId style;
  double height = 0;
  AcCmColor color;
};

// Asks for the value of the change; false on cancel (or a font dialog confirmed without one).
bool askChange(CellChange& change) {
  switch (change.mode) {
    case kFont: {
      CGetFontDlg chooser;
      if (chooser.DoModal() != IDOK || chooser.m_styleId.isNull()) return false;
      change.style = chooser.m_styleId;
      return true;
    }
    case kHeight: {
      // A reference into the remembered settings, so the height entered becomes the default of the
      // next question.
      double& height = tablesMemory().gridTextHeight;
      if (!M_GetReal(kNewFontHeight, height, height, 0)) return false;
      change.height = height;
      return true;
    }
    case kTextColor:
    // The colour passed in as the current one also receives the choice, so a later table's dialog
    // starts from the previous answer.
    case kBackColor: return acedSetColorDialogTrueColor(change.color, false, change.color);
    // Fitting columns or rows needs no value.
    default: return true;
  }
}

void applyToCell(AcDbTable* table, int row, int column, const CellChange& change) {
  switch (change.mode) {
    case kFont: table->setTextStyle(row, column, change.style); break;
    case kHeight: table->setTextHeight(row, column, change.height); break;
    case kTextColor: table->setContentColor(row, column, change.color); break;
    case kBackColor:
      // A cell marked as having no background would not show its fill, so that mark is cleared
      // before the colour is set.
      table->setBackgroundColorNone(row, column, false);
      table->setBackgroundColor(row, column, change.color);
      break;
    default: break;
  }
}

void applyToTable(AcDbTable* table, const CellChange& change, int rangeMode, int number) {
  // Fitting works on the whole table and ignores the range, although the command has asked for
  // one.
  if (change.mode == kFitColumns) {
    FitTableColumns(1, table, 200);
    return;
  }
  if (change.mode == kFitRows) {
    FitTableRows(table);
    return;
  }
  int firstRow, endRow, firstColumn, endColumn;
  if (!CellRange(table, rangeMode, number, firstRow, endRow, firstColumn, endColumn)) return;
  // The end row and end column are exclusive.
  for (int r = firstRow; r < endRow; ++r)
    for (int c = firstColumn; c < endColumn; ++c) applyToCell(table, r, c, change);
}

}  // namespace

// Asks for the change, then the range, then its row or column, and applies them to the selected
// tables. Each answer is remembered once it is given, so a later cancel still keeps the earlier
// ones as defaults.
void ChgGridStyle() {
  const AcDbObjectIdArray tables = SelectOfType(L"ACAD_TABLE", kPickTables);
  TablesMemory& state = tablesMemory();
  int mode = 0, range = 0;
  if (!M_GetInt(kChooseCellChange, state.gridChangeMode, mode, 0)) return;
  state.gridChangeMode = mode;
  if (!M_GetInt(kChooseCellRange, state.gridRangeMode, range, 0)) return;
  state.gridRangeMode = range;
  if (!askRangeNumber(range)) return;
  CellChange change;
  change.mode = mode;
  for (AcDbObjectId id : tables) {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    if (!table) continue;
    // The value is asked for anew for each table that opens, so tables can get different fonts,
    // heights or colours. A cancel ends the command, but the tables already done keep their
    // change.
    if (!askChange(change)) return;
    applyToTable(table.get(), change, range, state.gridRangeNumber);
  }
}

void GetOldGride() {
  for (AcDbObjectId id : SelectOfType(L"PXA_SHEET", kPickOldSheets)) ConvertOldSheet(id);
}

}  // namespace rgix
