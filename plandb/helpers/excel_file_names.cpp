// Choosing workbook files: the file chooser, or the command line while FILEDIA is 0.
#include "host/win/file_choice.h"
#include "plandb/helpers/excel.h"

namespace {

constexpr PxaFileChoice kOpenChooser = {
    TRUE, L"Microsoft Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||", L"xlsx",
    OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER, L"Excel file"};
constexpr PxaFileChoice kSaveChooser = {
    FALSE, L"Microsoft Excel 文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||", L"xlsx",
    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, L"Excel file"};

}  // namespace

int M_GetExcelInFileName(CString& path) { return pxaChooseFile(kOpenChooser, path); }

int M_GetExcelOutFileName(CString& path) { return pxaChooseFile(kSaveChooser, path); }
