// The tables of the list dialogs: one row a building with a total row, one row a floor with the
// top floor first; and the edited floor heights written back.
#pragma once

#include "host/db/objectid.h"
#include "host/win/arrays.h"

class CGridCtrl;

namespace building {

// The placeholder whose place the list dialogs' grid takes.
inline constexpr int kGridPlaceholder = 1026;

// The fifteen heads and, for each building that opens (numbered by its place in the list), its
// row, then the total row: number of buildings + 1, "总计" and the sums of the rows listed.
void buildingListTable(const AcDbObjectIdArray& buildings, CStringArray& heads,
                       CStringArray& cells);
// "建筑楼层号" and "建筑楼层高度", a row for each floor from the top: false (nothing filled) when
// the building does not open or has no floor heights.
bool floorListTable(AcDbObjectId building, CStringArray& heads, CStringArray& cells);
// The grid's second column, read from the last row up (floor 1 first), as the building's floor
// heights, when every text is a number above 0 and there are as many as the building has
// floors: 1 when the building was changed.
int SaveFloorHeights(const CGridCtrl& grid, AcDbObjectId building);

}  // namespace building
