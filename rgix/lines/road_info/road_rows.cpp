/*
 * Turns the road table's text rows into typed cells for a workbook and into flat cell lists for a
 * Word table. Both ways read the cells by column number, so each row must hold kRoadColumns texts
 * in the order of the heads. The workbook way parses the number columns and can refuse the whole
 * table, while the Word way copies the texts unchanged.
 */
#include "rgix/lines/road_info/road_rows.h"

#include <algorithm>

#include "host/base/codepage.h"

namespace rgix {
namespace {

enum class CellType { Int, Double, Text };

CellType columnType(int column) {
  // Columns count from 0, so 5 to 7 are the length and the two widths.
  if (column == 0) return CellType::Int;
  if (column >= 5 && column <= 7) return CellType::Double;
  return CellType::Text;
}

// A cell as the workbook takes it; false when a number cell holds no number.
bool typedCell(const CString& text, CellType type, CellValue& value) {
  if (type == CellType::Text) {
    value = CellValue::ofText(text.IsEmpty() ? L" " : text.GetString());
    return true;
  }
  if (text.IsEmpty()) {
    value = CellValue{};
    return true;
  }
  double number = 0;
  if (!parseNumber(wideToUtf8(text.GetString()), number)) return false;
  value = CellValue::ofNumber(number);
  return true;
}

}  // namespace

const wchar_t* const kRoadColumnHeads[kRoadColumns] = {
    L"序号",       L"道路名",       L"类别",         L"走向",       L"起讫点",
    L"长度(千米)", L"红线宽度(米)", L"绿线宽度(米)", L"标准横断面", L"备注"};

bool M_RoadTableRows(const std::vector<CStringArray>& rows, CStringArray& columns,
                     std::vector<TableRow>& typed, CString& why) {
  columns.RemoveAll();
  for (const wchar_t* head : kRoadColumnHeads) columns.Add(head);
  // Built aside and moved over at the end, so a refused table leaves typed as it was, although
  // columns is already refilled.
  std::vector<TableRow> made;
  for (const CStringArray& row : rows) {
    TableRow cells(kRoadColumns);
    for (int column = 0; column < kRoadColumns; ++column)
      if (!typedCell(row[column], columnType(column), cells[column])) {
        why.Format(L"第%d行的%s不是数字: \"%s\"", int(made.size()) + 1, kRoadColumnHeads[column],
                   row[column].GetString());
        return false;
      }
    made.push_back(std::move(cells));
  }
  typed = std::move(made);
  return true;
}

void M_RoadWordCells(const std::vector<CStringArray>& rows, std::vector<int>& tableRows,
                     std::vector<int>& tableColumns, CStringArray& texts) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int j = 0; j < kRoadColumns; ++j) {
      // Cell numbers start at 1 and row 1 holds the heads, so rows[0][0] goes to row 2, column 1.
      tableRows.push_back(int(i) + 2);
      tableColumns.push_back(j + 1);
      texts.Add(rows[i][j]);
    }
}

}  // namespace rgix
