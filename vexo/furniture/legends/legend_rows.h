// The legend dialog's work without its window: the list rows shown for a category, the drawing's
// blocks merged in, the default rows from the land-use code table, deleting ticked rows, and the
// exchange with a workbook.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "vexo/furniture/legends/tuli_table.h"

class AcDbDatabase;

namespace vexo {

// A row of the legend list: a table row with its ID, or a block of the drawing with ID -1.
struct TuliListRow {
  TuliRow row;
  int id = -1;
  bool ticked = false;
  bool operator==(const TuliListRow&) const = default;
};

// The names of the drawing's block definitions in table order, those beginning with "*" left out.
std::vector<CString> DrawingBlockNames(const AcDbDatabase* db);

// The rows of category k in table order, each ticked when the drawing has a layer named like the
// row's layer; then the drawing's blocks merged in. Nothing for an inconsistent table.
std::vector<TuliListRow> FillTuliList(const TuliTable& table, int category,
                                      const std::function<bool(const CString&)>& hasLayer,
                                      const std::vector<CString>& blocks);
// Mode 1: ticks the first list row named like each block (case ignored), else adds the block
// unticked with ID -1 under the category.
void MergeBlocksIntoList(std::vector<TuliListRow>& list, const std::vector<CString>& blocks,
                         int category);
// Mode 0: appends a row "1" for each block under the category.
void MergeBlocksIntoTable(TuliTable& table, const std::vector<CString>& blocks, int category);
// The table rebuilt from the code table: one row per code whose kind (column 15) is not 23, the
// name of column 1, the layer "YD-" and the code, no block, under "用地图"; then the legend
// library's blocks under the category.
void LoadDefaultRows(TuliTable& table, const plandb::LandCodeTable& codes,
                     const std::vector<CString>& libraryBlocks, int category);
// Deletes the table rows of the ticked list rows, from the last to the first (ticked rows whose
// ID is not in the table stay), and renumbers the remaining list rows.
void DeleteTickedRows(TuliTable& table, std::vector<TuliListRow>& list);

// Writes the table as the sheet "Sheet1" with the columns "图例名", "图层名", "插入图块" and
// "显示", every value as it is: 1 when written; 0 for an empty or inconsistent table or a failed
// write.
int ExportTuliWorkbook(const CString& path, const TuliTable& table);
// Replaces the table by the rows of the sheet "Sheet1" (a missing cell read as empty, the fourth
// as a number, 0 when it is none): 1, or 0 with the table unchanged when the sheet cannot be read.
int ImportTuliWorkbook(const CString& path, TuliTable& table);

}  // namespace vexo
