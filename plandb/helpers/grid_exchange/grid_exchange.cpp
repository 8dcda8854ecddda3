/*
 * Carries the texts of a grid out to workbook, Word and XML files and back. The workbook and XML
 * writers first flatten the grid with gridTexts into heads and one row-by-row list of cells, while
 * the Word writer walks the grid itself, heading row included. The readers bring a file into the
 * same two lists and leave the change of the grid to RefillListGrid, which checks them first.
 * GridFileOut and GridFileIn turn the chosen filter entry into a call of one of these functions
 * and show the outcome.
 */
#include "plandb/helpers/grid_exchange/grid_exchange.h"

#include <vector>

#include "host/office/table_file.h"
#include "host/win/controls_grid.h"
#include "host/win/file_choice.h"
#include "host/win/message_box.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/grid_exchange/xml_spreadsheet.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/word_file/word_file.h"

namespace plandb {

namespace {

constexpr UINT kDataFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// The filters as the choosers show them, with the extensions of the files written and read here.
constexpr PxaFileChoice kOutChoice = {
    FALSE,
    L"Microsoft Excel文件(*.xlsx)|*.xlsx|Microsoft Word文件(*.docx)|*.docx|"
    L"Excel 4.0工作表(*.xlsx)|*.xlsx|XML文件(*.xml)|*.xml|所有文件(*.*)|*.*||",
    L"xlsx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"file"};
// The switches below go by the position of an entry, counted from 1, so a filter and its switch
// must change together. Entry 4 is 所有文件 here but XML in kOutChoice, where 所有文件 is entry 5.
constexpr PxaFileChoice kInChoice = {
    TRUE,
    L"Microsoft Excel文件(*.xlsx)|*.xlsx|Microsoft Word文件(*.docx)|*.docx|"
    L"Excel 4.0工作表(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||",
    L"xlsx", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, L"file"};

// The reason under "输出失败!" or "输入失败!" when 所有文件 was chosen: it names no kind of file.
constexpr const wchar_t* kNoFileType = L"所有文件不是一种文件类型, 请选择其他类型";

CString dataFile(const wchar_t* name) {
  CString folder;
  M_GetPxaDataDir(folder);
  // The name is joined on without a separator, so the folder has to end with one.
  return folder + name;
}

// 1, or 0 with why when asked.
int written(bool done, CString* why, const CString& reason) {
  // The reason comes by reference, so a CString member passed beside the call that sets it is read
  // here, after that call has run.
  if (!done && why) *why = reason;
  return done ? 1 : 0;
}

}  // namespace

void gridTexts(const CGridCtrl& grid, CStringArray& heads, CStringArray& cells) {
  heads.RemoveAll();
  cells.RemoveAll();
  // Row 0 goes to the heads, the rest to the cells: with 3 columns, the text at row 2, column 1
  // becomes cells[4].
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c)
      (r == 0 ? heads : cells).Add(grid.GetItemText(r, c));
}

int RefillListGrid(CGridCtrl& grid, const CStringArray& heads, const CStringArray& cells) {
  const int columns = heads.GetSize();
  // All checks come before the first change, so a refusal leaves the grid alone, and the test for
  // 0 columns guards the remainder. With 3 columns, 7 cells are refused (remainder 1); an empty
  // list passes and clears the data rows.
  if (columns == 0 || columns != grid.GetColumnCount() || cells.GetSize() % columns != 0) return 0;
  const int rows = cells.GetSize() / columns;
  grid.DeleteNonFixedRows();
  grid.SetRowCount(rows + 1);
  grid.SetColumnCount(columns);
  grid.SetFixedRowCount(1);
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Grid rows count from 1 below the heading, list rows from 0: with 3 columns, row 2, column
      // 1 takes cells[4].
      grid.SetItemText(r, c, cells[(r - 1) * columns + c]);
      grid.SetItemFormat(r, c, kDataFormat);
    }
  grid.AutoSize();
  return rows > 0 ? 1 : 0;
}

int ExportExcelFile(const CGridCtrl& grid, const CString& path, CString* why) {
  CStringArray heads, cells;
  gridTexts(grid, heads, cells);
  CExcelFileW excel;
  return written(excel.WriteFromTemplate(dataFile(L"EXCEL表格.xlt"), path, heads, cells) == 1,
                 why, excel.m_strLastError);
}

int ExportWordTable(const CGridCtrl& grid, const CString& path, const CString& title,
                    CString* why) {
  const int rows = grid.GetRowCount(), columns = grid.GetColumnCount();
  std::vector<int> rowNumbers, columnNumbers;
  CStringArray texts;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Table positions in the document count from 1, so grid cell (0, 0) is written to (1, 1).
      rowNumbers.push_back(r + 1);
      columnNumbers.push_back(c + 1);
      texts.Add(grid.GetItemText(r, c));
    }
  CWordFileW word;
  if (!word.Open(dataFile(L"WORD表格.dot"))) return written(false, why, word.lastError);
  word.SetTitle(title);
  // The template's first table has one row and one column.
  if (columns > 1) word.InsertColumns(1, 1, columns - 1);
  // The table must reach its full size before the cells are set: a grid of 4 rows and 3 columns
  // adds 3 rows and 2 columns to the single cell.
  if (rows > 1) word.InsertRows(1, 1, rows - 1);
  if (!word.SetTableCells(1, rowNumbers, columnNumbers, texts))
    return written(false, why, M_FileReason(path, L"列表中没有要写入的文字"));
  word.UpdateFields();
  return written(word.SaveAs(path) == 1, why, word.lastError);
}

int ExportExcelOdbc(const CGridCtrl& grid, const CString& path, CString* why) {
  CStringArray heads, cells;
  gridTexts(grid, heads, cells);
  // Rows go as data, each text a text cell.
  std::vector<TableRow> rows;
  // With 3 heads and 6 cells, r runs over 0 and 1 and stops at 2, where 6 < 6 fails. A grid
  // without columns gives no cells either, so the loop does not start.
  for (int r = 0; r * heads.GetSize() < cells.GetSize(); ++r) {
    TableRow row;
    for (int c = 0; c < heads.GetSize(); ++c)
      row.push_back(CellValue::ofText(cells[r * heads.GetSize() + c].str()));
    rows.push_back(std::move(row));
  }
  if (heads.IsEmpty() || rows.empty())
    return written(false, why, M_FileReason(path, L"列表中没有要写入的行"));
  return M_WriteToExcel(path, L"Sheet1", heads, rows, why) == 1 ? 1 : 0;
}

int ExportXmlFile(const CGridCtrl& grid, const CString& path, CString* why) {
  CStringArray heads, cells;
  gridTexts(grid, heads, cells);
  return SaveXmlSpreadsheet(path, heads, cells, why);
}

int ImportExcelFile(CGridCtrl& grid, const CString& path) {
  CExcelFileW excel;
  CStringArray sheets, heads, cells;
  // The test for an empty list also protects sheets[0] below.
  if (!excel.GetSheetNames(path, sheets) || sheets.IsEmpty()) return 0;
  if (!excel.ReadSheet(path, sheets[0], heads, cells)) return 0;
  return RefillListGrid(grid, heads, cells);
}

int ImportWordTable(CGridCtrl& grid, const CString& path) {
  CWordFileW word(true);
  CStringArray heads, cells;
  if (!word.Open(path) || !word.ReadTableTexts(1, heads, cells)) return 0;
  return RefillListGrid(grid, heads, cells);
}

int ImportExcelOdbc(CGridCtrl& grid, const CString& path, CWnd& owner) {
  CStringArray texts;
  int columns = 0;
  if (!M_ReadFromExcel(path, L"Sheet1", texts, columns)) {
    owner.MessageBox(L"请确认Excel表页名称是否为“Sheet1”。", L"", MB_OK);
    return 0;
  }
  // Fewer texts than columns would not even fill the heading row.
  if (columns <= 0 || columns > texts.GetSize()) return 0;
  CStringArray heads, cells;
  // The texts arrive as one list with the heading row first: with 3 columns, 0 to 2 are heads and
  // cells start at 3.
  for (int i = 0; i < texts.GetSize(); ++i) (i < columns ? heads : cells).Add(texts[i]);
  return RefillListGrid(grid, heads, cells);
}

void GridFileOut(CWnd& owner, const CGridCtrl* grid, const CString& title) {
  if (!grid) return;
  CString path;
  int entry = 0;
  if (!pxaChooseFileOfType(kOutChoice, path, entry)) return;
  int done = 0;
  // Preset for the default branch, where no writer runs to give a reason of its own.
  CString why = M_FileReason(path, kNoFileType);
  switch (entry) {
    case 1: done = ExportExcelFile(*grid, path, &why); break;
    case 2:
      done = ExportWordTable(*grid, path, title.IsEmpty() ? owner.GetWindowText() : title, &why);
      break;
    case 3: done = ExportExcelOdbc(*grid, path, &why); break;
    case 4: done = ExportXmlFile(*grid, path, &why); break;
    default: break;
  }
  if (done)
    owner.MessageBox(L"输出成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"输出失败!", why, L"", MB_OK, &owner);
}

void GridFileIn(CWnd& owner, CGridCtrl* grid) {
  if (!grid) return;
  CString path;
  int entry = 0;
  if (!pxaChooseFileOfType(kInChoice, path, entry)) return;
  int read = 0;
  // The readers answer only 0 or 1, so their failures share this general reason.
  const wchar_t* why = L"无法按这些列读成列表";
  switch (entry) {
    case 1: read = ImportExcelFile(*grid, path); break;
    case 2: read = ImportWordTable(*grid, path); break;
    // If "Sheet1" does not read, this shows its own message first, and the failure box below
    // follows it.
    case 3: read = ImportExcelOdbc(*grid, path, owner); break;
    default: why = kNoFileType; break;
  }
  if (read)
    owner.MessageBox(L"输入成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"输入失败!", M_FileReason(path, why), L"", MB_OK, &owner);
}

}  // namespace plandb
