/*
 * Moves tables between the host's entity and a flat record of counts, title and cell texts. Body
 * cell (r, c) stands at index r * colCount + c of the record, and a title takes table row 0, which
 * shifts the body down by one. Reading flags cells that hold no text, and writing passes over the
 * flagged ones, so their content survives the round trip. Drawing builds a new table and fits its
 * columns before appending it.
 */
#include "rgix/indexes/tables/sheet_tables.h"

#include <algorithm>

#include "host/db/gitextstyle.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/gi/textstyle.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace rgix {
namespace {

// The height that remains when the table being written has no row to take a format from.
constexpr double kEmptyTableHeight = 3.5;

// A cell's height and style, taken from the old table as the format of new cells.
struct CellFormat {
  double height = kEmptyTableHeight;
  AcDbObjectId style;
};

CellFormat formatOf(const AcDbTable* table, int row, int column) {
  return {table->textHeight(row, column), table->textStyle(row, column)};
}

// The width of a cell's plain text in its style and height.
double textWidth(const AcDbTable* table, int row, int column) {
  const CString text = M_GetTextbyMtext(table->textString(row, column).c_str());
  if (text.IsEmpty()) return 0;
  AcGiTextStyle style;
  fromAcDbTextStyle(style, table->textStyle(row, column));
  style.setTextSize(table->textHeight(row, column));
  // Loads the style with the size just set; the extents are measured from the loaded style.
  style.loadStyleRec();
  return style.extents(text, true).x;
}

// The title test: cell (0, 0) merged over exactly row 0 and every column.
bool hasTitleRow(const AcDbTable* table) {
  int minRow, maxRow, minColumn, maxColumn;
  return table->isMergedCell(0, 0, &minRow, &maxRow, &minColumn, &maxColumn) && minRow == 0 &&
         maxRow == 0 && minColumn == 0 && maxColumn == table->numColumns() - 1;
}

void formatCell(AcDbTable* table, int row, int column, const CellFormat& format) {
  table->setTextHeight(row, column, format.height);
  // A null style leaves the cell with the style it already has.
  if (!format.style.isNull()) table->setTextStyle(row, column, format.style);
  table->setAlignment(row, column, AcDb::kMiddleCenter);
}

CString cellText(const CString& text) { return text.IsEmpty() ? CString(L" ") : text; }

}  // namespace

int FitTableColumns(int startRow, AcDbTable* table, double limit) {
  for (int c = 0; c < table->numColumns(); ++c) {
    // With a limit of 200 and a margin of 1.5, a widest text of 30 gives 1.2 * 30 + 3 = 39, and
    // one of 300 gives 1.2 * 200 + 3 = 243. Merged cells are left out because their text may
    // spread over several columns.
    double widest = 0;
    for (int r = std::max(startRow, 0); r < table->numRows(); ++r)
      if (!table->isMergedCell(r, c)) widest = std::max(widest, textWidth(table, r, c));
    // A column with nothing to measure keeps its width. The cell margins come on top, so that
    // a fitted text stays on one line.
    if (widest > 0)
      table->setColumnWidth(c, 1.2 * std::min(limit, widest) + 2 * table->horzCellMargin());
  }
  table->recomputeTableBlock(true);
  return 1;
}

int ReadTableToSheet(AcDbObjectId tableId, int& rowCount, int& colCount, CString& tableTitle,
                     CStringArray& cellTexts, CUIntArray& cellFlags) {
  Opened<AcDbTable> table(tableId, AcDb::kForRead);
  if (!table) return 0;
  rowCount = table->numRows();
  colCount = table->numColumns();
  int first = 0;
  tableTitle.Empty();
  if (rowCount > 0 && hasTitleRow(table.get())) {
    tableTitle = table->textString(0, 0).c_str();
    first = 1;
    // The count now covers the body alone, while the loop below still runs to the table's own row
    // count, starting behind the title.
    --rowCount;
  }
  int listed = 0;
  for (int r = first; r < table->numRows(); ++r)
    for (int c = 0; c < colCount; ++c, ++listed) {
      const bool text = table->cellType(r, c) == AcDb::kTextCell;
      // A cell without text still adds an empty string, which keeps texts and flags at the same
      // index. Both arrays are appended to, so they must arrive empty for the indexes to match the
      // cells.
      cellTexts.Add(text ? M_GetTextbyMtext(table->textString(r, c).c_str()) : CString());
      cellFlags.Add(text ? 0 : 1);
    }
  return listed > 0 ? 1 : 0;
}

int WriteSheetToTable(AcDbObjectId tableId, int rowCount, int colCount, const CString& tableTitle,
                      const CStringArray& cellTexts, const CUIntArray& cellFlags) {
  const int cells = rowCount * colCount;
  // The loops index both arrays by cell, so a record of the wrong length is refused before the
  // table is opened.
  if (cells <= 0 || cellTexts.GetSize() != cells || cellFlags.GetSize() != cells) return 0;
  Opened<AcDbTable> table(tableId, AcDb::kForWrite);
  if (!table) return 0;
  const int oldRows = table->numRows(), oldColumns = table->numColumns();
  // The formats are read before setSize, which may remove the rows they come from. With two or
  // more rows, row 0 serves the title and row 1 the body; a single row serves both.
  CellFormat title, body;
  if (oldRows >= 2) {
    title = formatOf(table.get(), 0, 0);
    body = formatOf(table.get(), 1, 0);
  } else if (oldRows == 1) {
    title = body = formatOf(table.get(), 0, 0);
  }
  const bool titled = !tableTitle.IsEmpty();
  const int rows = rowCount + (titled ? 1 : 0);
  // The title row counts here: 3 body rows with a title match an old table of 4 rows.
  const bool resized = rows != oldRows || colCount != oldColumns;
  table->setSize(rows, colCount);
  if (titled) {
    if (resized) {
      table->setRowHeight(2 * title.height);
      formatCell(table.get(), 0, 0, title);
    }
    table->setTextString(0, 0, tableTitle);
    table->mergeCells(0, 0, 0, colCount - 1);
  }
  const int first = titled ? 1 : 0;
  int written = 0;
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) {
      const int at = r * colCount + c;
      // Clears the cell's state, such as a content lock, before the text is set. This stands
      // before the flag test, so skipped cells lose their state too.
      table->setCellState(r + first, c, AcDb::kCellStateNone);
      if (cellFlags[at] != 0) continue;
      if (resized) {
        table->setRowHeight(2 * body.height);
        formatCell(table.get(), r + first, c, body);
      }
      table->setTextString(r + first, c, cellText(cellTexts[at]));
      ++written;
    }
  // The title isn't counted, so a record with nothing but flagged cells gives 0 even though its
  // title was written.
  return written > 0 ? 1 : 0;
}

// cellTexts must hold at least rowCount * colCount entries, row by row.
int DrawSheetTable(const AcGePoint3d& at, int rowCount, int colCount, const CString& tableTitle,
                   const CStringArray& cellTexts, AcDbObjectId& tableId) {
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  CellFormat body, title;
  M_MakePxaStyle(1, title.style);
  M_MakePxaStyle(0, body.style);
  M_GetTextHgt(body.height);
  // Title and body share the drawing's text height and differ only in style.
  title.height = body.height;

  auto table = std::make_unique<AcDbTable>();
  table->setPosition(at);
  const bool titled = !tableTitle.IsEmpty();
  const int first = titled ? 1 : 0;
  table->setSize(rowCount + first, colCount);
  table->setRowHeight(2 * body.height);
  if (titled) {
    formatCell(table.get(), 0, 0, title);
    table->setTextString(0, 0, tableTitle);
    table->mergeCells(0, 0, 0, colCount - 1);
  }
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) {
      formatCell(table.get(), r + first, c, body);
      table->setTextString(r + first, c, cellText(cellTexts[r * colCount + c]));
    }
  // Starts below the title, so its length doesn't widen the first column. At a height of 3.5 the
  // limit is 175, which allows a column 210 wide plus margins.
  FitTableColumns(first, table.get(), 50 * body.height);
  table->generateLayout();
  table->setDatabaseDefaults();
  table->setLayer(layer);
  if (!M_Append(table.get(), tableId)) return 0;
  // Ownership passed to the database with the append; an earlier return leaves the table to the
  // unique_ptr, which deletes it.
  table.release()->close();
  return 1;
}

}  // namespace rgix
