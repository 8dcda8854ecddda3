// budareaout: building area per class of the data folder's code table; SinTongji: land area per
// land-use code; both shown or written to Excel. ExcelOutRgix: every index value of the selected blocks in Excel.
#include <cmath>
#include <utility>
#include <vector>

#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "rgix/indexes/reports/balance.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/land_statistics.h"
#include "rgix/indexes/statistics/statistics_commands.h"

namespace rgix {
namespace {

// Show (0) or Excel (anything else), 1 by default: false when cancelled.
bool askShowOrWrite(int& choice) {
  return M_GetInt(L"选择[显示(0)/Excel文件输出(1)]", 1, choice, 0) == 1;
}

// Writes the workbook and prints how it went.
void writeWorkbook(const CString& path, const CStringArray& columns,
                   const std::vector<TableRow>& rows) {
  CString why;
  if (M_WriteToExcel(path, L"Sheet1", columns, rows, &why))
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", why);
}

TableRow areaRow(const CString& name, double area) {
  return {CellValue::ofText(name.str()), CellValue::ofNumber(std::round(area))};
}

void showAreas(const CodeAreas& sums) {
  for (std::size_t i = 0; i < sums.codes.size(); ++i)
    acutPrintf(L"\n用地性质\"%s\"总面积为:%.0f", sums.codes[i].GetString(), sums.areas[i]);
  acutPrintf(L"\n各地块绿地总面积为: %.0f", sums.green);
  acutPrintf(L"\n各地块道路总面积为: %.0f", sums.road);
  acutPrintf(L"\n总用地面积为:%.0f", sums.total);
}

void writeAreas(const CodeAreas& sums) {
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  CStringArray columns;
  columns.Add(L"用地性质");
  columns.Add(L"面积");
  std::vector<TableRow> rows;
  for (std::size_t i = 0; i < sums.codes.size(); ++i)
    rows.push_back(areaRow(sums.codes[i], sums.areas[i]));
  rows.push_back(areaRow(L"各地块绿地总面积", sums.green));
  rows.push_back(areaRow(L"各地块道路总面积", sums.road));
  rows.push_back(areaRow(L"总用地面积", sums.total));
  writeWorkbook(path, columns, rows);
}

}  // namespace

// Building areas by the data folder's code table: a line per code the table knows, then 合计 (the
// root's sum); codes the table lacks are reported after. Blocks that give no floor area stop it.
void budareaout() {
  int choice = 1;
  if (!askShowOrWrite(choice)) return;
  CodeTableSums sums;
  CString why;
  if (!sums.read(why)) return M_ReportFailure(L"", why);
  AcDbObjectIdArray blocks;
  if (!M_SelectIndexBlocks(blocks)) return;
  why.Empty();
  if (!M_SumBuildingByCodeTable(blocks, sums, why))
    return M_ReportFailure(L"", why.IsEmpty() ? CString(kNoBlockReads) : why);
  std::vector<std::pair<CString, double>> lines;
  double total = 0;
  for (int i : sums.inTableOrder()) {
    if (sums.isRoot(i))
      total = sums.areas[i];
    else
      lines.emplace_back(sums.codes[i], sums.areas[i]);
  }
  lines.emplace_back(L"合计", total);
  if (choice == 0) {
    acutPrintf(L"\n各类用地总建筑面积统计如下：");
    for (const auto& [code, area] : lines) acutPrintf(L"\n%s:%.2f", code.GetString(), area);
  } else {
    CString path;
    if (!M_GetExcelOutFileName(path)) return;
    CStringArray columns;
    columns.Add(L"用地性质");
    columns.Add(L"建筑面积");
    std::vector<TableRow> rows;
    for (const auto& [code, area] : lines)
      rows.push_back({CellValue::ofText(code.str()), CellValue::ofNumber(area, 2)});
    writeWorkbook(path, columns, rows);
  }
  const CString unknown = sums.unknownCodesMessage();
  if (!unknown.IsEmpty()) acutPrintf(L"%s", unknown.GetString());
}

void SinTongji() {
  int choice = 1;
  AcDbObjectIdArray blocks;
  if (!askShowOrWrite(choice) || !M_SelectIndexBlocks(blocks)) return;
  CodeAreas sums;
  M_SumAreasByCode(blocks, sums);
  if (choice == 0)
    showAreas(sums);
  else
    writeAreas(sums);
}

void ExcelOutRgix() {
  AcDbObjectIdArray blocks;
  CString path;
  if (!M_SelectIndexBlocks(blocks) || !M_GetExcelOutFileName(path)) return;
  CStringArray columns;
  std::vector<TableRow> rows;
  if (!M_MakeIndexTable(blocks, columns, rows) || rows.empty())
    return M_ReportFailure(L"\n输出失败!", kNoBlockReads);
  writeWorkbook(path, columns, rows);
}

}  // namespace rgix
