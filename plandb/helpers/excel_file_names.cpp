// Choosing workbook files: the file chooser, or the command line while FILEDIA is 0.
#include "host/base/paths.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"

namespace {

struct WorkbookChooser {
  BOOL open;
  const wchar_t* filter;
  DWORD flags;
  const wchar_t* prompt;
};

constexpr wchar_t kExtension[] = L"xlsx";

constexpr WorkbookChooser kOpenChooser = {
    TRUE, L"Microsoft Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||",
    OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER, L"\nEnter name of Excel file to open: "};
constexpr WorkbookChooser kSaveChooser = {
    FALSE, L"Microsoft Excel 文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||",
    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, L"\nEnter name of Excel file to save: "};

bool fileDialogsOn() {
  int fileDia = 1;
  return !M_GetSysVar(L"FILEDIA", fileDia) || fileDia != 0;
}

// The name typed, without blanks or quotes around it, with the default extension when it has
// none; a file to open must exist.
int askOnCommandLine(const WorkbookChooser& chooser, CString& path) {
  wchar_t answer[1024] = {};
  if (acedGetString(1, chooser.prompt, answer) != RTNORM) return 0;
  CString name = answer;
  name.Trim().Trim(L'"');
  if (name.IsEmpty()) return 0;
  if (extensionOf(name).IsEmpty()) name += CString(L".") + kExtension;
  if ((chooser.flags & OFN_FILEMUSTEXIST) && !fileExists(name)) {
    acutPrintf(L"\nCannot find %s.", name);
    return 0;
  }
  path = name;
  return 1;
}

int chooseWorkbook(const WorkbookChooser& chooser, CString& path) {
  if (!fileDialogsOn()) return askOnCommandLine(chooser, path);
  CFileDialog dialog(chooser.open, kExtension, nullptr, chooser.flags, chooser.filter);
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.GetPathName();
  return 1;
}

}  // namespace

int M_GetExcelInFileName(CString& path) { return chooseWorkbook(kOpenChooser, path); }

int M_GetExcelOutFileName(CString& path) { return chooseWorkbook(kSaveChooser, path); }
