// Current-state tables read from the records' xdata.
#include "rgix/lines/current_state/current_state_tables.h"

#include <cwchar>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/current_state/current_state.h"

namespace rgix {
namespace {

// Drawing areas are taken as square metres: 12000 becomes 1.20 in the table.
constexpr double kSquareMetresPerHectare = 10000;
// Negative, so it cannot collide with a field index.
constexpr int kAreaCell = -1;  // in a row layout: the polyline's area

// Each layout has one more column than cells, because recordRow puts the row number in front. If
// the two drift apart, the rows no longer match the headings and M_XzTableRows drops them.
struct TableKind {
  const wchar_t* layerKey;
  const wchar_t* title;
  std::vector<std::pair<const wchar_t*, const wchar_t*>> columns;  // heading, type
  std::vector<int> cells;  // after the row number: field index of the record kind, or the area
  int recordKind;
};

// The index here is the table number the user chooses, which differs from the order of M_XzKinds;
// recordKind translates it: table 0 reads kind 2, table 1 kind 0 and table 2 kind 1.
const std::vector<TableKind>& tableKinds() {
  static const std::vector<TableKind> kinds = {
      {L"HX-XZJ",
       L"现状人口情况调查表",
       {{L"序　　号", L"INT"},
        {L"名　　称", L"TEXT"},
        {L"面积（公顷）", L"DOUBLE"},
        {L"规划区户数（户）", L"INT"},
        {L"规划区人数（人）", L"INT"},
        {L"其中农业人口（人）", L"INT"},
        {L"其中非农业人口（人）", L"INT"},
        {L"其中暂住人口（人）", L"INT"},
        {L"人口密度（人/公顷）", L"DOUBLE"},
        {L"备　　注", L"TEXT"}},
       {0, kAreaCell, 1, 2, 3, 4, 5, 6, 7},
       2},
      {L"HX-DWJ",
       L"现状单位情况一览表",
       {{L"序　　号", L"INT"},
        {L"单位名称", L"TEXT"},
        {L"用地性质", L"TEXT"},
        {L"面积（公顷）", L"DOUBLE"},
        {L"位置（地块编号）", L"TEXT"},
        {L"用地范围确定依据", L"TEXT"},
        {L"备　　注", L"TEXT"}},
       {0, 1, kAreaCell, 2, 3, 4},
       0},
      {L"HX-YDJ",
       L"现状用地动态情况表",
       {{L"序　　号", L"INT"},
        {L"项目名称", L"TEXT"},
        {L"用地面积（公顷）", L"DOUBLE"},
        {L"用地性质", L"TEXT"},
        {L"手续日期", L"TEXT"},
        {L"用地手续进行阶段", L"TEXT"},
        {L"备　　注", L"TEXT"}},
       {0, kAreaCell, 1, 2, 3, 4},
       1},
  };
  return kinds;
}

// Reads as far as the text is numeric and gives 0 when it does not start with a number, so "A33"
// and an empty cell add nothing to a total.
double leadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The row of one record, empty when it does not open as a lightweight polyline.
CStringArray recordRow(const TableKind& kind, AcDbObjectId id, int number) {
  CStringArray row;
  Opened<AcDbPolyline> record(id, AcDb::kForRead);
  if (!record) return row;
  const XzKind& fields = M_XzKinds()[kind.recordKind];
  CString cell;
  cell.Format(L"%d", number);
  row.Add(cell);
  for (int field : kind.cells) {
    // The one string serves the whole row, so it is cleared to keep the previous column's value
    // out of this cell.
    cell.Empty();
    if (field == kAreaCell) {
      double area = 0;
      record->getArea(area);
      cell.Format(L"%.2f", area / kSquareMetresPerHectare);
    } else {
      M_GetXdata(record.get(), fields.fields[field], cell);
    }
    row.Add(cell);
  }
  return row;
}

// Formats the sums by column type and leaves text columns blank, whatever their cells added up to.
// The row number column is INT as well, so its meaningless sum (1 + 2 = 3 for two rows) is cleared
// before the label goes into the second column.
CStringArray totalsRow(const std::vector<double>& totals, const XzTable& table) {
  CStringArray row;
  for (int c = 0; c < table.types.GetSize(); ++c) {
    CString cell;
    if (table.types[c] == L"INT") cell.Format(L"%.0f", totals[c]);
    if (table.types[c] == L"DOUBLE") cell.Format(L"%.2f", totals[c]);
    row.Add(cell);
  }
  if (row.GetSize() > 1) {
    row[0].Empty();
    row[1] = L"总计";
  }
  return row;
}

}  // namespace

XzTable M_XzTableOf(int kind) {
  XzTable table;
  table.layerKey = L"HX-DWJ";
  // The range check also covers negative kinds; the caller still gets a layer key but no headings,
  // which makes M_XzTableRows return nothing.
  if (kind < 0 || kind >= static_cast<int>(tableKinds().size())) return table;
  const TableKind& k = tableKinds()[kind];
  table.layerKey = k.layerKey;
  table.title = k.title;
  for (auto [heading, type] : k.columns) {
    table.headings.Add(heading);
    table.types.Add(type);
  }
  return table;
}

std::vector<CStringArray> M_XzTableRows(int kind, const AcDbObjectIdArray& records,
                                        const XzTable& table) {
  std::vector<CStringArray> rows;
  const int columns = table.headings.GetSize();
  if (kind < 0 || kind >= static_cast<int>(tableKinds().size()) || columns == 0) return rows;
  std::vector<double> totals(columns, 0);
  for (int i = 0; i < records.length(); ++i) {
    // The number comes from the place in the list, so a skipped record leaves a gap in the
    // numbering.
    CStringArray row = recordRow(tableKinds()[kind], records[i], i + 1);
    // An unopened record comes back as an empty row and is dropped here, before it can reach the
    // totals.
    if (row.GetSize() != columns) continue;
    // Totals add the cells as displayed, already rounded, so the last row agrees with what the
    // reader can add up: 1.20 + 0.35 = 1.55.
    for (int c = 0; c < columns; ++c) totals[c] += leadingNumber(row[c]);
    rows.push_back(row);
  }
  rows.push_back(totalsRow(totals, table));
  return rows;
}

std::vector<TableRow> M_XzTypedRows(const std::vector<CStringArray>& rows, const XzTable& table) {
  std::vector<TableRow> typed;
  for (const CStringArray& row : rows) {
    TableRow values;
    for (int c = 0; c < row.GetSize() && c < table.types.GetSize(); ++c) {
      const CString& cell = row[c];
      // Tested before the type, so a blank number cell stays blank in the output instead of
      // becoming 0.
      if (cell.IsEmpty()) {
        values.push_back(CellValue());
      } else if (table.types[c] == L"TEXT") {
        values.push_back(CellValue::ofText(cell.GetString()));
      } else if (table.types[c] == L"DOUBLE") {
        // Going through text rounds the stored number to two decimals, so "1.239" is written as
        // 1.24.
        CString rounded;
        rounded.Format(L"%.2f", leadingNumber(cell));
        values.push_back(CellValue::ofNumber(leadingNumber(rounded)));
      } else {
        // Whole-number columns stop at the first character that is not a digit: "12.7" gives 12,
        // and text without leading digits gives 0.
        values.push_back(CellValue::ofNumber(std::wcstol(cell.GetString(), nullptr, 10)));
      }
    }
    typed.push_back(values);
  }
  return typed;
}

}  // namespace rgix
