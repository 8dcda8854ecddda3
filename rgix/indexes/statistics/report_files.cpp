/*
 * Finds the files a report needs, its template and the target the user picks, and tells how saving
 * went, with failures going through M_ReportFailure.
 */
#include "rgix/indexes/statistics/report_files.h"

#include "host/rx/print.h"
#include "host/win/file_choice.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/common/data_folder.h"

namespace rgix {
namespace {

// OFN_OVERWRITEPROMPT makes the dialog ask before an existing file is picked, so callers need not
// check for one.
constexpr PxaFileChoice kWordChooser = {
    FALSE, L"Microsoft Word文件(*.docx)|*.docx|所有文件(*.*)|*.*||", L"docx",
    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, L"Word file"};
constexpr PxaFileChoice kExcelChooser = {
    FALSE, L"Microsoft Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||", L"xlsx",
    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, L"Excel file"};

}  // namespace

int GetReportFileName(CString defaultName, int kind, CString& path) {
  return pxaChooseFile(kind == kWordReport ? kWordChooser : kExcelChooser, path, defaultName);
}

int M_FindReportTemplate(const wchar_t* name, CString& path) {
  CString found;
  M_GetDataFilePath(name, found);
  // The path is handed over only once the file is known to exist; on failure the caller's path
  // keeps its value.
  if (!found.IsEmpty() && M_HasFile(found)) {
    path = found;
    return 1;
  }
  CString message;
  message.Format(L"没有找到\"%s\"文件!", found.GetString());
  // The message already names the file, so the reason stays empty.
  M_ReportFailure(message, L"");
  return 0;
}

void M_ReportWordSaved(int saved, const CString& why) {
  if (saved)
    acutPrintf(L"\n输出完成!");
  else
    M_ReportFailure(L"\n输出失败!", why);
}

}  // namespace rgix
