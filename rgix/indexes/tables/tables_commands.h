// The handlers of the drawing-table commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

void DrawSheet();
void ChgGridSheet();
void ChgGridStyle();
void GetOldGride();
void ChgSingleGrid();
void MultGridEidt();
void MergeGrid();
void UnMergeGrid();
void GridRowInsFt();
void GridRowInsBk();
void GridRowDel();
void GridColInsFt();
void GridColInsBk();
void GridColDel();
void LineToTable();
void LinkExcelTab();
void UpdateTable();
void LinkSinTable();

// The prompts the commands ask, in order; each command's row names its own. DrawSheet and
// LinkExcelTab open their dialog first; the cell commands ask for cells once a table is drawn.
inline constexpr const wchar_t* kPickTables = L"\n选择表格对象:";
inline constexpr const wchar_t* kPickOldSheets = L"\n选择PXA_SHEET表格对象:";
inline constexpr const wchar_t* kPickLooseTable = L"\n选择打散的表线及文字:";
inline constexpr const wchar_t* kChooseCellChange =
    L"选择修改[字体(0)/字高(1)/颜色(2)/底色(3)/合适列宽(4)/合适行高(5)]";
inline constexpr const wchar_t* kChooseCellRange = L"选择修改[全表(0)/表列(1)/表行(2)]";
inline constexpr const wchar_t* kColumnLetters = L"输入列号";
inline constexpr const wchar_t* kRowNumber = L"输入行号";
inline constexpr const wchar_t* kNewFontHeight = L"输入字体高度";
inline constexpr const wchar_t* kChooseUpdateDirection =
    L"选择更新方式[更新CAD表格数据(0)/写入EXCEL数据文件(1)]";
inline constexpr const wchar_t* kPickTablesPrompts[] = {kPickTables};
inline constexpr const wchar_t* kChgGridStylePrompts[] = {
    kPickTables, kChooseCellChange, kChooseCellRange, kColumnLetters, kRowNumber, kNewFontHeight};
inline constexpr const wchar_t* kUpdateTablePrompts[] = {kPickTables, kChooseUpdateDirection};
inline constexpr const wchar_t* kGetOldGridePrompts[] = {kPickOldSheets};
inline constexpr const wchar_t* kLineToTablePrompts[] = {kPickLooseTable};

}  // namespace rgix
