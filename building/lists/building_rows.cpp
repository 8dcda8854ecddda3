/*
 * Turns buildings into the flat cell lists that fill the grids, and an edited floor grid back into
 * heights. Cells follow each other row by row with no mark between rows, so each row must add
 * exactly as many cells as there are heads. Heights are stored from floor 1 up but shown with the
 * top floor first; floorListTable and SaveFloorHeights both reverse the order and must stay
 * matched.
 */
#include "building/lists/building_rows.h"

#include <cmath>
#include <cwchar>
#include <iterator>

#include "host/base/format.h"
#include "host/db/opened.h"
#include "host/win/controls_grid.h"
#include "plandb/entities/building/building.h"

namespace building {

namespace {

// The place in this list is the column number: the row array in appendBuildingRow and the indexes
// of the total row depend on it.
constexpr const wchar_t* kBuildingHeads[] = {
    L"序号",           L"建筑名称",         L"建筑类型",         L"总建筑面积（平米）",
    L"基底面积（平米）", L"建筑高度（米）",    L"总户数（户）",      L"标注层数（层）",
    L"实际层数（层）",   L"群楼层数（层）",    L"地下层数（层）",    L"建筑标高（米）",
    L"是否为现状建筑",   L"底层架空高（米）",  L"备注"};


// What the total row adds up.
struct Totals {
  // The sum of homes is an int, wider than one building's 16-bit count, so that it can pass 65535.
  double floorArea = 0, planArea = 0;
  int homes = 0;
};

void appendBuildingRow(const AcDbPxaBuild& b, int number, CStringArray& cells, Totals& totals) {
  CString name, floorText, remark;
  Adesk::UInt16 type = 0, homes = 0, podium = 0, underground = 0;
  double elevation = 0, stilt = 0, total = 0, balcony = 0, roof = 0, slope = 0;
  int existing = 0;
  AcGeDoubleArray heights;
  b.budName(name);
  b.budtype(type);
  b.totalHomes(homes);
  b.floortext(floorText);
  b.floorhgts(heights);
  b.blankfloors(podium);
  b.underfloors(underground);
  b.elev(elevation);
  b.isOldBuildFlg(existing);
  b.parkhgt(stilt);
  b.remark(remark);
  b.getBuildArea(total, balcony, roof, slope);
  const double plan = b.getPlanArea();
  const CString row[] = {formatWide(L"%d", number),
                         name,
                         b.M_GetBudTypeStr(type),
                         formatWide(L"%.2f", total),
                         formatWide(L"%.2f", plan),
                         formatWide(L"%.2f", b.getBudHeight()),
                         formatWide(L"%d", int(homes)),
                         floorText,
                         formatWide(L"%d", heights.length()),
                         formatWide(L"%d", int(podium)),
                         formatWide(L"%d", int(underground)),
                         formatWide(L"%.2f", elevation),
                         existing ? L"是" : L"否",
                         formatWide(L"%.2f", stilt),
                         remark};
  for (const CString& cell : row) cells.Add(cell);
  // Unrounded areas are summed, so the total can differ from the printed cells: two areas of 0.004
  // print as 0.00 each but total 0.01.
  totals.floorArea += total;
  totals.planArea += plan;
  totals.homes += homes;
}

}  // namespace

void buildingListTable(const AcDbObjectIdArray& buildings, CStringArray& heads,
                       CStringArray& cells) {
  heads.RemoveAll();
  cells.RemoveAll();
  for (const wchar_t* head : kBuildingHeads) heads.Add(head);
  Totals totals;
  // If the second of three buildings does not open, the rows are numbered 1 and 3 and the total
  // row 4.
  for (int i = 0; i < buildings.length(); ++i) {
    Opened<AcDbPxaBuild> b(buildings[i], AcDb::kForRead);
    if (b) appendBuildingRow(*b.get(), i + 1, cells, totals);
  }
  // Columns without a sum stay empty but are still added, which keeps the row at full width.
  CString total[std::size(kBuildingHeads)];
  total[0] = formatWide(L"%d", buildings.length() + 1);
  total[1] = L"总计";
  total[3] = formatWide(L"%.2f", totals.floorArea);
  total[4] = formatWide(L"%.2f", totals.planArea);
  total[6] = formatWide(L"%d", totals.homes);
  for (const CString& cell : total) cells.Add(cell);
}

bool floorListTable(AcDbObjectId building, CStringArray& heads, CStringArray& cells) {
  AcGeDoubleArray heights;
  {
    Opened<AcDbPxaBuild> b(building, AcDb::kForRead);
    if (!b) return false;
    b->floorhgts(heights);
  }
  if (heights.isEmpty()) return false;
  heads.RemoveAll();
  cells.RemoveAll();
  heads.Add(L"建筑楼层号");
  heads.Add(L"建筑楼层高度");
  const int n = heights.length();
  // With three floors the first pass gives floor 3 from heights[2], the last floor 1 from
  // heights[0].
  for (int k = 1; k <= n; ++k) {
    cells.Add(formatWide(L"%d", n - k + 1));
    cells.Add(formatWide(L"%.2f", heights[n - k]));
  }
  return true;
}

int SaveFloorHeights(const CGridCtrl& grid, AcDbObjectId building) {
  if (grid.GetRowCount() <= 1 || grid.GetColumnCount() != 2) return 0;
  AcGeDoubleArray heights;
  for (int r = grid.GetRowCount() - 1; r >= 1; --r) {
    const CString cell = grid.GetItemText(r, 1).Trim();
    wchar_t* end = nullptr;
    // wcstod stops at the first character it cannot use, so "3.6m" leaves end at the m and is
    // refused. It also reads "inf" and "nan", hence the isfinite test.
    const double height = std::wcstod(cell.GetString(), &end);
    // A text that is no number, or a height of 0 or below, is never written back.
    if (cell.IsEmpty() || *end != 0 || !std::isfinite(height) || !(height > 0)) return 0;
    heights.append(height);
  }
  Opened<AcDbPxaBuild> b(building, AcDb::kForWrite);
  if (!b) return 0;
  AcGeDoubleArray current;
  b->floorhgts(current);
  if (heights.length() != current.length()) return 0;
  b->setFloorhgts(heights);
  return 1;
}

}  // namespace building
