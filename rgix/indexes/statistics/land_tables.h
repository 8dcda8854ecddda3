// The land-use tables in Excel: the land-use summary 用地汇总表 and the city construction land
// balance 城市建设用地平衡表 from the class rows, and the plain balance table by the data folder's
// code table.
#pragma once

#include "host/office/table_file.h"
#include "host/win/arrays.h"
#include "rgix/indexes/reports/balance.h"
#include "rgix/indexes/statistics/land_statistics.h"

namespace rgix {

// The class rows as M_SumLandByClass gives them, in parallel lists.
struct ClassRows {
  CStringArray codes, names, areas, shares;
};

// Total land, city construction land and the E classes with their medium classes under 其中:
// 1 when an E class was listed (the first two rows are there either way); 0 without rows for
// fewer than two class rows.
int M_MakeLandSummaryRows(const ClassRows& classes, Table& table);
// Every class of city construction land under a serial number per major class (其中 before the
// first medium class of a major and the first small class of a medium), then the total: 1 when
// a class was listed; 0 without rows for fewer than two class rows.
int M_MakeLandBalanceRows(const ClassRows& classes, Table& table);
// Asks for the workbook and writes both tables of the codes and areas, the balance first;
// prints the outcome. Silent when cancelled or when no class has an area.
void M_ExcelOutLandTables(const std::vector<CString>& codes, const std::vector<double>& areas);
// The plain balance table by the code table, table "Sheet1": a row per code that holds area, in
// table order (the root, the total, first), with its name; the classes directly below the
// construction land numbered; the share of the construction land for it and what lies below it.
Table M_MakePlainBalanceTable(const CodeTableSums& sums);

}  // namespace rgix
