// The files of reports: the templates of the data folder and the file the user writes to.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// The kinds of report file.
inline constexpr int kWordReport = 1;

// Asks where to save a report of the kind (kWordReport, any other an Excel workbook), offering
// the default name: 1 with the full path, 0 (path untouched) when cancelled.
int GetReportFileName(CString defaultName, int kind, CString& path);
// The data folder's template of that name: 1 with its path, else prints "没有找到\"%s\"文件!"
// with the path, fails the command and answers 0.
int M_FindReportTemplate(const wchar_t* name, CString& path);
// Prints how saving a Word report went: "\n输出完成!", or "\n输出失败!" with the reason and the
// command failed.
void M_ReportWordSaved(int saved, const CString& why);

}  // namespace rgix
