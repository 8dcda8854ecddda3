#include "layer/layers/layer_excel.h"

#include <vector>

#include "plandb/helpers/excel.h"

namespace layer {
namespace {

constexpr const wchar_t* kCaptions[] = {L"ID", L"图层名", L"颜色", L"线型"};
constexpr int kColumns = 4;

}  // namespace

bool writeLayerWorkbook(const CString& path, const LayerTable& table) {
  if (!table.consistent()) return false;
  CStringArray columns;
  for (const wchar_t* caption : kCaptions) columns.Add(caption);
  std::vector<TableRow> rows;
  for (int i = 0; i < table.size(); ++i) {
    CString colour = formatColourText(table.colours[i]);
    colour.Replace(L',', L';');
    rows.push_back({CellValue::ofText(table.keys[i].str()), CellValue::ofText(table.names[i].str()),
                    CellValue::ofText(colour.str()), CellValue::ofText(table.linetypes[i].str())});
  }
  return M_WriteToExcel(path, L"Sheet1", columns, rows) == 1;
}

WorkbookRead readLayerWorkbook(const CString& path, LayerTable& rows) {
  CStringArray sheets;
  if (!M_GetExcelSheetName(path, sheets)) return WorkbookRead::kNoSheet;
  CStringArray cells;
  int columns = 0;
  if (!M_ReadFromExcel(path, sheets[0], cells, columns) || columns != kColumns)
    return WorkbookRead::kNotFourColumns;
  rows.removeAll();
  for (int at = kColumns; at + kColumns <= cells.GetSize(); at += kColumns)
    rows.add(cells[at], cells[at + 1], parseColourText(cells[at + 2], L';'), cells[at + 3]);
  return WorkbookRead::kRead;
}

}  // namespace layer
