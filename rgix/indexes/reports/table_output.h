// Plain tables (a title, column heads and the cells row after row) put into the drawing as a
// host table or written into the data folder's Excel or Word template.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace rgix {

// The kinds of output file.
enum TableOutKind { kOtherFile = 0, kExcelFile = 1, kWordFile = 2 };

// The kind of a file by its extension, without regard to case: xls and xlsx Excel, doc and docx
// Word, anything else neither.
int M_TableOutKind(const CString& path);
// Asks for the file to write: 1 with its path and kind, 0 when cancelled.
int M_GetTableOutFile(CString& path, int& kind);
// Why a file of neither kind is not written: "FILE: reason".
CString M_UnknownTableOutKind(const CString& path);
// Writes the table into "EXCEL表格.xlt" (without the title) or "WORD表格.dot" (title in place of
// "[表名]") and saves it as path; prints "\n输出成功!", or "\n输出失败!" with the reason and the
// command failed, and answers 1 or 0.
int M_OutTableByTemplate(CString path, int kind, CString title, CStringArray& heads,
                         CStringArray& cells);
// Draws the table on the layer at the point: a merged title row 4h high without grid lines,
// then the heads and the whole rows of cells 2h high, h the drawing's text height. 1 when drawn.
int M_DrawTableInDwg(CString layer, AcGePoint3d at, CString title, CStringArray& heads,
                     CStringArray& cells);

}  // namespace rgix
