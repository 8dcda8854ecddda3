// CExcelFileW: the tables the modules exchange with Excel workbooks, on the office layer. Four
// self-contained operations: list a workbook's sheets, read one sheet's used range, write a
// table into a template, fill the placeholders of a template. A table is two flat arrays: the
// heads (one per column) and the cells, row after row.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

class PLANDB_API CExcelFileW {
 public:
  CExcelFileW();
  virtual ~CExcelFileW();

  // Appends the names of the workbook's sheets in order: 1 when there is one.
  int GetSheetNames(CString path, CStringArray& names);
  // Appends the first row of the sheet's used range (the cells that hold a value) to `heads`
  // and every further row to `cells`, empty cells as "": 1 when a cell was read.
  int ReadSheet(CString path, CString sheetName, CStringArray& heads, CStringArray& cells);
  // Writes `heads` into row 1 and `cells` into the rows below of the template's sheet "Sheet1"
  // (every cell given the text format first when `textFormat` is 1), a cell that reads as a
  // plain number as a number in the cell's format, and saves it as `outPath`:
  // 1 when written. 0 without heads, when the cells are not whole rows or the template is
  // not found, and when it cannot be read or saved; any old file at `outPath` stays then.
  int WriteSheet(CString templatePath, CString outPath, CStringArray& heads, CStringArray& cells,
                 int textFormat);
  // The table windows' writer: the same, each cell in the template's own format.
  int WriteFromTemplate(CString templatePath, CString outPath, CStringArray& heads,
                        CStringArray& cells) {
    return WriteSheet(templatePath, outPath, heads, cells, 0);
  }
  // Replaces in the template's sheet "Sheet1" every placeholder by its value, ignoring case
  // and within cell texts (a cell that then reads as a plain number becomes a number), and saves
  // it as `outPath` (also when none was found): 1 when one was replaced.
  int FillTemplate(CString templatePath, CString outPath, CStringArray& placeholders,
                   CStringArray& values);

  CString m_strStartError;  // printed when workbooks cannot be handled at all
  CString m_strLastError;   // why the last operation answered 0: "FILE: reason"
};
