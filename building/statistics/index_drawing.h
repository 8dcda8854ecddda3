// The index table drawn into the drawing from the window's grid, with its title above it, and
// placed by the planner.
#pragma once

#include "host/db/objectid.h"
#include "host/win/controls_grid.h"

namespace building {

// The index table's title, drawn above it and written above its Word table.
inline constexpr const wchar_t* kIndexTableTitle = L"综合技术经济指标表";

// The title of the drawing's text height h, 1.5h high, centred 2.25h above
// the top centre of the table's extents, on the table's layer. 1 and the ids of both when
// appended; 0 and nothing left in the drawing when the table cannot be.
int MakeIndexTable(const CGridCtrl& grid, AcDbObjectId& table, AcDbObjectId& title);
// Makes both at the origin and lets the planner drag them into place: a cancel erases both.
void DrawIndexTable(const CGridCtrl& grid);

}  // namespace building
