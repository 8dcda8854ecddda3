/*
 * Exchanges tables with workbooks, one self-contained operation per call: each opens its own
 * reader or editor and drops it on return, so only the last error text outlives a call. Each
 * operation empties that text first, and failures leave through a helper that stores the reason
 * and yields 0. The two writing operations open the template's sheet, change it and save it under
 * the output path; a failed check or edit returns before the save.
 */
#include "plandb/helpers/excel_file/excel_file.h"

#include <algorithm>
#include <climits>
#include <map>

#include "host/ed/findfile.h"
#include "host/office/workbook.h"
#include "host/office/workbook_editor.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/failures.h"

namespace {

constexpr const wchar_t* kTemplateSheet = L"Sheet1";

// The template's sheet "Sheet1" opened for change, found as the file search finds it; -1 (and
// why) when the template or the sheet is missing or damaged.
int openTemplateSheet(const CString& templatePath, WorkbookEditor& editor, CString& why) {
  wchar_t found[1024];
  if (acedFindFile(templatePath, found) != RTNORM) {
    why = M_FileReason(templatePath, L"找不到模板");
    return -1;
  }
  // From here on the reasons name the file that the search found, not the name asked for, which
  // tells which copy was used.
  if (!editor.open(found)) {
    why = M_FileReason(found, editor.error().c_str());
    return -1;
  }
  const int sheet = editor.findSheet(kTemplateSheet);
  if (sheet < 0) why = M_FileReason(found, L"模板中没有表页 Sheet1");
  return sheet;
}

// 0, keeping why.
int failed(CString& error, const CString& why) {
  error = why;
  return 0;
}

}  // namespace

// This text is set once and left alone by the operations, which report through m_strLastError
// instead.
CExcelFileW::CExcelFileW()
    : m_strStartError(L"\n无法启动Excel服务器, 请确保您已成功安装MicroSoft Excel软件!") {}

CExcelFileW::~CExcelFileW() = default;

int CExcelFileW::GetSheetNames(CString path, CStringArray& names) {
  m_strLastError.Empty();
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(path, why);
  if (!workbook) return failed(m_strLastError, M_FileReason(path, why.c_str()));
  for (const std::wstring& name : workbook->sheetNames()) names.Add(CString(name));
  if (workbook->sheetNames().empty())
    return failed(m_strLastError, M_FileReason(path, L"工作簿中没有表页"));
  return 1;
}

int CExcelFileW::ReadSheet(CString path, CString sheetName, CStringArray& heads,
                           CStringArray& cells) {
  m_strLastError.Empty();
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(path, why);
  if (!workbook) return failed(m_strLastError, M_FileReason(path, why.c_str()));
  const int sheet = findSheet(*workbook, sheetName.GetString());
  if (sheet < 0) return failed(m_strLastError, M_FileReason(path, L"没有表页 " + sheetName));
  SheetCells held;
  if (!workbook->readSheet(std::size_t(sheet), held))
    return failed(m_strLastError, M_FileReason(path, workbook->error().c_str()));
  // Must come before front() and back() below, which are undefined on an empty list.
  if (held.empty()) return failed(m_strLastError, M_FileReason(path, L"表页是空的"));
  // The used range is bounded by the cells that hold a value.
  int firstColumn = INT_MAX, lastColumn = -1;
  for (const SheetCell& cell : held) {
    firstColumn = std::min(firstColumn, cell.at.column);
    lastColumn = std::max(lastColumn, cell.at.column);
  }
  // The cells are taken to be in row order, so the first and last give the row range; the columns
  // need the scan above, since any row may start or end further out.
  const int firstRow = held.front().at.row, lastRow = held.back().at.row;
  // One pass fills the whole rectangle: next moves on only when its cell is reached, which needs
  // the cells sorted by row and then column. Values in C3, E3, C4, E4 and D5 give three heads and
  // six cells, with "" at D3, D4, C5 and E5.
  auto next = held.begin();
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) {
      CString text;
      if (next != held.end() && next->at == CellPosition{row, column})
        text = (next++)->value.displayText().c_str();
      (row == firstRow ? heads : cells).Add(text);
    }
  return 1;
}

int CExcelFileW::WriteSheet(CString templatePath, CString outPath, CStringArray& heads,
                            CStringArray& cells, int textFormat) {
  m_strLastError.Empty();
  const int n = heads.GetSize(), m = cells.GetSize();
  // Testing n first keeps the remainder from dividing by zero. Seven cells under three heads leave
  // one over and are refused; no cells at all pass and give a sheet of heads alone.
  if (n < 1 || m % n != 0)
    return failed(m_strLastError, M_FileReason(outPath, L"表格中没有完整的行"));
  WorkbookEditor editor;
  const int sheet = openTemplateSheet(templatePath, editor, m_strLastError);
  if (sheet < 0) return 0;
  // Reads the editor's reason when called, that is, right after the step that failed.
  const auto damaged = [&] {
    return failed(m_strLastError, M_FileReason(templatePath, editor.error().c_str()));
  };
  if (textFormat == 1 && !editor.setTextFormat(sheet)) return damaged();
  // Heads take row 0, so cell i goes to row i / n + 1, column i % n: with three heads, cell 7
  // lands in row 3, column 1, counted from 0.
  for (int c = 0; c < n; ++c)
    if (!editor.setText(sheet, {0, c}, heads[c].GetString())) return damaged();
  // Cells are written as typed in, so that numbers can be summed.
  for (int i = 0; i < m; ++i)
    if (!editor.setEntry(sheet, {i / n + 1, i % n}, cells[i].GetString())) return damaged();
  // The editor writes a temporary file and renames it, so a failed save keeps the old file.
  if (!editor.save(outPath))
    return failed(m_strLastError, M_FileReason(outPath, editor.error().c_str()));
  return 1;
}

int CExcelFileW::FillTemplate(CString templatePath, CString outPath, CStringArray& placeholders,
                              CStringArray& values) {
  m_strLastError.Empty();
  WorkbookEditor editor;
  const int sheet = openTemplateSheet(templatePath, editor, m_strLastError);
  if (sheet < 0) return 0;
  const int n = placeholders.GetSize();
  if (n < 1 || values.GetSize() != n)
    return failed(m_strLastError, M_FileReason(outPath, L"没有要填入的内容"));
  int result = 0;
  // A negative count ends the call unsaved, zero is passed over, and one placeholder found is
  // enough for the result 1.
  for (int i = 0; i < n; ++i) {
    const int replaced =
        editor.replaceText(sheet, placeholders[i].GetString(), values[i].GetString());
    if (replaced < 0)
      return failed(m_strLastError, M_FileReason(templatePath, editor.error().c_str()));
    if (replaced > 0) result = 1;
  }
  if (!editor.save(outPath))
    return failed(m_strLastError, M_FileReason(outPath, editor.error().c_str()));
  // Unlike the other zero results, this one comes after the file was saved.
  if (result == 0) m_strLastError = M_FileReason(templatePath, L"模板中没有任何占位符");
  return result;
}
