// Writing new .xlsx workbooks: sheets of rows of typed cells.
#pragma once

#include <string>
#include <vector>

#include "host/office/cells.h"
#include "host/office/package.h"

struct WorkbookSheet {
  std::wstring name;
  std::vector<std::vector<CellValue>> rows;  // from row 1, each from column A
};

// The styles part of a new workbook: one plain cell format. A workbook written with numbers of
// fixed decimals adds a cell format for each count of decimals.
const char* defaultWorkbookStyles();

// A sheet name a workbook can hold: 1 to 31 characters, none of : \ / ? * [ ], no apostrophe
// at either end.
bool isValidSheetName(const std::wstring& name);

// Builds the package of a new workbook of the sheets, in order; false (with why) when there is
// no sheet, a name is not valid or is there twice (ignoring case), a sheet is larger than a
// workbook holds, or a number is not finite.
bool buildWorkbook(const std::vector<WorkbookSheet>& sheets, OfficePackage& package,
                   std::wstring& why);
// Builds the workbook and saves it whole over the file; false (with why) on failure, the old
// file then intact.
bool writeWorkbook(const wchar_t* path, const std::vector<WorkbookSheet>& sheets,
                   std::wstring& why);
