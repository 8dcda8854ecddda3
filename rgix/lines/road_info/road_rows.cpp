#include "rgix/lines/road_info/road_rows.h"

#include <algorithm>

#include "host/base/codepage.h"
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/xdata.h"

namespace rgix {
namespace {

// The extended-data application of each cell; none for 序号 and the length.
constexpr const wchar_t* kRoadKeys[kRoadColumns] = {nullptr,   L"RD-NAM", L"RD-TYP", L"RD-DIR",
                                                    L"RD-END", nullptr,   L"RD-HXK", L"RD-GNK",
                                                    L"RD-PRM", L"RD-TXT"};

constexpr const wchar_t* kClassRanks[] = {L"高速公路", L"一级公路", L"二级公路", L"三级公路",
                                          L"快速路",   L"主干道",   L"次干道",   L"支路"};

constexpr int kClassColumn = 2;
constexpr int kLengthColumn = 5;

enum class CellType { Int, Double, Text };

CellType columnType(int column) {
  if (column == 0) return CellType::Int;
  if (column >= 5 && column <= 7) return CellType::Double;
  return CellType::Text;
}

// A cell as the workbook takes it; false when a number cell holds no number.
bool typedCell(const CString& text, CellType type, CellValue& value) {
  if (type == CellType::Text) {
    value = CellValue::ofText(text.IsEmpty() ? L" " : text.GetString());
    return true;
  }
  if (text.IsEmpty()) {
    value = CellValue{};
    return true;
  }
  double number = 0;
  if (!parseNumber(wideToUtf8(text.GetString()), number)) return false;
  value = CellValue::ofNumber(number);
  return true;
}

}  // namespace

const wchar_t* const kRoadColumnHeads[kRoadColumns] = {
    L"序号",       L"道路名",       L"类别",         L"走向",       L"起讫点",
    L"长度(千米)", L"红线宽度(米)", L"绿线宽度(米)", L"标准横断面", L"备注"};

bool M_ReadRoadRow(AcDbObjectId id, CStringArray& cells) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return false;
  cells.RemoveAll();
  for (int column = 0; column < kRoadColumns; ++column) {
    CString text;
    if (kRoadKeys[column]) M_GetXdata(curve.get(), kRoadKeys[column], text);
    double length = 0;
    if (column == kLengthColumn && M_GetCurveLength(curve.get(), length))
      text.Format(L"%.2f", length * 0.001);
    cells.Add(text);
  }
  return true;
}

CString M_RoadClassKey(const CString& roadClass) {
  for (int rank = 0; rank < int(std::size(kClassRanks)); ++rank)
    if (roadClass.CompareNoCase(kClassRanks[rank]) == 0) {
      CString digit;
      digit.Format(L"%d", rank + 1);
      return digit;
    }
  return roadClass;
}

int M_CompareRoadClass(const CString& a, const CString& b) {
  return M_RoadClassKey(a).CompareNoCase(M_RoadClassKey(b));
}

void M_SortRoadRows(std::vector<CStringArray>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const CStringArray& a, const CStringArray& b) {
    return M_CompareRoadClass(a[kClassColumn], b[kClassColumn]) < 0;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0].Format(L"%d", int(i + 1));
}

bool M_RoadTableRows(const std::vector<CStringArray>& rows, CStringArray& columns,
                     std::vector<TableRow>& typed, CString& why) {
  columns.RemoveAll();
  for (const wchar_t* head : kRoadColumnHeads) columns.Add(head);
  std::vector<TableRow> made;
  for (const CStringArray& row : rows) {
    TableRow cells(kRoadColumns);
    for (int column = 0; column < kRoadColumns; ++column)
      if (!typedCell(row[column], columnType(column), cells[column])) {
        why.Format(L"%s of row %d is no number: \"%s\"", kRoadColumnHeads[column],
                   int(made.size()) + 1, row[column].GetString());
        return false;
      }
    made.push_back(std::move(cells));
  }
  typed = std::move(made);
  return true;
}

void M_RoadWordCells(const std::vector<CStringArray>& rows, std::vector<int>& tableRows,
                     std::vector<int>& tableColumns, CStringArray& texts) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int j = 0; j < kRoadColumns; ++j) {
      tableRows.push_back(int(i) + 2);
      tableColumns.push_back(j + 1);
      texts.Add(rows[i][j]);
    }
}

}  // namespace rgix
