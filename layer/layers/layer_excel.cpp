/*
 * Exchanges the layer table with a workbook of four columns, one caption row and then one row per
 * layer. Writing and reading use the same column order and the same colour separator, so the two
 * must be changed together.
 */
#include "layer/layers/layer_excel.h"

#include "host/base/paths.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr const wchar_t* kCaptions[] = {L"ID", L"图层名", L"颜色", L"线型"};
constexpr int kColumns = 4;
constexpr const wchar_t* kTemplate = L"EXCEL表格.xlt";

}  // namespace

bool writeLayerWorkbook(const CString& path, const LayerTable& table, CString& why) {
  if (!table.consistent()) {
    why = M_FileReason(path, L"图层表已损坏");
    return false;
  }
  CString dataFolder;
  if (!M_GetPxaDataDir(dataFolder)) {
    why = M_FileReason(kTemplate, plandb::installationProblem());
    return false;
  }
  CStringArray heads, cells;
  for (const wchar_t* caption : kCaptions) heads.Add(caption);
  for (int i = 0; i < table.size(); ++i) {
    CString colour = formatColourText(table.colours[i]);
    // Commas in the colour text become semicolons, the separator readLayerWorkbook passes to
    // parseColourText.
    colour.Replace(L',', L';');
    cells.Add(table.keys[i]);
    cells.Add(table.names[i]);
    cells.Add(colour);
    cells.Add(table.linetypes[i]);
  }
  CExcelFileW excel;
  if (excel.WriteSheet(joinPath(dataFolder, kTemplate), path, heads, cells, 0) == 1) return true;
  why = excel.m_strLastError;
  return false;
}

WorkbookRead readLayerWorkbook(const CString& path, LayerTable& rows, CString& why) {
  CStringArray sheets;
  if (!M_GetExcelSheetName(path, sheets)) {
    why = M_FileReason(path, L"无法读出任何表页");
    return WorkbookRead::kNoSheet;
  }
  CStringArray cells;
  int columns = 0;
  // The first sheet is the one read, and the caller's rows are not touched until its column count
  // has passed.
  if (!M_ReadFromExcel(path, sheets[0], cells, columns) || columns != kColumns)
    return WorkbookRead::kNotFourColumns;
  rows.removeAll();
  // Starting at 4 skips the caption row, and an incomplete last row is dropped: of 10 cells, cells
  // 4 to 7 make one row and the last two are ignored.
  for (int at = kColumns; at + kColumns <= cells.GetSize(); at += kColumns)
    rows.add(cells[at], cells[at + 1], parseColourText(cells[at + 2], L';'), cells[at + 3]);
  return WorkbookRead::kRead;
}

}  // namespace layer
