// The handlers of the statistics and report commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

#include "host/rx/cmdstack.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/indexes/statistics/report_files.h"

namespace rgix {

// The handlers take no arguments, the shape the command table calls, so whatever they work on is
// asked at the command line.
void outrgixf();
void outrgixl();
void outallf();
void outalll();
void budareaout();
void SinTongji();
void ExcelOutRgix();
void ExcelOutPHB();
void RdWordGrid();

// The prompts the commands ask, in order; each command's row names its own. The Word reports and
// RdWordGrid ask for their file first, outalll for the blocks once the code table reads.
inline constexpr const wchar_t* kChooseShowOrWorkbook = L"选择[显示(0)/Excel文件输出(1)]";
// The digit typed is the level StatisticsMemory keeps as balanceLevel, where 2, the small classes,
// is the starting value; the choices and that field must keep the same numbering.
inline constexpr const wchar_t* kChooseBalanceLevel =
    L"生成平衡表[到大类(0)/到中类(1)/到小类(2)/普通(3)]";
inline constexpr const wchar_t* kPickIndexBlocksPrompts[] = {kPickIndexBlocks};
// The order is that of the questions: blocks first, then the point the table is placed at.
inline constexpr const wchar_t* kOutrgixlPrompts[] = {kPickIndexBlocks, kTypeInsertionPoint};
// The choice precedes the blocks. A scripted SinTongji run types 1, the blocks, an empty answer
// that ends the selection, then the workbook's path, which is not in this list.
inline constexpr const wchar_t* kShowOrWritePrompts[] = {kChooseShowOrWorkbook, kPickIndexBlocks};
inline constexpr const wchar_t* kExcelOutPHBPrompts[] = {kChooseBalanceLevel, kPickIndexBlocks};

// The public-facility tables, one Word and one Excel command per kind of facility.
int OutFacilityTable(int kind, int output);
// Binds kind and output at compile time, so that each pair becomes a separate function without
// parameters that a command row can point to: facilityTableCommand<1, kFacilityWord> calls
// OutFacilityTable(1, kWordReport).
template <int kind, int output>
void facilityTableCommand() {
  // The int result is dropped because a handler returns void, so the user learns the outcome only
  // from what is printed.
  OutFacilityTable(kind, output);
}
// The two values must differ, or a kind's Word and Excel commands would be the same function.
inline constexpr int kFacilityWord = kWordReport, kFacilityExcel = 0;
// The first argument is the index that M_FacilityTable takes, and the tests pair commands with
// kinds by it, so reordering the kinds there means renumbering here.
inline constexpr AcRxFunctionPtr WordShuiOut = &facilityTableCommand<0, kFacilityWord>;
inline constexpr AcRxFunctionPtr wordschlout = &facilityTableCommand<1, kFacilityWord>;
inline constexpr AcRxFunctionPtr wordgrenout = &facilityTableCommand<2, kFacilityWord>;
inline constexpr AcRxFunctionPtr wordparkout = &facilityTableCommand<3, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordHospOut = &facilityTableCommand<4, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordTiYuOut = &facilityTableCommand<5, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordPowOut = &facilityTableCommand<6, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordS2Out = &facilityTableCommand<7, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordOutT = &facilityTableCommand<8, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordOutU4 = &facilityTableCommand<9, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordOutU2 = &facilityTableCommand<10, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordOutU9 = &facilityTableCommand<11, kFacilityWord>;
inline constexpr AcRxFunctionPtr WordOutC7 = &facilityTableCommand<12, kFacilityWord>;
// The Excel commands repeat kinds 0 to 12 in the Word order: Excelschlout and wordschlout are both
// kind 1. A new kind needs a line in each group.
inline constexpr AcRxFunctionPtr ExcelShuiOut = &facilityTableCommand<0, kFacilityExcel>;
inline constexpr AcRxFunctionPtr Excelschlout = &facilityTableCommand<1, kFacilityExcel>;
inline constexpr AcRxFunctionPtr Excelgrenout = &facilityTableCommand<2, kFacilityExcel>;
inline constexpr AcRxFunctionPtr Excelparkout = &facilityTableCommand<3, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelHospOut = &facilityTableCommand<4, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelTiYuOut = &facilityTableCommand<5, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelPowOut = &facilityTableCommand<6, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelS2Out = &facilityTableCommand<7, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelOutT = &facilityTableCommand<8, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelOutU4 = &facilityTableCommand<9, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelOutU2 = &facilityTableCommand<10, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelOutU9 = &facilityTableCommand<11, kFacilityExcel>;
inline constexpr AcRxFunctionPtr ExcelOutC7 = &facilityTableCommand<12, kFacilityExcel>;

}  // namespace rgix
