// The exchange of a table grid with office files, as the building module's table windows offer
// it: the grid's row 0 holds the heads, the further rows the cells. File output writes an Excel
// workbook from the template "EXCEL表格.xlt", a Word table from "WORD表格.dot" (both in the data
// folder), a workbook of typed rows through the table interface, or an XML spreadsheet; file input
// reads a workbook's first sheet, a document's first table or a workbook's "Sheet1" back into
// the grid, when it has the grid's columns.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

class CGridCtrl;
class CWnd;

namespace plandb {

// The grid's texts: row 0 as heads, every further row's after one another as cells.
PLANDB_API void gridTexts(const CGridCtrl& grid, CStringArray& heads, CStringArray& cells);

// Replaces the rows below the heading row by the cells, right-aligned, and fits the sizes; the
// heading row keeps its texts (the heads only give the column count). Refused (0, grid as it
// was) unless there are as many heads as the grid's columns and the cells are whole rows; 1 when
// a cell was written (no cell: the grid is left with its heading row alone, and 0).
PLANDB_API int RefillListGrid(CGridCtrl& grid, const CStringArray& heads,
                              const CStringArray& cells);

// The writers, each 1 when the file was written, else 0 and, when asked, why ("FILE: reason").
PLANDB_API int ExportExcelFile(const CGridCtrl& grid, const CString& path,
                               CString* why = nullptr);
// The title takes the place of the template's "[表名]".
PLANDB_API int ExportWordTable(const CGridCtrl& grid, const CString& path,
                               const CString& title = CString(), CString* why = nullptr);
// Typed rows of texts: every text travels whole, quotes and apostrophes included.
PLANDB_API int ExportExcelOdbc(const CGridCtrl& grid, const CString& path,
                               CString* why = nullptr);
PLANDB_API int ExportXmlFile(const CGridCtrl& grid, const CString& path, CString* why = nullptr);

// The readers, each what the refill answers (0 when the file does not read).
PLANDB_API int ImportExcelFile(CGridCtrl& grid, const CString& path);
PLANDB_API int ImportWordTable(CGridCtrl& grid, const CString& path);
// A workbook whose "Sheet1" does not read first shows "请确认Excel表页名称是否为“Sheet1”。".
PLANDB_API int ImportExcelOdbc(CGridCtrl& grid, const CString& path, CWnd& owner);

// The two buttons of a table window: the file chooser, the writer or reader of the filter entry
// chosen (not of the file's extension), then "输出成功!" or "输出失败!" with the file and why
// ("输入成功!", "输入失败!"). Nothing without a grid or when the chooser is cancelled. A Word
// table is titled with the title given, else with the window's caption.
PLANDB_API void GridFileOut(CWnd& owner, const CGridCtrl* grid, const CString& title = CString());
PLANDB_API void GridFileIn(CWnd& owner, CGridCtrl* grid);

}  // namespace plandb
