/*
 * Lays out land-use classes as spreadsheet tables. M_ExcelOutLandTables gets class rows from
 * M_SumLandByClass, has them arranged as balance and summary and writes both into one workbook.
 * The two arrangers divide the rows after the first two between them by isOtherLand, and take row
 * 0 as the total and row 1 as construction land. M_MakePlainBalanceTable stands apart and works
 * from CodeTableSums.
 */
#include "rgix/indexes/statistics/land_tables.h"

#include <cmath>

#include "host/rx/print.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/balance_classes.h"
#include "rgix/indexes/statistics/land_classes.h"

namespace rgix {
namespace {

CellValue text(const CString& value) { return CellValue::ofText(value.str()); }
CellValue number(const CString& value) { return plandb::numberCell(value); }
CellValue serial(int value) { return CellValue::ofNumber(value); }
// A default cell fills the places without a number, while kBlank is a text cell holding one space.
const CellValue kNull;
const CString kBlank = L" ";

// The arrangers read rows 0 and 1 unasked and use one index for all four lists, so both conditions
// must hold first.
bool wellFormed(const ClassRows& c) {
  const int n = c.codes.GetSize();
  return n >= 2 && c.names.GetSize() == n && c.areas.GetSize() == n && c.shares.GetSize() == n;
}

}  // namespace

int M_MakeLandSummaryRows(const ClassRows& c, Table& table) {
  if (!wellFormed(c)) return 0;
  table.columns = {L"序号", L"类别名称", L"F1", L"面积（公顷）", L"占总用地比例（%）"};
  for (int i = 0; i < 2; ++i)
    table.rows.push_back(
        {serial(i + 1), text(c.names[i]), text(kBlank), number(c.areas[i]), number(c.shares[i])});
  // subRows counts the medium classes under the current major one and starts again at each major.
  // E, E1, E2 give a row numbered 3, then 其中 beside E1 and a blank beside E2.
  int listed = 0, subRows = 0;
  for (int i = 2; i < c.codes.GetSize(); ++i) {
    if (!plandb::isOtherLand(c.codes[i])) continue;
    if (c.codes[i].GetLength() == 1) {
      table.rows.push_back(
          {serial(3), text(c.names[i]), text(kBlank), number(c.areas[i]), number(c.shares[i])});
      subRows = 0;
    } else if (c.codes[i].GetLength() == 2) {
      table.rows.push_back({kNull, text(subRows++ == 0 ? L"其中" : kBlank), text(c.names[i]),
                            number(c.areas[i]), number(c.shares[i])});
    } else {
      // Codes longer than two characters are left out; their area is already part of the shorter
      // classes' rows.
      continue;
    }
    listed = 1;
  }
  return listed;
}

int M_MakeLandBalanceRows(const ClassRows& c, Table& table) {
  if (!wellFormed(c)) return 0;
  table.columns = {L"序号",     L"用地性质",     L"F1",        L"F2",
                   L"用地代号", L"面积（公顷）", L"比例（%）", L"备注"};
  int serialNumber = 0, listed = 0;
  for (int i = 2; i < c.codes.GetSize(); ++i) {
    const CString& code = c.codes[i];
    if (plandb::isOtherLand(code)) continue;
    // The length of the preceding code shows whether this row opens a group, which relies on
    // parents standing right before their subclasses. In R, R1, R11, R12, R2 the mark 其中 goes to
    // R1 (after length 1) and R11 (after length 2), but not to R12 or R2.
    const int before = c.codes[i - 1].GetLength();
    const CellValue area = number(c.areas[i]), share = number(c.shares[i]);
    // Each level moves the name one column to the right: 用地性质 for a major class, F1 for a medium
    // one, F2 for longer codes. The mark 其中 stands one column left of the name.
    if (code.GetLength() == 1)
      table.rows.push_back({serial(++serialNumber), text(c.names[i]), text(kBlank), text(kBlank),
                            text(code), area, share, text(kBlank)});
    else if (code.GetLength() == 2)
      table.rows.push_back({kNull, text(before == 1 ? L"其中" : kBlank), text(c.names[i]),
                            text(kBlank), text(code), area, share, text(kBlank)});
    else
      table.rows.push_back({kNull, text(kBlank), text(before == 2 ? L"其中" : kBlank),
                            text(c.names[i]), text(code), area, share, text(kBlank)});
    listed = 1;
  }
  // The total comes from row 1, construction land, not from adding the listed rows, which would
  // count subclasses again with their parents. It takes the next serial number.
  table.rows.push_back({serial(serialNumber + 1), text(L"总计"), text(kBlank), text(kBlank),
                        text(kBlank), number(c.areas[1]), number(c.shares[1]), text(kBlank)});
  return listed;
}

void M_ExcelOutLandTables(const std::vector<CString>& codes, const std::vector<double>& areas) {
  CString path;
  ClassRows classes;
  if (!M_GetExcelOutFileName(path) ||
      !M_SumLandByClass(codes, areas, classes.codes, classes.names, classes.areas, classes.shares))
    return;
  Table balance{L"城市建设用地平衡表", {}, {}}, summary{L"用地汇总表", {}, {}};
  // The answers are not needed: a table with no class listed is still written with its fixed rows.
  M_MakeLandBalanceRows(classes, balance);
  M_MakeLandSummaryRows(classes, summary);
  // This reason stands when there is no driver, since writeTableFile is then not called and cannot
  // replace it.
  std::wstring why = L"no workbook driver";
  if (!M_GetExcelDriver().IsEmpty() && writeTableFile(path, {balance, summary}, why))
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", M_FileReason(path, why.c_str()));
}

Table M_MakePlainBalanceTable(const CodeTableSums& sums) {
  // Every class has its own name, so there is no column for the subclasses' names.
  Table table{
      L"Sheet1",
      {L"序号", L"用地代号", L"用地名称", L"面积(公顷)", L"占城市建设用地(%)", L"人均(平米/人)"},
      {}};
  // Rounds the number itself instead of formatting text, so the cell stays numeric: 12345 square
  // metres are 1.2345 hectares and give 1.23.
  auto hundredths = [](double value) { return CellValue::ofNumber(std::round(value * 100) / 100); };
  int serialNumber = 0;
  for (int i : sums.inTableOrder()) {
    if (sums.areas[i] == 0) continue;  // a road or green area of none
    const CString& code = sums.codes[i];
    // The serial number advances only on major classes; other rows leave the cell empty without
    // using up a number.
    table.rows.push_back({sums.isMajorClass(i) ? serial(++serialNumber) : kNull, text(code),
                          text(sums.nameOf(code)), hundredths(sums.areas[i] / 10000),
                          sums.inConstruction(i) ? hundredths(sums.constructionShare(i)) : kNull,
                          kNull});
  }
  return table;
}

}  // namespace rgix
