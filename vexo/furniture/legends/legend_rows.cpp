/*
 * Turns the legend table into the rows a list shows, and fills it from defaults or a workbook. A
 * row belongs to category k when bit k of its mask is set, and a shown row's id is its index in
 * the table, or -1 for a block without a table row. DeleteTickedRows must therefore renumber ids
 * whenever it removes a row.
 */
#include "vexo/furniture/legends/legend_rows.h"

#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "plandb/helpers/excel.h"

namespace vexo {
namespace {

constexpr const wchar_t* kColumns[] = {L"图例名", L"图层名", L"插入图块", L"显示"};
constexpr int kColumnCount = 4;

// A block row has no layer; category 2 gives the mask 4.
TuliRow blockRow(const CString& name, int category) { return {name, L"", L"1", 1 << category}; }

}  // namespace

std::vector<CString> DrawingBlockNames(const AcDbDatabase* db) {
  std::vector<CString> names;
  if (!db) return names;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table) return names;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    // Names beginning with "*" are the model and paper spaces and anonymous blocks, not symbols a
    // user named.
    if (record && !record->nameRef().starts_with(L"*"))
      names.emplace_back(record->nameRef().c_str());
  }
  return names;
}

std::vector<TuliListRow> FillTuliList(const TuliTable& table, int category,
                                      const std::function<bool(const CString&)>& hasLayer,
                                      const std::vector<CString>& blocks) {
  std::vector<TuliListRow> list;
  if (!table.consistent()) return list;
  for (int id = 0; id < table.rows(); ++id) {
    const TuliRow row = table.row(id);
    // A row with mask 5 is listed for categories 0 and 2. It starts ticked when the drawing has
    // its layer; the merge below can tick further rows.
    if (row.categories & (1 << category)) list.push_back({row, id, hasLayer(row.layer)});
  }
  MergeBlocksIntoList(list, blocks, category);
  return list;
}

void MergeBlocksIntoList(std::vector<TuliListRow>& list, const std::vector<CString>& blocks,
                         int category) {
  for (const CString& block : blocks) {
    auto same = std::find_if(list.begin(), list.end(), [&](const TuliListRow& r) {
      return r.row.name.CompareNoCase(block) == 0;
    });
    // A block named like a listed row, ignoring case, ticks that row. Otherwise it joins the list
    // unticked with id -1.
    if (same != list.end())
      same->ticked = true;
    else
      list.push_back({blockRow(block, category), -1, false});
  }
}

void MergeBlocksIntoTable(TuliTable& table, const std::vector<CString>& blocks, int category) {
  for (const CString& block : blocks) table.append(blockRow(block, category));
}

void LoadDefaultRows(TuliTable& table, const plandb::LandCodeTable& codes,
                     const std::vector<CString>& libraryBlocks, int category) {
  table.clear();
  for (int row = 0; row < codes.rows(); ++row) {
    // Text that is no number parses as 0, so such a row is kept.
    if (std::wcstol(codes.text(row, plandb::kCategoryColumn).GetString(), nullptr, 10) == 23)
      continue;
    // The mask 1 puts these rows in category 0, whatever category is passed; that one applies to
    // the library blocks alone.
    table.append({codes.text(row, plandb::kNameColumn),
                  L"YD-" + codes.text(row, plandb::kCodeColumn), L"0", 1});
  }
  MergeBlocksIntoTable(table, libraryBlocks, category);
}

void DeleteTickedRows(TuliTable& table, std::vector<TuliListRow>& list) {
  if (!table.consistent() || table.rows() == 0) return;
  const int rows = table.rows();
  // Going backwards keeps the positions still to visit valid after an erase. Removing id 3 turns
  // id 4 into 3 throughout the list, matching the table's shift. Rows with id -1 stay.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const int id = list[i].id;
    if (!list[i].ticked || id < 0 || id >= rows) continue;
    table.removeAt(id);
    list.erase(list.begin() + i);
    for (TuliListRow& other : list)
      if (other.id > id) --other.id;
  }
}

int ExportTuliWorkbook(const CString& path, const TuliTable& table) {
  if (!table.consistent() || table.rows() == 0) return 0;
  CStringArray columns;
  for (const wchar_t* column : kColumns) columns.Add(column);
  std::vector<TableRow> rows;
  for (int id = 0; id < table.rows(); ++id) {
    const TuliRow row = table.row(id);
    CString categories;
    categories.Format(L"%d", row.categories);
    rows.push_back({CellValue::ofText(row.name.GetString()),
                    CellValue::ofText(row.layer.GetString()),
                    CellValue::ofText(row.insertBlock.GetString()),
                    CellValue::ofText(categories.GetString())});
  }
  return M_WriteToExcel(path, L"Sheet1", columns, rows);
}

int ImportTuliWorkbook(const CString& path, TuliTable& table) {
  CStringArray cells;
  int columns = 0;
  if (!M_ReadFromExcel(path, L"Sheet1", cells, columns) || columns <= 0) return 0;
  // The old rows are dropped only after a successful read.
  table.clear();
  auto cell = [&](int row, int column) {
    // Cells lie row after row: with 4 columns, row 2, column 1 is cell 9. Missing cells read as
    // empty.
    const INT_PTR at = static_cast<INT_PTR>(row) * columns + column;
    return column < columns && at < cells.GetSize() ? cells[at] : CString();
  };
  // Rounded up, so a short last row counts: 10 cells in 4 columns make 3 rows. The loop starts at
  // 1 to pass over the headings.
  const int rows = static_cast<int>((cells.GetSize() + columns - 1) / columns);
  for (int row = 1; row < rows; ++row)
    table.append({cell(row, 0), cell(row, 1), cell(row, 2),
                  static_cast<int>(std::wcstol(cell(row, 3).GetString(), nullptr, 10))});
  return 1;
}

}  // namespace vexo
