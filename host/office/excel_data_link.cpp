/*
 * Carries cell texts between a data link and one sheet of a workbook, in both directions. Both
 * begin by splitting the connection string and looking the sheet up by name; reading then builds a
 * full grid from the cells found, while writing enters texts through an editor and saves over the
 * same path. Failures return false with the reason in `why`.
 */
#include "host/office/excel_data_link.h"

#include "host/office/workbook.h"
#include "host/office/workbook_editor.h"

namespace {

// Registers the adapter when the host loads.
const bool registered = [] {
  // Static, so the registered pointer stays valid after this lambda returns.
  static ExcelDataAdapter adapter;
  acdbRegisterDataAdapter(L"AcExcel", &adapter);
  return true;
}();

}  // namespace

bool splitExcelConnection(const std::wstring& connection, std::wstring& path, std::wstring& sheet) {
  // The last "!" splits, so a path may hold one itself: "a!b.xlsx!S" gives "a!b.xlsx" and "S". An
  // empty path is refused, an empty sheet name is not.
  const auto bang = connection.rfind(L'!');
  if (bang == std::wstring::npos || bang == 0) return false;
  path = connection.substr(0, bang);
  sheet = connection.substr(bang + 1);
  return true;
}

bool ExcelDataAdapter::read(const std::wstring& connection, DataLinkCells& cells,
                            std::wstring& why) {
  std::wstring path, sheetName;
  if (!splitExcelConnection(connection, path, sheetName)) {
    why = L"no sheet named in \"" + connection + L"\"";
    return false;
  }
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(path.c_str(), why);
  if (!workbook) return false;
  const int sheet = findSheet(*workbook, sheetName);
  if (sheet < 0) {
    why = L"the workbook has no sheet \"" + sheetName + L"\"";
    return false;
  }
  SheetCells found;
  if (!workbook->readSheet(std::size_t(sheet), found)) {
    why = workbook->error();
    return false;
  }
  // Positions count from 0, so a lone cell at row 4, column 2 makes a grid of 5 rows by 3 columns,
  // the rest empty texts. A sheet without cells gives an empty grid and still succeeds.
  int rows = 0, columns = 0;
  for (const SheetCell& cell : found) {
    rows = std::max(rows, cell.at.row + 1);
    columns = std::max(columns, cell.at.column + 1);
  }
  cells.assign(rows, std::vector<std::wstring>(columns));
  for (const SheetCell& cell : found) cells[cell.at.row][cell.at.column] = cell.value.displayText();
  return true;
}

bool ExcelDataAdapter::write(const std::wstring& connection, const DataLinkCells& cells,
                             std::wstring& why) {
  std::wstring path, sheetName;
  if (!splitExcelConnection(connection, path, sheetName)) {
    why = L"no sheet named in \"" + connection + L"\"";
    return false;
  }
  WorkbookEditor editor;
  if (!editor.open(path.c_str())) {
    why = editor.error();
    return false;
  }
  const int sheet = editor.findSheet(sheetName);
  if (sheet < 0) {
    why = L"the workbook has no sheet \"" + sheetName + L"\"";
    return false;
  }
  // Rows may differ in length. Saving waits until every entry is accepted, so a refused one
  // returns before the save.
  for (int r = 0; r < int(cells.size()); ++r)
    for (int c = 0; c < int(cells[r].size()); ++c)
      if (!editor.setEntry(sheet, {r, c}, cells[r][c])) {
        why = editor.error();
        return false;
      }
  if (!editor.save(path.c_str())) {
    why = editor.error();
    return false;
  }
  return true;
}
