// ExcelOutPHB: the land-use tables of the selected blocks in Excel, by major, medium or small
// class, or the plain balance table by the data folder's code table.
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "rgix/indexes/reports/balance.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/land_tables.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/statistics_memory.h"

namespace rgix {
namespace {

// Levels 0 to 2 go to M_SumIndexBlocksByLevel; this one is summed by the data folder's code table
// instead and is also the upper limit of the accepted answers.
constexpr int kPlainBalance = 3;

void writePlainBalance() {
  CodeTableSums sums;
  CString why;
  // Reading the code table comes before the selection, so a table that fails to load ends the
  // command before the user has picked anything.
  if (!sums.read(why)) return M_ReportFailure(L"", why);
  AcDbObjectIdArray blocks;
  if (!M_SelectIndexBlocks(blocks)) return;
  if (!M_SumBlocksByCodeTable(blocks, sums)) return M_ReportFailure(L"", kNoBlockReads);
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  const Table table = M_MakePlainBalanceTable(sums);
  CStringArray columns;
  for (const std::wstring& column : table.columns) columns.Add(CString(column.c_str()));
  if (M_WriteToExcel(path, table.name.c_str(), columns, table.rows, &why))
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", why);
  // Codes the table lacks are reported whether or not the workbook was written; cancelling the
  // file name leaves before this point.
  const CString unknown = sums.unknownCodesMessage();
  if (!unknown.IsEmpty()) acutPrintf(L"%s", unknown.GetString());
}

}  // namespace

void ExcelOutPHB() {
  // A reference into the statistics memory: the answer is stored there and becomes the default of
  // the next call.
  int& level = statisticsMemory().balanceLevel;
  if (!M_GetInt(kChooseBalanceLevel, level, level, 0)) return;
  if (level < 0 || level > kPlainBalance) return;
  if (level == kPlainBalance) return writePlainBalance();
  std::vector<CString> codes;
  std::vector<double> areas;
  if (M_SumIndexBlocksByLevel(level, codes, areas)) M_ExcelOutLandTables(codes, areas);
}

}  // namespace rgix
