// The parts of an .xlsx workbook that readers and editors find alike: the workbook part, its
// sheets' names and parts in order, the shared strings and the styles.
#pragma once

#include <string>
#include <vector>

#include "host/office/package.h"

struct WorkbookParts {
  std::string workbook, sharedStrings, styles;  // "" for a part the workbook lacks
  std::vector<std::wstring> sheetNames;
  std::vector<std::string> sheets;
};

// False (with why) when the package names no workbook or its workbook part is damaged.
bool readWorkbookParts(OfficePackage& package, WorkbookParts& parts, std::wstring& why);
// The texts of the shared strings part; false (with why) when it is damaged or holds a text
// longer than a cell may hold (cell_text_limit.h).
bool readSharedStrings(OfficePackage& package, const std::string& part,
                       std::vector<std::wstring>& strings, std::wstring& why);
