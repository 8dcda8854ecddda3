#include "plandb/helpers/excel_file/excel_file.h"

#include <algorithm>
#include <climits>
#include <map>

#include "host/ed/findfile.h"
#include "host/office/workbook.h"
#include "host/office/workbook_editor.h"
#include "host/rx/resbuf.h"

namespace {

constexpr const wchar_t* kTemplateSheet = L"Sheet1";

// The template's sheet "Sheet1" opened for change, found as the file search finds it; -1 when
// the template or the sheet is missing or damaged.
int openTemplateSheet(const CString& templatePath, WorkbookEditor& editor) {
  wchar_t found[1024];
  if (acedFindFile(templatePath, found) != RTNORM || !editor.open(found)) return -1;
  return editor.findSheet(kTemplateSheet);
}

}  // namespace

CExcelFileW::CExcelFileW()
    : m_strStartError(L"\n无法启动Excel服务器, 请确保您已成功安装MicroSoft Excel软件!") {}

CExcelFileW::~CExcelFileW() = default;

int CExcelFileW::GetSheetNames(CString path, CStringArray& names) {
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(path, why);
  if (!workbook) return 0;
  for (const std::wstring& name : workbook->sheetNames()) names.Add(CString(name));
  return workbook->sheetNames().empty() ? 0 : 1;
}

int CExcelFileW::ReadSheet(CString path, CString sheetName, CStringArray& heads,
                           CStringArray& cells) {
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(path, why);
  if (!workbook) return 0;
  const int sheet = findSheet(*workbook, sheetName.GetString());
  SheetCells held;
  if (sheet < 0 || !workbook->readSheet(std::size_t(sheet), held) || held.empty()) return 0;
  // The used range is bounded by the cells that hold a value.
  int firstColumn = INT_MAX, lastColumn = -1;
  for (const SheetCell& cell : held) {
    firstColumn = std::min(firstColumn, cell.at.column);
    lastColumn = std::max(lastColumn, cell.at.column);
  }
  const int firstRow = held.front().at.row, lastRow = held.back().at.row;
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
  const int n = heads.GetSize(), m = cells.GetSize();
  if (n < 1 || m % n != 0) return 0;
  WorkbookEditor editor;
  const int sheet = openTemplateSheet(templatePath, editor);
  if (sheet < 0 || (textFormat == 1 && !editor.setTextFormat(sheet))) return 0;
  for (int c = 0; c < n; ++c)
    if (!editor.setText(sheet, {0, c}, heads[c].GetString())) return 0;
  // Cells are written as typed in, so that numbers can be summed.
  for (int i = 0; i < m; ++i)
    if (!editor.setEntry(sheet, {i / n + 1, i % n}, cells[i].GetString())) return 0;
  // The editor writes a temporary file and renames it, so a failed save keeps the old file.
  return editor.save(outPath) ? 1 : 0;
}

int CExcelFileW::FillTemplate(CString templatePath, CString outPath, CStringArray& placeholders,
                              CStringArray& values) {
  const int n = placeholders.GetSize();
  if (n < 1 || values.GetSize() != n) return 0;
  WorkbookEditor editor;
  const int sheet = openTemplateSheet(templatePath, editor);
  if (sheet < 0) return 0;
  int result = 0;
  for (int i = 0; i < n; ++i) {
    const int replaced =
        editor.replaceText(sheet, placeholders[i].GetString(), values[i].GetString());
    if (replaced < 0) return 0;
    if (replaced > 0) result = 1;
  }
  return editor.save(outPath) ? result : 0;
}
