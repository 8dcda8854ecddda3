// The Excel XML spreadsheet: a table of heads and cells written as the spreadsheet XML that Excel
// opens directly, every cell a string, in the GB2312 encoding its declaration names.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

class XmlNode;

// Writes the heads as the sheet "Sheet1"'s first row and the cells, row after row, below them:
// 1 when saved; 0 without heads, when the cells are not whole rows, or when the file cannot be
// written (then nothing is left of it), and then, when asked, why ("FILE: reason").
PLANDB_API int SaveXmlSpreadsheet(CString path, const CStringArray& heads,
                                   const CStringArray& cells, CString* why = nullptr);

namespace plandb {
// Appends a Row of one String cell per text to the Table element: always 1.
int AddXmlRow(XmlNode* table, const CStringArray& texts);
// Appends a text node to the element: always 1.
int AddXmlText(XmlNode* element, const CString& text);
}  // namespace plandb
