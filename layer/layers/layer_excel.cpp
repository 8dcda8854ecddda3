#include "layer/layers/layer_excel.h"

#include "host/base/paths.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr const wchar_t* kCaptions[] = {L"ID", L"图层名", L"颜色", L"线型"};
constexpr int kColumns = 4;
constexpr const wchar_t* kTemplate = L"EXCEL表格.xlt";

}  // namespace

bool writeLayerWorkbook(const CString& path, const LayerTable& table) {
  if (!table.consistent()) return false;
  CString dataFolder;
  if (!M_GetPxaDataDir(dataFolder)) return false;
  CStringArray heads, cells;
  for (const wchar_t* caption : kCaptions) heads.Add(caption);
  for (int i = 0; i < table.size(); ++i) {
    CString colour = formatColourText(table.colours[i]);
    colour.Replace(L',', L';');
    cells.Add(table.keys[i]);
    cells.Add(table.names[i]);
    cells.Add(colour);
    cells.Add(table.linetypes[i]);
  }
  CExcelFileW excel;
  return excel.WriteSheet(joinPath(dataFolder, kTemplate), path, heads, cells, 0) == 1;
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
