// Legacy .xls workbooks, read through libfreexl.
#pragma once

#include <memory>
#include <string>

#include "host/office/workbook.h"

// Opens a legacy workbook; null (with why) when it cannot be read.
std::unique_ptr<WorkbookReader> openLegacyWorkbook(const wchar_t* path, std::wstring& why);
