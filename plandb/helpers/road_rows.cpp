/*
 * Turns a road curve into a row of table texts and puts such rows in order of road class. Class
 * names are mapped to one-digit keys, and the sort compares these keys as text; numbering comes
 * last, because it depends on the sorted order.
 */
#include "plandb/helpers/road_rows.h"

#include <algorithm>
#include <iterator>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/xdata.h"

namespace {

// The extended-data application of each cell; none for 序号 and the length.
constexpr const wchar_t* kRoadKeys[kRoadColumns] = {nullptr,   L"RD-NAM", L"RD-TYP", L"RD-DIR",
                                                    L"RD-END", nullptr,   L"RD-HXK", L"RD-GNK",
                                                    L"RD-PRM", L"RD-TXT"};

// The position plus one is the rank, so the order here is the table's order. Ranks must stay
// single digits, since as text "10" would sort before "2".
constexpr const wchar_t* kClassRanks[] = {L"高速公路", L"一级公路", L"二级公路", L"三级公路",
                                          L"快速路",   L"主干道",   L"次干道",   L"支路"};

constexpr int kClassColumn = 2;
constexpr int kLengthColumn = 5;

}  // namespace

bool M_ReadRoadRow(AcDbObjectId id, CStringArray& cells) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return false;
  cells.RemoveAll();
  for (int column = 0; column < kRoadColumns; ++column) {
    CString text;
    // Missing data leaves the text empty, but the cell is still added, so column positions hold.
    if (kRoadKeys[column]) M_GetXdata(curve.get(), kRoadKeys[column], text);
    double length = 0;
    // Scaled by 0.001: a length of 1234.5 is shown as "1.23".
    if (column == kLengthColumn && M_GetCurveLength(curve.get(), length))
      text.Format(L"%.2f", length * 0.001);
    cells.Add(text);
  }
  return true;
}

CString M_RoadClassKey(const CString& roadClass) {
  // 主干道 stands at index 5 and gives "6". A cell that already holds "6" therefore compares equal to
  // it.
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

// Each row needs its class cell, index 2, as it is read without a length check.
void M_SortRoadRows(std::vector<CStringArray>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const CStringArray& a, const CStringArray& b) {
    return M_CompareRoadClass(a[kClassColumn], b[kClassColumn]) < 0;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0].Format(L"%d", int(i + 1));
}
