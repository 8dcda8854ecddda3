/*
 * Converts old sheet entities into drawing tables and supplies helpers for addressing and sizing
 * table cells. The conversion builds the new table completely, cell by cell, and erases the old
 * sheet only once the new one is in the drawing, so a failed append leaves the old one in place.
 * The helpers share no state with it and can be called on their own.
 */
#include "rgix/indexes/tables/grid_style.h"

#include <algorithm>
#include <memory>

#include "host/db/opened.h"
#include "host/db/table.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"

namespace rgix {
namespace {

constexpr double kOldCellMargin = 0.5;
constexpr int kAllMargins =
    AcDb::kCellMarginTop | AcDb::kCellMarginRight | AcDb::kCellMarginBottom | AcDb::kCellMarginLeft;

// An owned copy of a text an old table hands out.
CString taken(wchar_t* text) {
  CString copy(text ? text : L"");
  // The buffer is given up here, so the caller must not use the pointer again; a null is allowed.
  delete[] text;
  return copy;
}

// Looks the style name up; a name the drawing lacks leaves `style` as it was.
void lookUpStyle(const CString& name, AcDbObjectId& style) {
  AcDbObjectId found;
  if (M_GetTextstyleId(name, found)) style = found;
}

}  // namespace

int CellRange(const AcDbTable* table, int rangeMode, int number, int& firstRow, int& endRow,
              int& firstColumn, int& endColumn) {
  const int rows = table->numRows(), columns = table->numColumns();
  // Clamps a number into the table: of 5 rows, 7 becomes 4 and -2 becomes 0. Range ends are
  // exclusive, so row 4 is the range 4 to 5.
  const auto one = [](int n, int count) { return std::max(0, std::min(n, count - 1)); };
  firstRow = 0, endRow = rows, firstColumn = 0, endColumn = columns;
  switch (rangeMode) {
    case kWholeTable: return 1;
    case kTableColumn:
      firstColumn = one(number, columns);
      endColumn = firstColumn + 1;
      return 1;
    case kTableRow:
      firstRow = one(number, rows);
      endRow = firstRow + 1;
      return 1;
    // An unknown mode returns 0, though the range has already been set to the whole table.
    default: return 0;
  }
}

bool ColumnFromLetters(const CString& letters, int& column) {
  CString upper = letters;
  upper.MakeUpper();
  if (upper.IsEmpty()) return false;
  int number = 0;
  for (int i = 0; i < upper.GetLength(); ++i) {
    const wchar_t letter = upper[i];
    if (letter < L'A' || letter > L'Z') return false;
    number = number * 26 + (letter - L'A');
  }
  // Written only after every letter has passed, so a refused text leaves column unchanged; a lone
  // c or C gives 2.
  column = number;
  return true;
}

void FitTableRows(AcDbTable* table) {
  for (int r = 0; r < table->numRows(); ++r) {
    double highest = 0;
    for (int c = 0; c < table->numColumns(); ++c)
      highest = std::max(highest, table->textHeight(r, c));
    // Twice the tallest text of the row: heights 2.5 and 3.5 give 7.
    table->setRowHeight(r, 2 * highest);
  }
}

int ConvertOldSheet(AcDbObjectId sheetId) {
  Opened<AcdbPxaSheet> sheet(sheetId, AcDb::kForWrite);
  if (!sheet) return 0;
  double h = 0;
  AcGePoint3d base;
  unsigned short rows = 0, columns = 0;
  wchar_t* rawTitle = nullptr;
  sheet->getTxthgt(h);
  sheet->basept(base);
  sheet->rows(rows);
  sheet->cols(columns);
  sheet->tile(rawTitle);
  const CString title = taken(rawTitle);
  const bool titled = !title.IsEmpty();

  auto table = std::make_unique<AcDbTable>();
  table->setPosition(AcGePoint3d(base.x, base.y + 3 * h, base.z));
  // Offset of the sheet's rows in the table: with a title, sheet row 0 goes to table row 1.
  const int first = titled ? 1 : 0;
  table->setSize(rows + first, columns);
  // Kept across cells: where a style name is unknown, the cell takes the last style found, the
  // title's included.
  AcDbObjectId style;
  if (titled) {
    wchar_t* titleStyle = nullptr;
    sheet->tileStyle(titleStyle);
    lookUpStyle(taken(titleStyle), style);
    table->setTextString(0, 0, title);
    table->setRowHeight(0, 3 * h);
    for (int c = 0; c < columns; ++c) {
      if (!style.isNull()) table->setTextStyle(0, c, style);
      table->setTextHeight(0, c, h);
      // The bottom line is left out of the mask, so this call does not hide the line between title
      // and body.
      table->setGridVisibility(0, c, AcDb::kTopMask | AcDb::kRightMask | AcDb::kLeftMask,
                               AcDb::kInvisible);
      table->setCellMargin(0, c, AcDb::kCellMarginTop | AcDb::kCellMarginBottom, kOldCellMargin);
      table->setAlignment(0, c, AcDb::kMiddleCenter);
    }
    table->mergeCells(0, 0, 0, columns - 1);
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      wchar_t *text = nullptr, *styleName = nullptr;
      double height = 0, rowHeight = 0, columnWidth = 0;
      sheet->getGridText(r, c, text);
      sheet->getGridStyle(r, c, styleName);
      sheet->getGridTxthgt(r, c, height);
      sheet->getGridHeight(r, c, rowHeight);
      sheet->getGridWidth(r, c, columnWidth);
      lookUpStyle(taken(styleName), style);
      const int row = r + first;
      table->setTextString(row, c, taken(text));
      if (!style.isNull()) table->setTextStyle(row, c, style);
      table->setTextHeight(row, c, height);
      table->setCellMargin(row, c, kAllMargins, kOldCellMargin);
      table->setAlignment(row, c, AcDb::kMiddleCenter);
      // Set once per cell, so the last column decides a row's height and the last row a column's
      // width.
      table->setRowHeight(row, rowHeight);
      table->setColumnWidth(c, columnWidth);
    }
  table->generateLayout();
  table->setLayer(sheet->layerId());
  AcDbObjectId tableId;
  if (!M_Append(table.get(), tableId)) return 0;
  // Once appended the table belongs to the database, so the unique_ptr must give it up and only
  // close it; on the failure path above it still owns and deletes the table.
  table.release()->close();
  sheet->erase();
  return 1;
}

}  // namespace rgix
