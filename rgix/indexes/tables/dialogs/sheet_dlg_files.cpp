// The table editor's import and export: Excel workbooks, Word documents, and workbooks through
// the table interface, chosen by the file chooser's filter.
#include "host/office/document_editor.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/indexes/tables/dialogs/sheet_dlg.h"
#include "rgix/indexes/tables/dialogs/small_dialogs.h"

namespace rgix {
namespace {

constexpr const wchar_t* kFilter =
    L"Microsoft Excel文件(*.xlsx)|*.xlsx|Microsoft Word文件(*.docx)|*.docx|Excel "
    L"4.0工作表(*.xls)|*.xls|所有文件(*.*)|*.*||";

// The values are the 1-based positions of the filters in kFilter, as nFilterIndex reports them, so
// reordering kFilter means renumbering these.
enum Route { kExcel = 1, kWord = 2, kTableFile = 3 };

CString dataFile(const wchar_t* name) {
  CString folder;
  M_GetPxaDataDir(folder);
  // The name is joined on directly, so the folder must already end in a separator.
  return folder + name;
}

}  // namespace

bool CSheet::chooseSheet(const CStringArray& names, CString& name) {
  CMyGetStr choice;
  choice.m_strList.Copy(names);
  if (choice.DoModal() != IDOK) return false;
  // The box also takes typed text, so the name need not be one of those offered.
  name = choice.m_strResult;
  return true;
}

void CSheet::OnImport() {
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kFilter, this);
  if (chooser.DoModal() != IDOK) return;
  const CString path = chooser.GetPathName();
  bool done = false;
  CString why;
  // The selected filter picks the reader, not the path's extension.
  switch (chooser.m_ofn.nFilterIndex) {
    case kExcel: done = importExcel(path, why); break;
    case kWord: done = importWord(path, why); break;
    case kTableFile: done = importTableFile(path, why); break;
    default: break;
  }
  SetDlgItemText(kStatus, done ? L"输入成功!" : L"输入失败!");
  // A cancelled sheet or table choice comes back false with why empty: the status line shows
  // failure but no report follows.
  if (!done && !why.IsEmpty()) M_ReportFailure(L"", why);
}

void CSheet::OnExport() {
  CFileDialog chooser(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter,
                      this);
  if (chooser.DoModal() != IDOK) return;
  const CString path = chooser.GetPathName();
  bool done = false;
  CString why;
  switch (chooser.m_ofn.nFilterIndex) {
    case kExcel: done = exportExcel(path, why); break;
    case kWord: done = exportWord(path, why); break;
    case kTableFile: done = exportTableFile(path, why); break;
    default: break;
  }
  SetDlgItemText(kStatus, done ? L"输出成功!" : L"输出失败!");
  // exportWord leaves text in why even when it succeeds, so done has to be tested too.
  if (!done && !why.IsEmpty()) M_ReportFailure(L"", why);
}

bool CSheet::importExcel(const CString& path, CString& why) {
  CExcelFileW excel;
  CStringArray names, heads, cells;
  CString sheet;
  if (!excel.GetSheetNames(path, names)) {
    why = excel.m_strLastError;
    return false;
  }
  if (!chooseSheet(names, sheet)) return false;
  excel.ReadSheet(path, sheet, heads, cells);
  return fillGrid(heads, cells);
}

bool CSheet::importWord(const CString& path, CString& why) {
  DocumentEditor document;
  if (!document.open(path)) {
    why = M_FileReason(path, document.error().c_str());
    return false;
  }
  if (document.tableCount() == 0) {
    why = M_FileReason(path, L"文档中没有表格");
    return false;
  }
  CGetWordTableDlg choice;
  choice.m_nCount = document.tableCount();
  // With no number selected m_nChosen is 0, which is treated like Cancel.
  if (choice.DoModal() != IDOK || choice.m_nChosen < 1) return false;
  SetDlgItemText(kStatus, L"正在导入...");
  std::vector<DocumentEditor::TableCell> read;
  int rows = 0, columns = 0;
  // Table numbers start at 1 in the dialog and at 0 in the document.
  if (!document.tableCells(choice.m_nChosen - 1, read, rows, columns)) return false;
  CStringArray heads, cells;
  // Both arrays get their full size first, so cells missing from the list stay empty and the count
  // still makes whole rows. In a table of 4 rows and 3 columns, cells has 9 entries and the cell
  // at row 2, column 1 goes to (2 - 1) * 3 + 1 = 4.
  heads.SetSize(columns);
  cells.SetSize(std::max(rows - 1, 0) * columns);
  for (const DocumentEditor::TableCell& cell : read) {
    if (cell.row == 0)
      heads.SetAt(cell.column, cell.text.c_str());
    else
      cells.SetAt((cell.row - 1) * columns + cell.column, cell.text.c_str());
  }
  return fillGrid(heads, cells);
}

bool CSheet::importTableFile(const CString& path, CString& why) {
  CStringArray names, values;
  CString sheet;
  int columns = 0;
  if (!M_GetExcelSheetName(path, names)) {
    why = M_FileReason(path, L"无法读取其中的工作表");
    return false;
  }
  if (!chooseSheet(names, sheet) || !M_ReadFromExcel(path, sheet, values, columns, &why))
    return false;
  CStringArray heads, cells;
  // The values come as one flat run that starts with the heads: with 3 columns, values 0 to 2 are
  // heads and the rest cells.
  for (int i = 0; i < values.GetSize(); ++i) (i < columns ? heads : cells).Add(values[i]);
  return fillGrid(heads, cells);
}

bool CSheet::exportExcel(const CString& path, CString& why) const {
  CStringArray heads, cells;
  gridTable(heads, cells);
  CExcelFileW excel;
  if (excel.WriteSheet(dataFile(L"EXCEL表格.xlt"), path, heads, cells, 0) == 1) return true;
  why = excel.m_strLastError;
  return false;
}

bool CSheet::exportWord(const CString& path, CString& why) const {
  const int rows = grid_->GetRowCount() - 1, columns = grid_->GetColumnCount() - 1;
  // Set in advance for both empty-table exits, here and after the loop; failed() replaces it when
  // a document operation goes wrong.
  why = M_FileReason(path, L"表格是空的");
  if (rows < 1 || columns < 1) return false;
  const CString form = dataFile(L"WORD表格.dot");
  DocumentEditor document;
  const auto failed = [&](const CString& file) {
    why = M_FileReason(file, document.error().c_str());
    return false;
  };
  if (!document.open(form)) return failed(form);
  // The form's first table is taken to start as a single cell, so a 5 by 3 grid adds 2 columns and
  // 4 rows.
  if (columns > 1 && !document.insertColumns(0, 0, columns - 1)) return failed(form);
  if (rows > 1 && !document.insertRows(0, 0, rows - 1)) return failed(form);
  int written = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const CString text = grid_->GetItemText(r, c);
      // Only texts stored successfully count; with none, the table is reported as empty and
      // nothing is saved.
      if (!text.IsEmpty() && document.setCellText(0, r - 1, c - 1, text.GetString())) ++written;
    }
  if (written == 0) return false;  // the table is empty
  return (document.markFieldsForUpdate() && document.save(path)) || failed(path);
}

// Rows go to the table interface as typed values, so a quote in a cell is written as it is.
bool CSheet::exportTableFile(const CString& path, CString& why) const {
  CStringArray heads, cells, columns;
  gridTable(heads, cells);
  if (heads.IsEmpty()) {
    why = M_FileReason(path, L"表格是空的");
    return false;
  }
  for (int c = 0; c < heads.GetSize(); ++c) {
    CString name = heads[c];
    // A blank head gets a name from its position, so the third column becomes F3.
    if (name.IsEmpty()) name.Format(L"F%d", c + 1);
    columns.Add(name);
  }
  std::vector<TableRow> rows;
  for (int i = 0; i < cells.GetSize(); ++i) {
    // With 3 heads a new row starts at i = 0, 3, 6. heads is not empty here, so the remainder is
    // defined, and i = 0 makes the first row before rows.back() is used.
    if (i % heads.GetSize() == 0) rows.emplace_back();
    rows.back().push_back(CellValue::ofText(cells[i].GetString()));
  }
  return M_WriteToExcel(path, L"Sheet1", columns, rows, &why) == 1;
}

}  // namespace rgix
